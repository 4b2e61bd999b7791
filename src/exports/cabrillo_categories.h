#pragma once
// The category lines of the Cabrillo header that the operator chooses, kept in "cabrillo.ini"
// in the data folder: one "name=value" line each for power, transmitter, assisted and band.

#include <string>
#include <string_view>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kCabrilloCategoriesFile = "cabrillo.ini";

// The values of CATEGORY-POWER, -TRANSMITTER, -ASSISTED and -BAND; the defaults are those of a
// station of one transmitter at low power, on its own, on every band.
struct CabrilloCategories {
  std::string power = "LOW";
  std::string transmitter = "ONE";
  std::string assisted = "NON-ASSISTED";
  std::string band = "ALL";
};

// The categories the text sets, upper-cased, the defaults for those it leaves out. Blank lines
// and lines starting with "#" or ";" are passed over. A line of another name, or a value the
// Cabrillo 3.0 list of that category does not hold, is the failure, naming the line: a robot
// would refuse the whole log for it.
Result<CabrilloCategories> parseCabrilloCategories(std::string_view text);

// The same from the file; the defaults when there is no such file.
Result<CabrilloCategories> readCabrilloCategories(const DataFolder& folder);

}  // namespace vc

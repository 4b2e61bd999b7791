#pragma once
// "View > Rate &Graph" and "View > Chapters Nee&ded": opening and closing the two windows,
// and the rate graph's "&Save Picture".

#include <string>

#include "records/login_record.h"
#include "screen/handlers.h"

namespace vc {

// The rate graph's picture is named callsign + year + this.
inline constexpr std::string_view kRatePictureEnding = "-rate.png";

// The file the picture of the station's rate graph is saved to.
std::string ratePictureFileName(const LoginRecord& station);

// Writes the picture the view drew (the window's `picture`, PNG bytes) as callsign + year +
// "-rate.png" in the data folder, replacing an older one only once the new one is whole, and
// says where in the window. A failure is reported in the common error message.
void SaveRatePicture(Context& ctx);

void registerAidHandlers(HandlerTable& table);

}  // namespace vc

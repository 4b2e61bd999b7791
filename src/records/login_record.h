#pragma once
// The station login record "LogOnFile.txt": one line of twelve values, the UTC offset
// unquoted, the rest in double quotes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/data_folder.h"
#include "records/file_error.h"

namespace vc {

inline const std::string kLoginFile = "LogOnFile.txt";

struct LoginRecord {
  std::string callsign;      // 1
  std::string chapterNumber; // 2
  std::string address;       // 3
  std::string state;         // 4
  std::string report;        // 5
  std::string name;          // 6
  std::string chapterName;   // 7
  std::string city;          // 8
  std::string zip;           // 9
  std::string contestYear;   // 10
  std::int16_t utcOffset = 0;  // 11: hours to add to local time to get UTC
  std::string email;         // 12

  std::string toLine() const;
};

// The UTC offset as typed, in whole hours: the largest whole number not greater than the number
// written ("5.5" gives 5, "-3.5" gives -4). None for text that is not a plain decimal number
// (spaces around it allowed) or a number of hours outside the 16-bit range.
std::optional<std::int16_t> utcOffsetFromText(std::string_view text);

// Reads the twelve values; missing values stay empty or zero, and so does an offset that is not
// a number.
Result<LoginRecord> readLoginRecord(const DataFolder& folder);

// Replaces the file with the record's one line.
Failure writeLoginRecord(const DataFolder& folder, const LoginRecord& record);

}  // namespace vc

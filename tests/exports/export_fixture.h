#pragma once
// A small log for the export tests: every band the log may hold, every mode, a dupe, a bonus
// claim, a non-member, Ø in callsigns, an accented name, a name of two words, an empty name, an
// empty comment and a comment with commas; and the station that logged it.

#include <string>

#include "records/login_record.h"

namespace vc::test {

// One log line as the program writes it; the values are given at their full widths.
inline std::string exportLogLine(const std::string& call, const std::string& sent, const std::string& received,
                                 const std::string& chapter, const std::string& name, const std::string& band,
                                 const std::string& mode, const std::string& date, const std::string& time,
                                 const std::string& comment) {
  return "\"" + call + "\",\"" + sent + "\",\"" + received + "\",\"" + chapter + "\",\"" + name + "\",\"" + band +
         "\",\"" + mode + "\",\"" + date + "\",\"" + time + "\",\"" + comment + "\"\r\n";
}

inline std::string smallExportLog() {
  const std::string day = "09/18/2021";
  return exportLogLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "160", "PHN", day, "14:35 ", "") +
         exportLogLine("W\xD8XYZ   ", "599 ", "579 ", "123", "BOB    ", "80 ", "CW ", day, "14:40 ",
                       "Loud, clear, 5 watts, nice") +
         exportLogLine("VE3AAA  ", "59  ", "59  ", "599", "CARL   ", "40 ", "PHN", day, "15:00 ", "BNVC") +
         exportLogLine("JA1DDD  ", "599 ", "599 ", "599", "FUMI   ", "30 ", "DIG", day, "15:10 ", "VEV") +
         exportLogLine("DL5CCC  ", "599 ", "599 ", "100", "ERNA   ", "20 ", "DIG", day, "15:20 ", "") +
         exportLogLine("G4BBB   ", "599 ", "599 ", "045", "DAVE   ", "17 ", "CW ", day, "16:05 ", "") +
         exportLogLine("K\xD8\xD8" "A    ", "59  ", "59  ", "007", "JOS\xC9   ", "15 ", "PHN", day, "17:45 ", "QRP") +
         exportLogLine("N2XX    ", "599 ", "599 ", "020", "       ", "12 ", "DIG", day, "18:00 ", "") +
         exportLogLine("VK2ZZ   ", "59  ", "55  ", "301", "JO ANN ", "10 ", "PHN", day, "20:15 ", "") +
         exportLogLine("W1AW    ", "599 ", "599 ", "001", "HIRAM  ", "6  ", "CW ", day, "22:30 ", "") +
         exportLogLine("KB\xD8" "Q    ", "59  ", "59  ", "012", "SUE    ", "2  ", "PHN", "09/19/2021", "00:05 ", "") +
         exportLogLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "160", "PHN", "09/19/2021", "01:10 ", "DUPE");
}

inline LoginRecord exportStation() {
  LoginRecord login;
  login.callsign = "VC2ABC";
  login.chapterNumber = "123";
  login.address = "12 Elm Street";
  login.state = "ON";
  login.report = "59";
  login.name = "ALICE";
  login.chapterName = "Kestrelfield Chapter";
  login.city = "Maplegate";
  login.zip = "K1A 0B1";
  login.contestYear = "2024";
  login.utcOffset = 5;
  login.email = "alice@example.org";
  return login;
}

}  // namespace vc::test

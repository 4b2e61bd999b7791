#pragma once
// Texts that name people, clubs and addresses, gathered in one place so a club that adopts the
// program changes them here and nowhere else.

#include <string_view>

namespace vc::settings {

// The greeting's author credit ("... created by " + this + " for use by friends ...").
inline constexpr std::string_view authorCredit = "the VCWinLog developers, VC1LOG,";
// Where questions and feedback go (the greeting's last words).
inline constexpr std::string_view feedbackEmail = "vcwinlog@example.org";

// The summary sheet.
inline constexpr std::string_view sponsoringClub = "Varden Corvale Amateur Radio Club";
inline constexpr std::string_view recipientNameAndCall = "Contest Manager VC1LOG";
inline constexpr std::string_view recipientStreet = "1 Chapter House Road";
inline constexpr std::string_view recipientCityLine = "Corvale, VC 00000, Varden";
inline constexpr std::string_view recipientEmail = "logs@example.org";
inline constexpr std::string_view exampleCallsign = "VC1LOG";

// The exported logs (Cabrillo and ADIF).
// The program as it names itself in the files it writes for other programs.
inline constexpr std::string_view programName = "VCWinLog";
inline constexpr std::string_view programVersion = "1.0";
// The contest's identifier: Cabrillo's CONTEST line and ADIF's CONTEST_ID.
inline constexpr std::string_view contestId = "VC-QSO-PARTY";
// The ADIF mode of a contact logged as "DIG"; the log does not say which digital mode was used.
inline constexpr std::string_view digitalModeAdif = "RTTY";

}  // namespace vc::settings

#pragma once
// The common error message of the file operations, each operation's own line, and the way out
// of a failure the program can't go on from.

#include <string>
#include <string_view>

#include "records/file_error.h"
#include "screen/context.h"
#include "screen/operator.h"

namespace vc {

namespace own_line {
inline constexpr std::string_view logContact = "This error occurredd writing QSO to Log";
inline constexpr std::string_view counters = "This error occurred reading the Log to reset counters";
inline constexpr std::string_view historySearch = "This error occurred searching the History File";
inline constexpr std::string_view logSearch = "This error occurred searching the Log";
inline constexpr std::string_view chapterCheck = "This error occurred reading the Chapter file";
inline constexpr std::string_view dupeCheck = "This error occurred checking Log for Dupes";
inline constexpr std::string_view previousContacts = "This error occurred checking Log for Previous Contacts";
inline constexpr std::string_view historyCheck = "This error occurred checking History File";
inline constexpr std::string_view historyAdd = "This error occurred adding the station to the History File";
inline constexpr std::string_view showLog = "This error occurred showing the Log";
inline constexpr std::string_view startUp = "This error occurred starting VCWinLog";
inline constexpr std::string_view loginFileRead = "This error occurred reading the LogOn File";
inline constexpr std::string_view loginFileWrite = "This error occurred writing the LogIn File";
inline constexpr std::string_view startMessageFlag = "This error occurred with the Start Message file";
inline constexpr std::string_view saveMessages = "This error occurred saving the CW messages";
}  // namespace own_line

// The four lines, each ended by CR LF.
std::string commonErrorText(const FileError& error, std::string_view ownLine);

// Shows the common error message in a box with only an OK button.
void reportError(Operator& op, const FileError& error, std::string_view ownLine);

// A failure the program can't go on from: a beep, the failure's description with the critical
// icon, then the end of the program.
void endAfterFailure(Context& ctx, const FileError& failure);

}  // namespace vc

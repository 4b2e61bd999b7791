#pragma once
// The nine function-key messages and their file "CWbuffRecord.txt": one line of nine quoted
// fields (F1 to F8, then F10), read at start-up and written whole by `BufferRecord`.

#include <array>
#include <string>

#include "records/login_record.h"
#include "records/program_files.h"
#include "screen/context.h"

namespace vc {

// The texts of `txtF1` to `txtF8` and `txtF10`, in that order.
using Messages = std::array<std::string, 9>;

// Saves all nine message boxes to the file, replacing it. A failure is reported with the
// common error message.
void BufferRecord(Context& ctx);

// Start-up: puts the stored messages into the boxes, or the defaults when the file is missing
// or holds fewer than nine fields: made of the station's callsign, report and name (empty on a
// first run). The defaults are not written to the file.
void loadMessages(Context& ctx, const LoginRecord& station);

// A message with a double quote can't be stored: the file has no way to write one.
bool storableMessage(const std::string& text);

}  // namespace vc

/*
 * Moves the CW messages between the main form's boxes and one file. Saving writes every box as one
 * line of quoted fields; loading puts the fields back in the same order, so position alone ties a
 * message to its box. A file with too few fields is ignored whole, and defaults built from the
 * station record are used.
 */
#include "morse/message_file.h"

#include <optional>
#include <string_view>

#include "records/line_format.h"
#include "records/text_file.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr std::string_view kReadMessages = "This error occurred reading the CW messages";

// The order is that of the message boxes. Callsign N0CALL gives "DE N0CALL K" in the first and
// eighth; the last stays empty.
Messages defaultMessages(const LoginRecord& station) {
  const std::string signature = "DE " + station.callsign + " K";
  return {signature,  station.report, "NAME IS " + station.name, "UR CALL?", "UR NR?",
          "UR NAME?", "GL CUL 73 K",  signature,                 ""};
}

// The first nine fields, which may stand on one line or spread over several; none when the
// file is missing or holds fewer. A file that is there but can't be read is reported.
std::optional<Messages> readMessages(Context& ctx) {
  Result<std::string> bytes = readWholeFile(ctx.folder, kMessageFile, size_limit::settingsFile);
  if (!bytes.ok()) {
    if (bytes.error->number != error_number::fileNotFound) reportError(ctx.op, *bytes.error, kReadMessages);
    return std::nullopt;
  }
  Messages messages;
  std::size_t count = 0;
  forEachLine(bytes.value, [&](std::string_view line, int) {
    for (std::string& value : splitValues(line).values) {
      // Reached only when a line holds more values than are still wanted: of ten on one line, the
      // tenth is dropped.
      if (count == messages.size()) return false;
      messages[count++] = std::move(value);
    }
    return count < messages.size();
  });
  if (count < messages.size()) return std::nullopt;
  return messages;
}

}  // namespace

void BufferRecord(Context& ctx) {
  Messages Buff;
  auto boxes = ctx.form.messageBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) Buff[i] = boxes[i]->text;
  const std::vector<std::string> fields(Buff.begin(), Buff.end());
  if (Failure failed = replaceFile(ctx.folder, kMessageFile, quotedLine(fields)))
    reportError(ctx.op, *failed, own_line::saveMessages);
}

void loadMessages(Context& ctx, const LoginRecord& station) {
  const Messages messages = readMessages(ctx).value_or(defaultMessages(station));
  auto boxes = ctx.form.messageBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->text = messages[i];
}

// BufferRecord doesn't make this test itself, so it has to come before new text is put in a box.
bool storableMessage(const std::string& text) { return text.find('"') == std::string::npos; }

}  // namespace vc

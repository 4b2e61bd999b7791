/*
 * Toggles two windows and writes the rate graph's picture to disk, with the handlers sharing the
 * window state in ctx.form. registerAidHandlers ties command names to them. A save needs the
 * window's picture filled beforehand; the login record then supplies the file name.
 */
#include "aids/aid_commands.h"

#include "records/login_record.h"
#include "records/line_format.h"
#include "records/text_file.h"
#include "reports/summary_file.h"
#include "screen/error_message.h"

namespace vc {
namespace {

constexpr std::string_view kSavePictureLine = "This error occurred saving the rate graph";

// The View menu's entries open their windows, and close them again when they are open.
void openOrCloseRateGraph(Context& ctx) {
  RateGraphWindow& graph = ctx.form.rateGraph;
  graph.visible = !graph.visible;
  // Cleared on either toggle, so reopening from the menu doesn't show the note of an earlier save.
  graph.status.clear();
}

void openOrCloseChaptersNeeded(Context& ctx) {
  ChaptersNeededWindow& needed = ctx.form.chaptersNeeded;
  needed.visible = !needed.visible;
  // Rises on opening only, so the count differs each time the window is shown again.
  if (needed.visible) ++needed.openings;
}

}  // namespace

std::string ratePictureFileName(const LoginRecord& station) {
  return stationFileName(station.callsign, station.contestYear, kRatePictureEnding);
}

void SaveRatePicture(Context& ctx) {
  RateGraphWindow& graph = ctx.form.rateGraph;
  const std::string picture = std::move(graph.picture);
  // A moved-from string has unspecified content. Clearing it makes a second save without a new
  // drawing end at the empty check below.
  graph.picture.clear();
  Result<LoginRecord> login = readLoginRecord(ctx.folder);
  if (!login.ok()) return reportError(ctx.op, *login.error, kSavePictureLine);
  // The file name starts with the callsign, so one of only spaces stops the save too.
  if (trimmedView(login.value.callsign).empty())
    return reportError(ctx.op, {error_number::fileNotFound, kLoginFile + " holds no station callsign"},
                       kSavePictureLine);
  if (picture.empty())
    return reportError(ctx.op, {error_number::deviceIo, "The graph could not be drawn"}, kSavePictureLine);
  const std::string name = ratePictureFileName(login.value);
  if (Failure failure = replaceFile(ctx.folder, name, picture)) return reportError(ctx.op, *failure, kSavePictureLine);
  graph.status = "Saved as " + ctx.folder.file(name).filename().string();
}

void registerAidHandlers(HandlerTable& table) {
  table.commands["mnuRateGraph"] = openOrCloseRateGraph;
  table.commands["mnuChaptersNeeded"] = openOrCloseChaptersNeeded;
  table.commands["cmdRateGraphClose"] = [](Context& ctx) { ctx.form.rateGraph.visible = false; };
  table.commands["cmdChaptersNeededClose"] = [](Context& ctx) { ctx.form.chaptersNeeded.visible = false; };
  table.commands["cmdSaveRatePicture"] = SaveRatePicture;
}

}  // namespace vc

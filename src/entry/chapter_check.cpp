#include "entry/chapter_check.h"

#include <algorithm>

#include "entry/bonus_claims.h"
#include "entry/number_entry.h"
#include "records/chapter_table.h"
#include "records/number_pattern.h"
#include "records/number_text.h"
#include "records/qso_record.h"
#include "records/worked_chapters.h"
#include "screen/entry_row.h"
#include "screen/error_message.h"
#include "screen/focus.h"

namespace vc {
namespace {

const FileError kNotANumber{error_number::typeMismatch, "Type mismatch"};

// A step that could not be carried out ends the check, reported once; the cursor goes back so
// the chapter is checked again before it can be logged.
void abandonCheck(Context& ctx, const FileError& error) {
  reportError(ctx.op, error, own_line::chapterCheck);
  returnFocus(ctx.form, ctx.form.txtChapter);
}

// An empty field takes the station's own chapter, as a plain number ("012" gives "12"). False
// when the own chapter is not a number (reported); an empty own chapter leaves the field empty.
bool fillOwnChapter(Context& ctx) {
  TextBox& chapter = ctx.form.txtChapter;
  if (!chapter.text.empty() || ctx.form.ownChapter.empty()) return true;
  std::optional<std::string> own = wholeNumberDigits(ctx.form.ownChapter);
  if (!own) {
    abandonCheck(ctx, kNotANumber);
    return false;
  }
  chapter.text = *own;
  return true;
}

void refuseInvalidChapter(Context& ctx) {
  MainForm& form = ctx.form;
  setClearEnabled(form, false);
  ctx.op.message(form.txtChapter.text + " is an invalid Chapter Number");
  form.txtChapter.text.clear();
  returnFocus(form, form.txtChapter);
}

// Whether the chapter stands in the worked-chapter file of the mode now selected; none when the
// file could not be read (reported).
std::optional<bool> workedInCurrentMode(Context& ctx, const std::string& chapter) {
  std::optional<ChapterMode> mode = chapterModeOfModeBox(ctx.form.cboMode.text());
  if (!mode) return true;  // no list to add to
  Result<std::vector<std::string>> worked = readWorkedChapterFile(ctx.folder, *mode);
  if (!worked.ok()) {
    abandonCheck(ctx, *worked.error);
    return std::nullopt;
  }
  return std::find(worked.value.begin(), worked.value.end(), chapter) != worked.value.end();
}

void checkChapter(Context& ctx) {
  MainForm& form = ctx.form;
  TextBox& chapter = form.txtChapter;
  form.chpfocck = "no";

  if (!fillOwnChapter(ctx)) return;
  if (chapter.text.empty()) {
    ctx.op.message("You MUST enter a chapter number and PRESS TAB");
    returnFocus(form, chapter);
    return;
  }
  std::optional<std::string> value = wholeNumberDigits(chapter.text);
  if (!value) {
    abandonCheck(ctx, kNotANumber);
    return;
  }
  if (*value == "88") {  // not a chapter: the operator's way to clear the row from this field
    ClearInput(form);
    setClearEnabled(form, true);
    return;
  }

  chapter.text = formatThreeDigits(chapter.text);
  if (chapter.text == "599") {
    // A dupe is logged uncounted whoever the station is: its mark stands over the non-member's,
    // so no bonus can be claimed on it.
    if (form.txtComment.text != kDupeMarker) form.txtComment.text = kNonMemberMarker;
    setClearEnabled(form, true);
  }

  Result<std::vector<ChapterRecord>> table = readChapterTable(ctx.folder);
  if (!table.ok()) {
    abandonCheck(ctx, *table.error);
    return;
  }
  std::optional<ChapterRecord> found = lookUpChapter(table.value, chapter.text);
  if (!found) {  // a table without a single record can't vouch for any chapter
    abandonCheck(ctx, emptyChapterTable());
    return;
  }
  if (!vouchesFor(*found, chapter.text)) {
    refuseInvalidChapter(ctx);
    return;
  }

  setClearEnabled(form, true);
  std::optional<bool> worked = workedInCurrentMode(ctx, chapter.text);
  if (!worked || *worked) return;  // a worked chapter leaves an earlier flag standing
  form.N = 1;
  if (form.NewChapTim == "ON") showNewChapterNotice(form, found->name + ",Chapter " + chapter.text + " is a NEW CHAPTER!");
}

}  // namespace

void registerChapterCheckHandlers(HandlerTable& table) {
  // The Clear command can't be used from this field; the chapter 88 takes its place.
  table.gotFocus["txtChapter"] = [](Context& ctx) {
    setClearEnabled(ctx.form, false);
    ctx.form.chpfocck = "yes";
  };
  table.keyUpIn["txtChapter"] = [](Context& ctx) { checkNumberEntry(ctx, ctx.form.txtChapter); };
  table.lostFocus["txtChapter"] = checkChapter;
}

}  // namespace vc

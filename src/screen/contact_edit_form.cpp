/*
 * Builds the edit window's model in its constructor: it places the controls, sets the tab order
 * and the length limits, fills the two drop-down lists and gathers pointers to the controls in
 * controls_. The contact's values are not loaded here. The pointers refer to members of the same
 * object, which is why the form can't be copied.
 */
#include "screen/contact_edit_form.h"

#include "records/qso_record.h"
#include "screen/main_form.h"

namespace vc {
namespace {

constexpr int kLabelTop = 240, kFieldTop = 540, kFieldHeight = 360;

void column(Label& label, std::string caption, Control& field, int tabIndex, int left, int width) {
  label.caption = std::move(caption);
  label.place = {left, kLabelTop, width, 300};
  field.place = {left, kFieldTop, width, kFieldHeight};
  field.tabStop = true;
  field.tabIndex = tabIndex;
}

}  // namespace

ContactEditForm::ContactEditForm() {
  // The entry row's order and widths, so the values take no more than the log holds.
  column(lblEditCallsign, "Callsign", txtEditCallsign, 0, 240, 1400);
  // Each column starts 60 twips after the one before ends: 240 + 1400 + 60 = 1700. Widening one
  // means shifting those to its right; the last ends at 9820, as do the comment box and the
  // position label.
  column(lblEditRptSent, "Sent", txtEditRptSent, 1, 1700, 700);
  column(lblEditRptRcv, "Rcvd", txtEditRptRcv, 2, 2460, 700);
  column(lblEditChapter, "Chapter", txtEditChapter, 3, 3220, 700);
  column(lblEditName, "Name", txtEditName, 4, 3980, 1300);
  column(lblEditBand, "Band", cboEditBand, 5, 5340, 900);
  column(lblEditMode, "Mode", cboEditMode, 6, 6300, 900);
  column(lblEditDate, "Date", txtEditDate, 7, 7260, 1500);
  column(lblEditTime, "Time", txtEditTime, 8, 8820, 1000);
  lblEditComment.caption = "Comment";
  lblEditComment.place = {240, 1080, 900, 300};
  txtEditComment.place = {1200, 1080, 8620, kFieldHeight};
  txtEditComment.tabStop = true;
  txtEditComment.tabIndex = 9;

  txtEditCallsign.maxLength = QsoRecord::kCallsignWidth;
  txtEditRptSent.maxLength = QsoRecord::kRptSentWidth;
  txtEditRptRcv.maxLength = QsoRecord::kRptRcvWidth;
  txtEditChapter.maxLength = QsoRecord::kChapterWidth;
  txtEditName.maxLength = QsoRecord::kNameWidth;
  txtEditDate.maxLength = QsoRecord::kQsoDateWidth;
  txtEditTime.maxLength = QsoRecord::kQsoTimeWidth;
  // Filling the lists selects nothing: index stays -1 and text() gives "" until an entry is
  // chosen.
  cboEditBand.items = kBandEntries;
  cboEditMode.items = kModeEntries;

  int tabIndex = 10;
  int left = 240;
  // The buttons continue the tab order as 10 to 12, at 240, 2440 and 4640; the last ends at 6640,
  // clear of the position label at 7000.
  for (auto& [button, caption] : buttons()) {
    button->place = {left, 1620, 2000, 480};
    button->tabStop = true;
    button->tabIndex = tabIndex++;
    left += 2200;
  }

  lblEditPosition.place = {7000, 1710, 2820, 300};

  // A control added to the form must be entered here too, or controls() won't return it.
  controls_ = {&lblEditCallsign, &txtEditCallsign, &lblEditRptSent, &txtEditRptSent, &lblEditRptRcv,
               &txtEditRptRcv,   &lblEditChapter,  &txtEditChapter, &lblEditName,    &txtEditName,
               &lblEditBand,     &cboEditBand,     &lblEditMode,    &cboEditMode,    &lblEditDate,
               &txtEditDate,     &lblEditTime,     &txtEditTime,    &lblEditComment, &txtEditComment,
               &cmdEditSave,     &cmdEditDelete,   &cmdEditCancel,  &lblEditPosition};
}

}  // namespace vc

#include "screen/main_form.h"

namespace vc {
namespace {

void place(Control& control, int left, int top, int width, int height) { control.place = {left, top, width, height}; }

void caption(Label& label, std::string text, int left, int top, int width, int height) {
  label.caption = std::move(text);
  place(label, left, top, width, height);
}

// A read-only box that shows a number or a hint.
void display(TextBox& box, int left, int top, int width, int height) {
  box.readOnly = true;
  box.back = colours::white;
  place(box, left, top, width, height);
}

// One line of the chapter lists: caption, list, and the total with its caption.
void chapterListRow(Label& listCaption, std::string listText, ListBox& list, Label& totalCaption,
                    std::string totalText, TextBox& total, int top) {
  caption(listCaption, std::move(listText), 120, top, 1200, 600);
  place(list, 1380, top, 11400, 600);
  caption(totalCaption, std::move(totalText), 12900, top, 1200, 600);
  display(total, 14160, top + 120, 900, 360);
}

void entryField(TextBox& box, int tabIndex, int left, int width) {
  box.tabStop = true;
  box.tabIndex = tabIndex;
  box.back = colours::lightRed;
  place(box, left, 6480, width, 360);
}

void hint(TextBox& box, std::string text, int left, int top) {
  box.text = std::move(text);
  box.readOnly = true;
  box.fore = colours::red;
  box.back = colours::grey;
  place(box, left, top, 2400, 360);
}

}  // namespace

MainForm::MainForm() {
  // Chapter lists: phone on the first line, the CW or the digital set on the second.
  chapterListRow(lblPhnChapsWrk, "Phone Chapters Worked", lstChptrswrked, lblPhnChapTot, "Phone Chapters Total",
                 txtTotChap, 120);
  chapterListRow(lblCWChapsWrk, " CW  Chapters Worked", lstCWChapswrked, lblCWChapTot, "CW Chapters Total",
                 txtOChptot, 840);
  chapterListRow(lblDigChapWrk, "Digital Chapters Worked", lstDigChapsWrk, labDigitalChapsWrked,
                 "Dig    Chapters Total", txtDigChapTot, 840);
  for (ListBox* list : {&lstChptrswrked, &lstCWChapswrked}) {
    list->sorted = true;
    list->columns = 24;
  }
  for (Control* c : std::initializer_list<Control*>{&lblDigChapWrk, &lstDigChapsWrk, &labDigitalChapsWrked, &txtDigChapTot})
    c->visible = false;

  // Totals line.
  caption(lblTotPhnCts, "Total Phone Contacts", 120, 1560, 1500, 480);
  display(txtTotPhnCts, 1680, 1620, 900, 360);
  caption(lblTotCWcts, "Total CW Contacts", 3120, 1560, 1500, 480);
  display(txtTotCWcts, 4680, 1620, 900, 360);
  caption(lblTotDigCont, "Total Digital Contacts", 6120, 1560, 1500, 480);
  display(TxtTotDigCont, 7680, 1620, 900, 360);
  caption(lblTotOtrCts, "   UTC time        Offset", 9120, 1560, 1500, 480);
  display(txtTotOtrCts, 10680, 1620, 900, 360);
  caption(lblTotScore, "   Total          Score", 12120, 1560, 1500, 480);
  display(txtTotScore, 13680, 1620, 1380, 360);

  // View area.
  for (TextBox* view : {&txtRecentLog, &txtPrevCon}) {
    view->readOnly = true;
    view->multiLine = true;
    view->fixedPitch = true;
    place(*view, 120, 2160, 15000, 3600);
  }
  txtPrevCon.visible = false;
  frmCounters.caption = "Contacts";
  frmCounters.visible = false;
  place(frmCounters, 120, 2160, 15000, 3600);
  static const std::array<std::string, 9> bandNames = {"160", "80", "40", "20", "15", "10", "6", "UV", "TOT"};
  for (int row = 0; row < kBandRows; ++row) {
    for (int column = 0; column < kModeColumns; ++column) {
      auto box = std::make_unique<TextBox>("txt" + bandNames[row] + kGridModeCaptions[column]);
      box->readOnly = true;
      box->text = signedNumberText(0);
      grid_.push_back(std::move(box));
    }
  }

  // Notice line.
  txtNewChap.readOnly = true;
  txtNewChap.centred = true;
  txtNewChap.fore = colours::red;
  txtNewChap.back = colours::lightCyan;
  txtNewChap.visible = false;
  place(txtNewChap, 3000, 5820, 9000, 360);

  // Entry row.
  caption(lblDate, "    Date", 120, 6240, 1300, 240);
  caption(lblTime, "    Time", 1500, 6240, 800, 240);
  caption(lblCallsign, "     CallSign", 2400, 6240, 1500, 240);
  caption(lblYears, "Rpt Sent", 4000, 6240, 900, 240);
  caption(lblRptRcv, "Rpt Rcv", 5000, 6240, 900, 240);
  caption(lblChapter, "Chapter", 6000, 6240, 700, 240);
  caption(lblName, "     Name", 6800, 6240, 1500, 240);
  caption(lblBand, " Band", 8400, 6240, 900, 240);
  caption(lblMode, " Mode", 9400, 6240, 900, 240);
  entryField(txtDate, 6, 120, 1300);
  entryField(txtTime, 7, 1500, 800);
  txtDate.tabStop = txtTime.tabStop = false;
  entryField(txtCallsign, 0, 2400, 1500);
  entryField(txtYears, 1, 4000, 900);
  entryField(txtRptRcv, 2, 5000, 900);
  entryField(txtChapter, 3, 6000, 700);
  txtChapter.maxLength = 3;
  entryField(txtName, 4, 6800, 1500);
  cboBand.items = kBandEntries;
  cboBand.index = 3;
  place(cboBand, 8400, 6480, 900, 360);
  cboMode.items = kModeEntries;
  cboMode.index = 0;
  place(cboMode, 9400, 6480, 900, 360);

  // Comment row, in the plain arrangement.
  caption(Label10, "    Comment:", 3000, 7560, 2300, 300);
  txtComment.tabStop = true;
  txtComment.tabIndex = 5;
  txtComment.back = colours::lightYellow;
  place(txtComment, 5520, 7520, 6120, 420);
  caption(Label12, "", 11840, 7560, 3180, 300);
  txtbonusclaim.text = "          Press F-12 to claim VEV Bonus";
  txtbonusclaim.readOnly = true;
  txtbonusclaim.fore = colours::red;
  txtbonusclaim.back = colours::lightCyan;
  txtbonusclaim.visible = false;
  place(txtbonusclaim, 5520, 7020, 6120, 360);

  // Function-key area; the message boxes are shown only while a keying port is open.
  hint(txtINS, "INS to Log Contact", 360, 7560);
  hint(txtF1F8, "F1-F8 Send CW", 2900, 8040);
  hint(txtF9, "F9-Send Call Input", 5400, 8040);
  txtF1F8.visible = txtF9.visible = false;
  static const std::array<std::string, 9> keyNames = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F10"};
  auto boxes = messageBoxes();
  auto labels = messageLabels();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const int left = 120 + static_cast<int>(i % 5) * 3000;
    const int top = i < 5 ? 8520 : 8940;
    caption(*labels[i], keyNames[i], left, top + 40, 420, 300);
    place(*boxes[i], left + 420, top, 2500, 360);
    boxes[i]->visible = labels[i]->visible = false;
  }
  // In the free space right of the hints, above the message boxes: room for two lines.
  caption(lblKeyingNote, "", 7920, 8040, 7320, 460);
  lblKeyingNote.visible = false;

  // Free space right of the entry row and below it: the radio's state under the entry row's
  // left half (two lines, above where the comment box moves while a keying port is open), the
  // partial check right of the notice line and the mode box, to the window's right edge, in
  // two columns to show a dozen calls and more in the height there is, the rate beside the
  // radio.
  caption(lblRadio, "", 120, 6900, 5300, 560);
  lblRadio.visible = false;
  lstPartialCheck.fixedPitch = true;
  lstPartialCheck.columns = 2;
  place(lstPartialCheck, 12060, 5820, 3180, 1680);
  place(lblRate, 10440, 6240, 1560, 780);

  Timer1.intervalMs = 1000;
  Timer1.enabled = true;
  Timer2.intervalMs = 1000;
  Timer3.intervalMs = 500;
  tmrbonus.intervalMs = 2000;
  tmrNewChap.intervalMs = 2000;

  addControls();
}

void MainForm::addControls() {
  controls_ = {&lblPhnChapsWrk, &lstChptrswrked, &lblPhnChapTot, &txtTotChap, &lblCWChapsWrk, &lstCWChapswrked,
               &lblCWChapTot, &txtOChptot, &lblDigChapWrk, &lstDigChapsWrk, &labDigitalChapsWrked, &txtDigChapTot,
               &lblTotPhnCts, &txtTotPhnCts, &lblTotCWcts, &txtTotCWcts, &lblTotDigCont, &TxtTotDigCont,
               &lblTotOtrCts, &txtTotOtrCts, &lblTotScore, &txtTotScore, &txtRecentLog, &txtPrevCon, &frmCounters};
  for (auto& box : grid_) controls_.push_back(box.get());
  for (Control* c : std::initializer_list<Control*>{
           &txtNewChap, &lblDate, &lblTime, &lblCallsign, &lblYears, &lblRptRcv, &lblChapter, &lblName, &lblBand,
           &lblMode, &txtDate, &txtTime, &txtCallsign, &txtYears, &txtRptRcv, &txtChapter, &txtName, &cboBand,
           &cboMode, &Label10, &txtComment, &Label12, &txtbonusclaim, &txtINS, &txtF1F8, &txtF9})
    controls_.push_back(c);
  for (TextBox* box : messageBoxes()) controls_.push_back(box);
  for (Label* label : messageLabels()) controls_.push_back(label);
  controls_.push_back(&lblKeyingNote);
  controls_.push_back(&lblRadio);
  controls_.push_back(&lstPartialCheck);
  controls_.push_back(&lblRate);
}

Control* MainForm::control(const std::string& name) const {
  for (Control* c : controls_)
    if (c->name == name) return c;
  return nullptr;
}

}  // namespace vc

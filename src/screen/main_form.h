#pragma once
// The main window `frmVCWinLog` as a model: every control by its name, the menu bar, the
// timers, the focus, and the window-level variables the rules share.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/counters.h"
#include "records/worked_chapters.h"
#include "screen/aid_windows.h"
#include "screen/controls.h"
#include "screen/menu.h"

namespace vc {

// Band and mode entries of the two drop-down lists, in index order.
inline const std::vector<std::string> kBandEntries = {"160", "80", "40", "20", "15", "10", "6", "2"};
inline const std::vector<std::string> kModeEntries = {"PHN", "CW", "DIG"};

// The texts of the band and mode boxes at one moment.
struct BandAndMode {
  std::string band, mode;
  bool operator==(const BandAndMode&) const = default;
};

// Captions of the counter grid, in screen order.
inline const std::array<std::string, 9> kGridBandCaptions = {"160", "80", "40", "20", "15", "10", "6", "U/V", ""};
inline const std::array<std::string, 4> kGridModeCaptions = {"CW", "PHN", "DIG", "TOT"};

struct MainForm {
  MainForm();
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  std::string title = "VCWINLOG - Varden Corvale QSO Party Logger";
  bool visible = true;

  // Chapter lists: phone always, then the CW set or the digital set in one place.
  Label lblPhnChapsWrk{"lblPhnChapsWrk"};
  ListBox lstChptrswrked{"lstChptrswrked"};
  Label lblPhnChapTot{"lblPhnChapTot"};
  TextBox txtTotChap{"txtTotChap"};
  Label lblCWChapsWrk{"lblCWChapsWrk"};
  ListBox lstCWChapswrked{"lstCWChapswrked"};
  Label lblCWChapTot{"lblCWChapTot"};
  TextBox txtOChptot{"txtOChptot"};
  Label lblDigChapWrk{"lblDigChapWrk"};
  ListBox lstDigChapsWrk{"lstDigChapsWrk"};
  Label labDigitalChapsWrked{"labDigitalChapsWrked"};
  TextBox txtDigChapTot{"txtDigChapTot"};

  // The worked-chapter list box of a mode.
  ListBox& workedList(ChapterMode mode) {
    return mode == ChapterMode::Phone ? lstChptrswrked : mode == ChapterMode::CW ? lstCWChapswrked : lstDigChapsWrk;
  }

  // Totals line.
  Label lblTotPhnCts{"lblTotPhnCts"};
  TextBox txtTotPhnCts{"txtTotPhnCts"};
  Label lblTotCWcts{"lblTotCWcts"};
  TextBox txtTotCWcts{"txtTotCWcts"};
  Label lblTotDigCont{"lblTotDigCont"};
  TextBox TxtTotDigCont{"TxtTotDigCont"};
  Label lblTotOtrCts{"lblTotOtrCts"};
  TextBox txtTotOtrCts{"txtTotOtrCts"};
  Label lblTotScore{"lblTotScore"};
  TextBox txtTotScore{"txtTotScore"};

  // The view area: three views in one place.
  TextBox txtRecentLog{"txtRecentLog"};
  TextBox txtPrevCon{"txtPrevCon"};
  Frame frmCounters{"frmCounters"};
  // The log line of each line the last log search listed in `txtPrevCon`, and the text it put
  // there: while the view still shows that text, each of its lines names its contact.
  std::vector<int> searchResultLines;
  std::string searchResultText;

  // The 36 boxes of the counter grid, `txt` + band column + mode row ("txt160CW", "txtUVDIG",
  // "txtTOTTOT"); indexed [band row][mode column] like the counters' grid.
  TextBox& gridBox(int bandRow, int modeColumn) { return *grid_[bandRow * kModeColumns + modeColumn]; }

  // Notice line.
  TextBox txtNewChap{"txtNewChap"};

  // Entry row with its captions.
  Label lblDate{"lblDate"}, lblTime{"lblTime"}, lblCallsign{"lblCallsign"}, lblYears{"lblYears"},
      lblRptRcv{"lblRptRcv"}, lblChapter{"lblChapter"}, lblName{"lblName"}, lblBand{"lblBand"}, lblMode{"lblMode"};
  TextBox txtDate{"txtDate"};
  TextBox txtTime{"txtTime"};
  TextBox txtCallsign{"txtCallsign"};
  TextBox txtYears{"txtYears"};
  TextBox txtRptRcv{"txtRptRcv"};
  TextBox txtChapter{"txtChapter"};
  TextBox txtName{"txtName"};
  ComboBox cboBand{"cboBand"};
  ComboBox cboMode{"cboMode"};

  // Comment row.
  Label Label10{"Label10"};
  TextBox txtComment{"txtComment"};
  Label Label12{"Label12"};
  TextBox txtbonusclaim{"txtbonusclaim"};

  // Function-key area.
  TextBox txtINS{"txtINS"};
  TextBox txtF1F8{"txtF1F8"};
  TextBox txtF9{"txtF9"};
  TextBox txtF1{"txtF1"}, txtF2{"txtF2"}, txtF3{"txtF3"}, txtF4{"txtF4"}, txtF5{"txtF5"}, txtF6{"txtF6"},
      txtF7{"txtF7"}, txtF8{"txtF8"}, txtF10{"txtF10"};
  Label lblF1{"lblF1"}, lblF2{"lblF2"}, lblF3{"lblF3"}, lblF4{"lblF4"}, lblF5{"lblF5"}, lblF6{"lblF6"},
      lblF7{"lblF7"}, lblF8{"lblF8"}, lblF10{"lblF10"};

  // The nine message boxes in key order F1..F8, F10.
  std::array<TextBox*, 9> messageBoxes() {
    return {&txtF1, &txtF2, &txtF3, &txtF4, &txtF5, &txtF6, &txtF7, &txtF8, &txtF10};
  }
  std::array<Label*, 9> messageLabels() {
    return {&lblF1, &lblF2, &lblF3, &lblF4, &lblF5, &lblF6, &lblF7, &lblF8, &lblF10};
  }

  // What the operator must know about the keying now, beside the Morse key hints.
  Label lblKeyingNote{"lblKeyingNote"};

  // The radio's state at a glance, beside the band and mode boxes; shown while a radio is used.
  Label lblRadio{"lblRadio"};

  // Operating aids: the partial check beside the entry row, the rate line below it, and the
  // windows of the View menu.
  ListBox lstPartialCheck{"lstPartialCheck"};
  Label lblRate{"lblRate"};
  RateGraphWindow rateGraph;
  ChaptersNeededWindow chaptersNeeded;

  MenuBar menu;

  IntervalTimer Timer1{"Timer1"};
  IntervalTimer Timer2{"Timer2"};
  IntervalTimer Timer3{"Timer3"};
  IntervalTimer tmrbonus{"tmrbonus"};
  IntervalTimer tmrNewChap{"tmrNewChap"};
  std::array<IntervalTimer*, 5> timers() { return {&Timer1, &Timer2, &Timer3, &tmrbonus, &tmrNewChap}; }

  // Focus: the control that has it, and the moves handlers have asked for (see screen/focus.h).
  Control* focus = nullptr;
  Control* pendingReturn = nullptr;
  std::vector<Control*> pendingAdvances;

  // Every control, for the view and for look-up by name.
  const std::vector<Control*>& controls() const { return controls_; }
  Control* control(const std::string& name) const;
  // What the band and mode boxes show.
  BandAndMode bandAndMode() const { return {cboBand.text(), cboMode.text()}; }

  // --- Window-level variables ---
  Counters counters;
  std::int16_t N = 0;              // 1: the chapter in the entry row is new for the mode
  std::string chpfocck = "no";     // "yes" while the chapter check is pending
  std::string Counting = "Yes";    // count each contact as it is logged
  std::string HistoryFile = "On";  // consult the history file on leaving the callsign
  std::int16_t WritHist = 0;       // 1: the history add command is permitted
  std::string Prompt = "OFF";      // band and mode reminder
  std::string BonusTim = "ON";     // bonus notice shown
  std::string NewChapTim = "ON";   // new-chapter notice shown
  // The band and mode the checks of the row's callsign last ran under; none once the row is
  // emptied or its callsign entered again.
  std::optional<BandAndMode> rowCheckedUnder;

  // From the station login record.
  std::string ownChapter;
  std::int16_t uHr = 0;
  std::int16_t cuthr = 0;
  std::string emailadr;

 private:
  void addControls();
  std::vector<std::unique_ptr<TextBox>> grid_;
  std::vector<Control*> controls_;
};

}  // namespace vc

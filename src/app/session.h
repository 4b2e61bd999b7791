#pragma once
// The running program on the model side: the two windows, the handlers, and the router that
// turns the view's key presses, focus moves, menu commands and timer ticks into handler calls.
// The view calls these entry points and then mirrors the model.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "aids/operating_aids.h"
#include "radio/radio_follower.h"
#include "records/data_folder.h"
#include "screen/context.h"
#include "screen/focus.h"
#include "screen/handlers.h"

namespace vc {

class Clock;
struct Keying;

class Session : public WindowControl, private FocusHandlers {
 public:
  Session(DataFolder folder, Operator& op, Clock& clock, Keying& keying);
  ~Session() override;

  // Loads the main window: runs the start-up sequence, then talks to the chosen radio.
  void start();
  // The radio whose band and mode the boxes follow; before or after start().
  void attachRadio(Radio& radio, RadioChooser& chooser, std::optional<RadioSettings> forThisRun);

  MainForm& form() { return *form_; }
  LoginForm& login() { return login_; }
  ContactEditForm& contactEdit() { return contactEdit_; }
  const DataFolder& folder() const { return folder_; }
  Context context();

  // --- Entry points for the view ---
  void keyDown(Key key);
  void keyUp(Key key);
  // A character typed into a text box; returns the character to insert or std::nullopt.
  std::optional<char> keyPress(Control& box, char typed);
  // A key pressed in `box` that its own handler may use up; true when it did.
  bool keyDownIn(Control& box, Key key);
  // The text of a box after the operator edited it. Double quotes and line breaks, which the
  // data files can't hold, never reach the model.
  void textEdited(TextBox& box, const std::string& text);
  // A key released while `box` has the focus (after keyUp).
  void keyReleasedIn(Control& box);
  void comboChosen(ComboBox& box, int index);
  void command(const std::string& menuEntryName);
  void tick(const std::string& timerName);
  // A timer tick while a message box is up: the handler that opened the box is still running,
  // so only the timer's own handler runs; the focus moves and reload that handler leaves
  // pending are settled when it has returned.
  void tickUnderOpenBox(const std::string& timerName);
  // Tab / Shift+Tab in the main window.
  void tab(bool backwards);
  // What the radio reports. While a handler runs (a message box may be open) it waits until
  // the handler has returned, so no handler sees the boxes change under it.
  void radioReport(const RadioReport& report);
  // The operator clicked into a control.
  void focusRequested(Control& control);
  // The login window's own focus moves.
  void loginTab(bool backwards);
  void loginFocusRequested(Control& control);
  // The contact edit window's own focus moves.
  void contactEditTab(bool backwards);
  void contactEditFocusRequested(Control& control);
  // A double click on a line (numbered from 0) of a multi-line view.
  void lineDoubleClicked(TextBox& view, int row);

  bool endRequested() const { return endRequested_; }
  // Increases whenever the main window has been unloaded and loaded again.
  int generation() const { return generation_; }

  // --- WindowControl ---
  void sendKey(Key key) override;
  void endProgram() override;
  void reloadMainWindow() override;

 private:
  void gotFocus(Control& control) override;
  void lostFocus(Control& control) override;
  void run(const Handler& handler);
  void afterEvent();
  // Moves the focus of a window whose controls have no moves of their own to ask for.
  void moveWindowFocus(Control*& focus, Control& target);
  void followRadio();
  // The row's checks, due again since the band or mode changed under a checked callsign, run
  // before the Tab or Insert that comes next; false when they emptied the row, which the key
  // then leaves as it is.
  bool recheckRowFirst();
  // Shows the operating aids for what the operator just changed, without a look at the files.
  void showAids();

  DataFolder folder_;
  Operator& op_;
  Keying& keying_;
  std::unique_ptr<MainForm> form_;
  LoginForm login_;
  ContactEditForm contactEdit_;
  RadioFollower radioFollower_;
  OperatingAids aids_;
  HandlerTable handlers_;
  std::deque<RadioReport> radioReports_;
  int handling_ = 0;  // handlers running, one inside another's message box
  bool started_ = false;
  bool endRequested_ = false;
  bool reloadRequested_ = false;
  int generation_ = 0;
};

}  // namespace vc

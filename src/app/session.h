#pragma once
// The running program on the model side: the two windows, the handlers, and the router that
// turns the view's key presses, focus moves, menu commands and timer ticks into handler calls.
// The view calls these entry points and then mirrors the model.

#include <memory>
#include <optional>
#include <string>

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

  // Loads the main window: runs the start-up sequence.
  void start();

  MainForm& form() { return *form_; }
  LoginForm& login() { return login_; }
  const DataFolder& folder() const { return folder_; }
  Context context();

  // --- Entry points for the view ---
  void keyDown(Key key);
  void keyUp(Key key);
  // A character typed into a text box; returns the character to insert or std::nullopt.
  std::optional<char> keyPress(Control& box, char typed);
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
  // The operator clicked into a control.
  void focusRequested(Control& control);
  // The login window's own focus moves.
  void loginTab(bool backwards);
  void loginFocusRequested(Control& control);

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

  DataFolder folder_;
  Operator& op_;
  Keying& keying_;
  std::unique_ptr<MainForm> form_;
  LoginForm login_;
  HandlerTable handlers_;
  bool endRequested_ = false;
  bool reloadRequested_ = false;
  int generation_ = 0;
};

}  // namespace vc

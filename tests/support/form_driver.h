#pragma once
// Drives the window model exactly as an operator would: typing into the focused field, Tab,
// Insert and other keys, menu commands, clicks and timer ticks, in a fresh temporary folder.

#include <memory>
#include <string>

#include "app/session.h"
#include "support/fixed_clock.h"
#include "support/scripted_operator.h"
#include "support/temp_folder.h"
#include "support/test_keying.h"

namespace vc::test {

class FormDriver {
 public:
  FormDriver();
  ~FormDriver();

  // Loads the main window on the folder as it stands (runs start-up).
  void start();
  // Makes the folder that of a registered station: writes the login file below (VC1XYZ,
  // chapter 012, report 599, name ANN, year 2026, offset 5), the shipped chapter table and a
  // start-message flag of "NO" unless the test wrote them already; other files stay as they are.
  void prepareNormalStart();
  // A normal start of a registered station: prepareNormalStart(), then start().
  void startNormally();

  Session& session() { return *session_; }
  MainForm& form() { return session_->form(); }
  LoginForm& login() { return session_->login(); }
  ContactEditForm& contactEdit() { return session_->contactEdit(); }
  Context context() { return session_->context(); }

  // Types the text into the focused text box, one key at a time (key press, then key release).
  void type(const std::string& text);
  // Clicks into the control, then types.
  void typeInto(Control& box, const std::string& text);
  void tab();
  void shiftTab();
  // Presses and releases a key of the window (Insert, F1..F12, Esc).
  void press(Key key);
  void insert() { press(Key::Insert); }
  void command(const std::string& menuEntryName);
  void tick(IntervalTimer& timer);
  void click(Control& control);
  void choose(ComboBox& box, const std::string& entry);

  // The control that has the focus in the window in front; focusName() gives its name, "" when none.
  Control* focusedControl() const;
  std::string focusName() const;

  TempFolder folder;
  ScriptedOperator op;
  FixedClock clock;
  TestKeying keying;

 private:
  std::unique_ptr<Session> session_;
};

}  // namespace vc::test

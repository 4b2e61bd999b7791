/*
 * Feeds keys, clicks and timer ticks straight to a Session, with no real window. type() does a
 * text box's part: it offers each character to keyPress(), edits the text itself and reports the
 * result through textEdited(). Tab goes to the contact edit window while that is visible, else to
 * the login window, else to the main form. session_ is empty until start() or startNormally() has
 * run, so one of them comes before any input.
 */
#include "support/form_driver.h"

#include <algorithm>

#include "support/station_files.h"

namespace vc::test {

FormDriver::FormDriver() = default;
// session_ is declared last, so it is destroyed before the folder, operator, clock and keying it
// was given.
FormDriver::~FormDriver() = default;

void FormDriver::start() {
  session_ = std::make_unique<Session>(DataFolder(folder.path()), op, clock, keying.keying);
  session_->start();
}

void FormDriver::prepareNormalStart() { writeRegisteredStation(folder); }

void FormDriver::startNormally() {
  prepareNormalStart();
  start();
}

void FormDriver::type(const std::string& text) {
  for (char typed : text) {
    Control* focused = focusedControl();
    auto* box = dynamic_cast<TextBox*>(focused);
    // Typing ends once the focus is on no text box; the rest of the text is dropped.
    if (!box) return;
    std::optional<char> inserted = session_->keyPress(*box, typed);
    // The handler may have moved the focus or changed the window; type into what is focused now.
    if (inserted && !box->readOnly) {
      std::string edited = box->text;
      std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(std::max(box->selStart, 0)), edited.size());
      // Both values are clamped to the text: "ABC" with selStart 1 and selLength 5 gives length 2,
      // and typing X leaves "AX".
      std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(std::max(box->selLength, 0)), edited.size() - start);
      // A maxLength of 0 means no limit. Selected characters are about to be replaced and don't
      // count, so a full box still takes a character over a selection.
      if (box->maxLength == 0 || edited.size() - length < static_cast<std::size_t>(box->maxLength)) {
        edited.replace(start, length, 1, *inserted);
        session_->textEdited(*box, edited);
        box->selStart = static_cast<int>(start + 1);
        box->selLength = 0;
      }
    }
    session_->keyUp(Key::Other);
    session_->keyReleasedIn(*box);
  }
}

void FormDriver::typeInto(Control& box, const std::string& text) {
  click(box);
  if (auto* textBox = dynamic_cast<TextBox*>(&box)) {
    // With the caret at the end and nothing selected, typing adds to the box's text, whatever the
    // click selected.
    textBox->selStart = static_cast<int>(textBox->text.size());
    textBox->selLength = 0;
  }
  type(text);
}

void FormDriver::tab() {
  if (contactEdit().visible)
    session_->contactEditTab(false);
  else if (login().visible)
    session_->loginTab(false);
  else
    session_->tab(false);
}

void FormDriver::shiftTab() {
  if (contactEdit().visible)
    session_->contactEditTab(true);
  else if (login().visible)
    session_->loginTab(true);
  else
    session_->tab(true);
}

void FormDriver::press(Key key) {
  session_->keyDown(key);
  session_->keyUp(key);
}

void FormDriver::command(const std::string& menuEntryName) { session_->command(menuEntryName); }

void FormDriver::tick(IntervalTimer& timer) {
  if (timer.enabled) session_->tick(timer.name);
}

void FormDriver::click(Control& control) {
  const auto& editControls = contactEdit().controls();
  if (contactEdit().visible && std::find(editControls.begin(), editControls.end(), &control) != editControls.end())
    session_->contactEditFocusRequested(control);
  else if (login().visible && std::find(login().controls().begin(), login().controls().end(), &control) !=
                             login().controls().end())
    session_->loginFocusRequested(control);
  else
    session_->focusRequested(control);
}

void FormDriver::choose(ComboBox& box, const std::string& entry) {
  click(box);
  auto it = std::find(box.items.begin(), box.items.end(), entry);
  session_->comboChosen(box, static_cast<int>(it - box.items.begin()));
}

Control* FormDriver::focusedControl() const {
  // A visible window without a focused control falls through to the next one.
  if (session_->contactEdit().visible && session_->contactEdit().focus) return session_->contactEdit().focus;
  if (session_->login().visible && session_->login().focus) return session_->login().focus;
  return session_->form().focus;
}

std::string FormDriver::focusName() const {
  Control* focused = focusedControl();
  return focused ? focused->name : "";
}

}  // namespace vc::test

#pragma once
// Focus belongs to the model. Leaving a control runs its lost-focus handler and entering one
// its got-focus handler; a handler may ask for the focus to move again:
// - returnFocus(c): put the cursor back (own call refused, row cleared, invalid chapter). It
//   cancels the move in progress and every move asked for before it.
// - advanceFocus(c): move the cursor on (a row filled from an earlier contact passes through
//   the chapter field into the name field). Such moves are made one after another, after the
//   move in progress has ended, each with its own lost- and got-focus handlers.

#include <vector>

#include "screen/main_form.h"

namespace vc {

class FocusHandlers {
 public:
  virtual ~FocusHandlers() = default;
  virtual void gotFocus(Control& control) = 0;
  virtual void lostFocus(Control& control) = 0;
};

void returnFocus(MainForm& form, Control& control);
void advanceFocus(MainForm& form, Control& control);

// Moves the focus to `target` (a Tab, a click) and then carries out what the handlers asked.
void moveFocus(MainForm& form, Control& target, FocusHandlers& handlers);

// Carries out the moves handlers have asked for outside a focus change (Insert, a menu command).
void settleFocus(MainForm& form, FocusHandlers& handlers);

// The next (or previous) visible, enabled tab stop of a window after its focused control, in tab
// order, wrapping around; the first (or last) when none of them has the focus.
Control* nextTabStop(const std::vector<Control*>& controls, const Control* focused, bool backwards);

}  // namespace vc

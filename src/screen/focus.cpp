/*
 * Carries out focus changes one at a time from requests kept in the form. returnFocus and
 * advanceFocus only record a request, so a handler can call them without starting a nested move.
 * moveFocus makes the first move, then settleFocus works through the rest.
 */
#include "screen/focus.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vc {
namespace {

// Handlers that keep sending the focus back and forth must not hang the window.
constexpr int kMaxMovesPerAction = 64;

void enter(MainForm& form, Control& target, FocusHandlers& handlers) {
  form.focus = &target;
  handlers.gotFocus(target);
}

}  // namespace

void returnFocus(MainForm& form, Control& control) {
  form.pendingReturn = &control;
  form.pendingAdvances.clear();
}

void advanceFocus(MainForm& form, Control& control) { form.pendingAdvances.push_back(&control); }

void settleFocus(MainForm& form, FocusHandlers& handlers) {
  for (int moves = 0; moves < kMaxMovesPerAction; ++moves) {
    Control* target = nullptr;
    if (form.pendingReturn) {
      // Emptying the slot before the handlers run lets one of them fill it anew for the next
      // round.
      target = std::exchange(form.pendingReturn, nullptr);
    } else if (!form.pendingAdvances.empty()) {
      target = form.pendingAdvances.front();
      form.pendingAdvances.erase(form.pendingAdvances.begin());
    } else {
      return;
    }
    Control* from = form.focus;
    // A target that already has the focus gets no lost-focus call, yet its got-focus handler still
    // runs.
    if (from && from != target) {
      handlers.lostFocus(*from);
      // The handler of the control being left may send the cursor elsewhere itself.
      if (form.pendingReturn) target = std::exchange(form.pendingReturn, nullptr);
    }
    enter(form, *target, handlers);
  }
  // Reached only after 64 moves: requests still waiting are dropped so they cannot carry over into
  // the next action.
  form.pendingReturn = nullptr;
  form.pendingAdvances.clear();
}

void moveFocus(MainForm& form, Control& target, FocusHandlers& handlers) {
  Control* from = form.focus;
  if (from == &target) return;
  if (from) handlers.lostFocus(*from);
  Control* next = form.pendingReturn ? std::exchange(form.pendingReturn, nullptr) : &target;
  enter(form, *next, handlers);
  settleFocus(form, handlers);
}

Control* nextTabStop(const std::vector<Control*>& controls, const Control* focused, bool backwards) {
  std::vector<Control*> stops;
  for (Control* c : controls)
    if (c->tabStop && c->visible && c->enabled) stops.push_back(c);
  if (stops.empty()) return nullptr;
  std::stable_sort(stops.begin(), stops.end(), [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
  auto current = std::find(stops.begin(), stops.end(), focused);
  if (current == stops.end()) return backwards ? stops.back() : stops.front();
  std::size_t index = static_cast<std::size_t>(current - stops.begin());
  // Adding the size first keeps the unsigned index from wrapping below zero: with 3 stops, going
  // back from 0 gives (0 + 3 - 1) % 3 = 2.
  index = backwards ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
  return stops[index];
}

}  // namespace vc

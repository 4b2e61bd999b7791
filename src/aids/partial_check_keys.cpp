/*
 * Moves a highlight through the partial check list and copies the highlighted call into the
 * callsign field. The highlight is list.selected, with -1 for none; nextCall finds the row to step
 * to, and the result tells the caller whether the key was used up.
 */
#include "aids/partial_check_keys.h"

#include "aids/partial_check.h"

namespace vc {
namespace {

bool isCall(const std::string& line) { return !line.empty() && line != kOneAwayHeading; }

// The next line holding a call from `from` in the direction `step`; -1 past either end.
int nextCall(const ListBox& list, int from, int step) {
  for (int row = from + step; row >= 0 && row < static_cast<int>(list.items.size()); row += step)
    if (isCall(list.items[static_cast<std::size_t>(row)])) return row;
  return -1;
}

// The caller must have checked that the selected row exists.
void takeHighlightedCall(MainForm& form) {
  const std::string& line = form.lstPartialCheck.items[static_cast<std::size_t>(form.lstPartialCheck.selected)];
  TextBox& field = form.txtCallsign;
  field.text = line.substr(0, line.find(' '));  // the worked mark stands after a space
  field.select(static_cast<int>(field.text.size()), 0);
  form.lstPartialCheck.selected = -1;
}

}  // namespace

bool partialCheckKey(MainForm& form, Key key) {
  ListBox& list = form.lstPartialCheck;
  // A row number past the end of the list counts as no highlight, so it is never used as an index.
  const bool highlighted = list.selected >= 0 && list.selected < static_cast<int>(list.items.size());
  switch (key) {
    case Key::Down: {
      // Without a highlight the search starts from -1, which makes row 0 the first one tried.
      const int next = nextCall(list, highlighted ? list.selected : -1, +1);
      if (next >= 0) list.selected = next;
      return next >= 0 || highlighted;
    }
    case Key::Up:
      if (!highlighted) return false;
      // Above the first call nextCall gives -1, which is also the value for no highlight.
      list.selected = nextCall(list, list.selected, -1);
      return true;
    case Key::Enter:
      if (!highlighted) return false;
      takeHighlightedCall(form);
      return true;
    case Key::Escape:
      list.selected = -1;
      return false;
    default:
      return false;
  }
}

}  // namespace vc

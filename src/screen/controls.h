#pragma once
// The controls of the window model: plain data that the rules read and write and the view
// mirrors. Positions are in twips (1/1440 inch); the view scales them to the screen.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

struct Colour {
  int red = 0, green = 0, blue = 0;
  bool windowText = false;  // the system's window-text colour rather than a fixed one

  static Colour rgb(int r, int g, int b) { return {r, g, b, false}; }
  static Colour systemWindowText() { return {0, 0, 0, true}; }
  bool operator==(const Colour&) const = default;
};

namespace colours {
inline const Colour black = Colour::rgb(0, 0, 0);
inline const Colour yellow = Colour::rgb(255, 255, 0);
inline const Colour paleYellow = Colour::rgb(255, 255, 128);
inline const Colour red = Colour::rgb(255, 0, 0);
inline const Colour green = Colour::rgb(0, 255, 0);
inline const Colour white = Colour::rgb(255, 255, 255);
inline const Colour lightRed = Colour::rgb(255, 192, 192);
inline const Colour lightYellow = Colour::rgb(255, 255, 192);
inline const Colour lightCyan = Colour::rgb(192, 255, 255);
inline const Colour grey = Colour::rgb(192, 192, 192);
}  // namespace colours

// Where a control sits, in twips; -1 leaves that measure to the view.
struct Placement {
  int left = -1, top = -1, width = -1, height = -1;
  bool operator==(const Placement&) const = default;
};

struct Control {
  explicit Control(std::string controlName) : name(std::move(controlName)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string name;
  bool visible = true;
  bool enabled = true;
  bool tabStop = false;
  int tabIndex = -1;
  Placement place;
};

struct TextBox : Control {
  using Control::Control;
  std::string text;
  int selStart = 0;
  int selLength = 0;
  // Counts the selections and cursor moves the program has made. Each is an event: the view
  // applies it once, whenever this count changes, even when it selects the same characters as
  // the last one (the toolkit drops a selection when the field is left).
  int selectionRequests = 0;
  int maxLength = 0;  // 0: no limit
  bool readOnly = false;
  bool multiLine = false;
  bool fixedPitch = false;
  bool centred = false;
  Colour fore = colours::black;
  Colour back = colours::white;

  void select(int start, int length) {
    selStart = start;
    selLength = length;
    ++selectionRequests;
  }
  void selectAll() { select(0, static_cast<int>(text.size())); }
};

struct ComboBox : Control {
  using Control::Control;
  std::vector<std::string> items;
  int index = -1;
  Colour fore = colours::black;
  Colour back = colours::yellow;

  std::string text() const { return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : ""; }
};

struct ListBox : Control {
  using Control::Control;
  std::vector<std::string> items;
  bool sorted = false;
  int columns = 0;  // 0: one column with a vertical scroll bar
  bool fixedPitch = false;
  int selected = -1;

  // Sorted lists put the entry in its place in text order, after any equal entries.
  void add(const std::string& item) {
    if (sorted) {
      items.insert(std::upper_bound(items.begin(), items.end(), item), item);
    } else {
      items.push_back(item);
    }
  }
  void clear() {
    items.clear();
    selected = -1;
  }
  // The same as clear() then add() of each entry in turn, without the insertion per entry.
  void replaceAll(std::vector<std::string> entries) {
    clear();
    if (!sorted) {
      items = std::move(entries);
      return;
    }
    // Entries that compare equal are the same text, so no sort can show their order.
    std::vector<std::string_view> order(entries.begin(), entries.end());
    std::sort(order.begin(), order.end());
    items.assign(order.begin(), order.end());
  }
  int count() const { return static_cast<int>(items.size()); }
};

struct Label : Control {
  using Control::Control;
  std::string caption;
};

struct Frame : Control {
  using Control::Control;
  std::string caption;
};

struct IntervalTimer {
  explicit IntervalTimer(std::string timerName) : name(std::move(timerName)) {}
  std::string name;
  bool enabled = false;
  int intervalMs = 0;
};

}  // namespace vc

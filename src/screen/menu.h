#pragma once
// The menu bar as data: every entry with its caption ("&" marks the access key), shortcut,
// and visible/enabled flags. A chosen entry reaches the program as a command by its name.

#include <string>
#include <vector>

namespace vc {

struct MenuEntry {
  std::string name;
  std::string caption;
  std::string shortcut;  // as the view's key-sequence text, e.g. "Ctrl+R", "F11"; empty for none
  bool visible = true;
  bool enabled = true;
  bool actsWhenClicked = false;  // a top-level entry that is itself a command
  std::vector<MenuEntry> children;
};

class MenuBar {
 public:
  MenuBar();

  const std::vector<MenuEntry>& menus() const { return menus_; }

  // The entry with this control name anywhere in the tree; nullptr when there is none.
  MenuEntry* find(const std::string& name);
  const MenuEntry* find(const std::string& name) const;
  MenuEntry& at(const std::string& name);

 private:
  std::vector<MenuEntry> menus_;
};

}  // namespace vc

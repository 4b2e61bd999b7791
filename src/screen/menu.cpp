/*
 * Builds the whole menu tree in the MenuBar constructor and looks entries up by name. Small
 * helpers each make one kind of entry, starting from entry() and changing only the flags or
 * children that differ. The look-ups go through findIn, which walks the tree recursively: find()
 * reports a missing name as nullptr, while at() throws. Callers get pointers or references into
 * the tree itself, so a change made through them changes the menu.
 */
#include "screen/menu.h"

#include <stdexcept>

namespace vc {
namespace {

// The values are given by position, so they must follow the field order of MenuEntry: visible and
// enabled are true, actsWhenClicked is false and there are no children.
MenuEntry entry(std::string name, std::string caption, std::string shortcut = "") {
  return MenuEntry{std::move(name), std::move(caption), std::move(shortcut), true, true, false, {}};
}

// Both flags are cleared, so making such an entry usable later takes setting visible and enabled
// alike.
MenuEntry hiddenDisabled(std::string name, std::string caption) {
  MenuEntry e = entry(std::move(name), std::move(caption));
  e.visible = false;
  e.enabled = false;
  return e;
}

// The children are taken by value and moved in, so the finished entry owns its whole subtree.
MenuEntry menu(std::string name, std::string caption, std::vector<MenuEntry> children) {
  MenuEntry e = entry(std::move(name), std::move(caption));
  e.children = std::move(children);
  return e;
}

// For a top-level entry without children, such as `mnuClear` or `mnuExit`; the flag tells it apart
// from a menu that merely has nothing in it.
MenuEntry command(std::string name, std::string caption) {
  MenuEntry e = entry(std::move(name), std::move(caption));
  e.actsWhenClicked = true;
  return e;
}

// Searches depth first, testing an entry before its children, and the first match wins, so a
// second entry with the same name would never be found. The pointer returned aims into the vector
// and holds only until that vector is changed or destroyed.
MenuEntry* findIn(std::vector<MenuEntry>& entries, const std::string& name) {
  for (MenuEntry& e : entries) {
    if (e.name == name) return &e;
    // For `mnuBonusTimerOn` the search goes down through `mnuTimers` and `mnuBonusTimer` to the
    // entry. An entry without children gives nullptr at once, which ends the recursion.
    if (MenuEntry* found = findIn(e.children, name)) return found;
  }
  return nullptr;
}

}  // namespace

MenuBar::MenuBar() {
  // Built ahead of the tree because only its visible flag changes: unlike the hiddenDisabled()
  // entries it stays enabled while hidden, and it keeps its shortcut.
  MenuEntry historyOverride = entry("mnuHistoryOverride", "History Override", "Ctrl+F11");
  historyOverride.visible = false;

  // Names, not captions, identify entries: "ON" and "OFF" appear under Date/Time, Prompt and both
  // timers. The command handlers are keyed by the same names, so renaming an entry here means
  // renaming its handler key too.
  menus_ = {
      menu("mnuFile", "&File",
           {entry("mnuDeleteLog", "&DeleteLog"), entry("mnuExportCabrillo", "Export &Cabrillo"),
            entry("mnuExportAdif", "Export &ADIF")}),
      command("mnuClear", "&Clear"),
      menu("mnuView", "&View", {entry("mnuLog", "&Log"), entry("mnuCounters", "Cou&nters"),
                                        entry("mnuEditContact", "&Edit Contact"), entry("mnuRateGraph", "Rate &Graph"),
                                        entry("mnuChaptersNeeded", "Chapters Nee&ded")}),
      menu("mnuLogIn", "LogIn", {entry("mnuShowLogin", "Show Login"), entry("mnuDelLogIn", "Delete LogIn File")}),
      menu("mnuHistoryFile", "&HistoryFile",
           {entry("mnuHistoryFileOn", "History File On"), entry("mnuHistoryFileOff", "History File Off"),
            entry("mnuHistFileAdd", "&History File Add", "F11"), historyOverride}),
      menu("mnuCounter", "Counte&rs",
           {entry("mnuCountOn", "CountOn"), entry("mnuCountOff", "CountOff"),
            entry("mnuRecount", "Recount", "Ctrl+R")}),
      menu("mnuSearch", "&Search", {entry("mnuSearchLog", "Search Log"), entry("mnuSearchHistory", "Search History")}),
      menu("cmmPort", "SetPort",
           {entry("cmmPort1", "SetPort-1"), entry("cmmPort2", "SetPort-2"), hiddenDisabled("cmmPort3", "SetPort-3"),
            entry("mnudisablePort", "Disable Port"), entry("mnuRadio", "Radio...")}),
      menu("mnuCWtext", "CW/IN",
           {entry("mnuF1", "F1-"), entry("mnuF2", "F2-"), entry("mnuF3", "F3-"), entry("mnuF4", "F4-"),
            entry("mnuF5", "F5-"), entry("mnuF6", "F6-"), entry("mnuF7", "F7-"), entry("mnuF8", "F8-"),
            entry("mnuF10input", "F10-"), hiddenDisabled("mnuSignOff", "SignOff")}),
      menu("mnuCWspeed", "CWspeed",
           {entry("mnu10wpm", "10 wpm"), entry("mnu13wpm", "13 wpm"), entry("mnu15wpm", "15 wpm"),
            entry("mnu18wpm", "18 wpm"), entry("mnu20wpm", "20 wpm"), entry("mnu22wpm", "22 wpm"),
            entry("mnu25wpm", "25 wpm"), entry("mnuCWincrease", "+ 25%"), entry("mnuCWdecrease", "-  25%")}),
      menu("mnuSndCW", "SndCW",
           {entry("mnuSndF1", "SndF1"), entry("mnuSndF2", "SndF2"), entry("mnuSndF3", "SndF3"),
            entry("mnuSndF4", "SndF4"), entry("mnuSndF5", "SndF5"), entry("mnuSndF6", "SndF6"),
            entry("mnuSndF7", "SndF7"), entry("mnuSndF8", "SndF8"), entry("mnuSndF9", "SndF9"),
            entry("mnuSndF10", "SndF10"), hiddenDisabled("mnuSndF11", "SndF11"),
            hiddenDisabled("mnuSndF12", "SndF12")}),
      menu("mnuDateTime", "Date/Time", {entry("mnuOFF", "OFF"), entry("mnuON", "ON")}),
      menu("mnuprompt", "Prompt", {entry("mnupromptON", "ON"), entry("mnupromptOFF", "OFF")}),
      menu("mnuStartMsg", "StartMsg", {entry("mnuResetMsg", "Reset Start Msg")}),
      menu("mnuPrint", "Print", {hiddenDisabled("mnuToPrinter", "To&Printer"), entry("mnuToFile", "To&File")}),
      menu("mnuTask", "Task",
           {entry("mnuExplainVC", "Explain VC", "Ctrl+X"), entry("mnuDigitalMode", "Digital Mode", "Ctrl+D"),
            entry("mnuPhoneMode", "Phone Mode", "Ctrl+P"), entry("mnuCWMode", "CW Mode", "Ctrl+W"),
            entry("mnuBandMode10", "BandMode10", "Ctrl+F1"), entry("mnuBandMode15", "BandMode15", "Ctrl+F5"),
            entry("mnuBandMode20", "BandMode20", "Ctrl+F2"), entry("mnuBandMode40", "BandMode40", "Ctrl+F4"),
            entry("mnuBandMode80", "BandMode80", "Ctrl+F8"), entry("mnuBandMode160", "BandMode160", "Ctrl+F6"),
            // 6 m and 2 m from the keyboard as well, after the window's own entries.
            entry("mnuBandMode6", "BandMode6", "Ctrl+F3"), entry("mnuBandMode2", "BandMode2", "Ctrl+F7")}),
      menu("mnuTimers", "Timers",
           {menu("mnuBonusTimer", "BonusTimer",
                 {entry("mnuBonusTimerOn", "ON"), entry("mnuBonusTimeroff", "OFF")}),
            menu("mnuNewChapterTimer", "NewChapterTimer",
                 {entry("mnuNewChapTimeron", "ON"), entry("mnuNewChapTimeroff", "OFF")})}),
      command("mnuExit", "E&Xit"),
  };
}

MenuEntry* MenuBar::find(const std::string& name) { return findIn(menus_, name); }

const MenuEntry* MenuBar::find(const std::string& name) const {
  // findIn takes a non-const vector so that one search serves both overloads. It only reads the
  // tree, and the result becomes a pointer to const again on return.
  return findIn(const_cast<std::vector<MenuEntry>&>(menus_), name);
}

// For names that must exist: a misspelt one raises std::out_of_range carrying the name, where
// find() would leave the caller with a null pointer to check.
MenuEntry& MenuBar::at(const std::string& name) {
  MenuEntry* found = find(name);
  if (!found) throw std::out_of_range("no menu entry " + name);
  return *found;
}

}  // namespace vc

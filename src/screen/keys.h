#pragma once
// The keys the window handles itself, independent of any toolkit.

namespace vc {

enum class Key { Other, Insert, Escape, Enter, Tab, BackTab, Up, Down, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

// F1 gives 1, F12 gives 12; 0 for keys that are not function keys.
inline int functionKeyNumber(Key key) {
  return key >= Key::F1 && key <= Key::F12 ? static_cast<int>(key) - static_cast<int>(Key::F1) + 1 : 0;
}

}  // namespace vc

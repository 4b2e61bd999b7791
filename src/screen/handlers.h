#pragma once
// The handlers of the window's events, by control, menu entry, timer and key. Each part of the
// program registers its own; the router calls them.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "screen/context.h"
#include "screen/keys.h"

namespace vc {

using Handler = std::function<void(Context&)>;
// Given a typed character (a Windows-1252 byte), returns the character to insert, or
// std::nullopt to swallow it.
using KeyPressHandler = std::function<std::optional<char>(Context&, char)>;
// Given a key pressed in a control, returns true when it used the key up.
using KeyDownHandler = std::function<bool(Context&, Key)>;

struct HandlerTable {
  std::map<std::string, Handler> commands;         // menu entry name
  std::map<std::string, Handler> gotFocus;         // control name
  std::map<std::string, Handler> lostFocus;        // control name
  std::map<std::string, KeyPressHandler> keyPress;  // control name
  std::map<std::string, KeyDownHandler> keyDownIn;  // control name: a key pressed in it
  std::map<std::string, Handler> keyUpIn;          // control name: a key released in it
  std::map<std::string, Handler> ticks;            // timer name
  std::map<Key, Handler> windowKeyDown;            // the window's own keys
  std::map<Key, Handler> windowKeyUp;
};

}  // namespace vc

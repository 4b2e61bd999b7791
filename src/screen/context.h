#pragma once
// What a handler works with: the two windows, the data folder, the operator, and the few
// things only the window as a whole can do.

#include "records/data_folder.h"
#include "screen/contact_edit_form.h"
#include "screen/keys.h"
#include "screen/login_form.h"
#include "screen/main_form.h"
#include "screen/operator.h"

namespace vc {

class WindowControl {
 public:
  virtual ~WindowControl() = default;
  // Sends a key press to the main window as if the operator had pressed it.
  virtual void sendKey(Key key) = 0;
  // Ends the program once the running handler has returned.
  virtual void endProgram() = 0;
  // Unloads the main window and loads it again (start-up runs anew with all state reset)
  // once the running handler has returned.
  virtual void reloadMainWindow() = 0;
};

struct Context {
  MainForm& form;
  LoginForm& login;
  const DataFolder& folder;
  Operator& op;
  WindowControl& window;
  ContactEditForm& contactEdit;
};

}  // namespace vc

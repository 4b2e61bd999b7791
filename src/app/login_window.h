#pragma once
// The login window `frmVCLogIn` and the LogIn menu: the station's own details.

#include "screen/handlers.h"

namespace vc {

// Shows the login window, the cursor in its first box when it has none yet.
void showLoginWindow(LoginForm& login);

// Deletes "LogOnFile.txt" and ends the program after telling the operator to start it again.
// A missing file is reported and false returned, so the caller goes on; any other failure
// ends the program after a beep and the failure's description.
bool LogOnFileKill(Context& ctx);

void registerLoginHandlers(HandlerTable& table);

}  // namespace vc

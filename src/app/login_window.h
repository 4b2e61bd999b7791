#pragma once
// The login window `frmVCLogIn` and the LogIn menu: the station's own details.

#include "records/login_record.h"
#include "screen/handlers.h"

namespace vc {

// Shows the login window, the cursor in its first box when it has none yet.
void showLoginWindow(LoginForm& login);

// The values of the main window that come from the login record: own chapter, UTC offset and
// e-mail address.
void takeStationValues(MainForm& form, const LoginRecord& station);

// Deletes "LogOnFile.txt" and ends the program after telling the operator to start it again.
// A missing file is reported and false returned, so the caller goes on; any other failure
// ends the program after a beep and the failure's description.
bool LogOnFileKill(Context& ctx);

void registerLoginHandlers(HandlerTable& table);

}  // namespace vc

#pragma once
// The main window's copy of the station's own details. Every reading of the login record
// refreshes it, so a record corrected through the login window takes effect at once.

#include "records/login_record.h"
#include "screen/main_form.h"

namespace vc {

// The own chapter, the UTC offset and the e-mail address from the login record.
void takeStationValues(MainForm& form, const LoginRecord& station);

}  // namespace vc

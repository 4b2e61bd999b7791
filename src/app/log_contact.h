#pragma once
// The Insert key: logging the contact that stands in the entry row.

#include "screen/context.h"

namespace vc {

// Refuses an incomplete or unchecked row with a message; otherwise appends the record to the
// log (on disk before anything else happens), records a claimed bonus and a new chapter,
// clears the row, counts the contact and redisplays the end of the log. A failing step is
// reported in the common error message; a failed append ends the operation there, with the
// row as typed, and any later step goes on after its failure. While a contact's bonus claim or
// chapter follows it into the lists, the rebuild mark stands (maintenance/rebuild_mark.h); it
// stays when a list could not be written, so that the next start rebuilds the lists.
void LogContact(Context& ctx);

}  // namespace vc

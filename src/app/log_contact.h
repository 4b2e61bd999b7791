#pragma once
// The Insert key: logging the contact that stands in the entry row.

#include "screen/context.h"

namespace vc {

// Refuses an incomplete or unchecked row with a message; otherwise appends the record to the
// log (on disk before anything else happens), records a claimed bonus and a new chapter,
// clears the row, counts the contact and redisplays the end of the log. A failing step is
// reported in the common error message; a failed append ends the operation there, with the
// row as typed, and any later step goes on after its failure.
void LogContact(Context& ctx);

}  // namespace vc

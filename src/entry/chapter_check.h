#pragma once
// The chapter field of the entry row. Leaving it runs the chapter check: the number is
// completed (the own chapter when empty) and written with three digits, looked up in the
// chapter table, a non-member (599) is marked "VEV", and a chapter not yet worked in the
// current mode sets the new-chapter flag and is announced. A chapter the check could not
// verify never leaves the field: the cursor goes back into it.

#include "screen/handlers.h"

namespace vc {

void registerChapterCheckHandlers(HandlerTable& table);

}  // namespace vc

#pragma once
// Loading the main window.

#include "screen/context.h"

namespace vc {

void runStartUp(Context& ctx);

}  // namespace vc

#include "app/registry.h"

#include "app/app_handlers.h"

namespace vc {

HandlerTable buildHandlers(Clock& clock) {
  HandlerTable table;
  registerAppHandlers(table, clock);
  return table;
}

}  // namespace vc

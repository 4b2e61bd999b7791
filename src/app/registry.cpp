#include "app/registry.h"

#include "app/app_handlers.h"
#include "app/date_time.h"
#include "app/login_window.h"
#include "app/start_message.h"
#include "app/tallies.h"

namespace vc {

HandlerTable buildHandlers(Clock& clock) {
  HandlerTable table;
  registerAppHandlers(table, clock);
  registerTallyHandlers(table);
  registerDateTimeHandlers(table, clock);
  registerLoginHandlers(table);
  registerStartMessageHandlers(table);
  return table;
}

}  // namespace vc

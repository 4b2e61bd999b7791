#include "app/registry.h"

#include "app/app_handlers.h"
#include "app/date_time.h"
#include "app/login_window.h"
#include "app/start_message.h"
#include "app/tallies.h"
#include "entry/chapter_entry_handlers.h"

namespace vc {

HandlerTable buildHandlers(Clock& clock) {
  HandlerTable table;
  registerAppHandlers(table, clock);
  registerTallyHandlers(table);
  registerDateTimeHandlers(table, clock);
  registerLoginHandlers(table);
  registerStartMessageHandlers(table);
  registerChapterEntryHandlers(table);
  return table;
}

}  // namespace vc

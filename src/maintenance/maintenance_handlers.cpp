/*
 * Ties two menu command names to the functions that recount the log and delete it.
 */
#include "maintenance/maintenance_handlers.h"

#include "maintenance/log_deletion.h"
#include "maintenance/recount.h"

namespace vc {

void registerMaintenanceHandlers(HandlerTable& table) {
  table.commands["mnuRecount"] = Recount;
  table.commands["mnuDeleteLog"] = DeleteLog;
}

}  // namespace vc

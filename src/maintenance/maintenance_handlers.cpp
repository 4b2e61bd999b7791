#include "maintenance/maintenance_handlers.h"

#include "maintenance/recount.h"

namespace vc {

void registerMaintenanceHandlers(HandlerTable& table) { table.commands["mnuRecount"] = Recount; }

}  // namespace vc

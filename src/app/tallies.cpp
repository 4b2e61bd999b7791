#include "app/tallies.h"

namespace vc {

void registerTallyHandlers(HandlerTable& table) {
  table.commands["mnuCounters"] = [](Context& ctx) {
    ctx.form.frmCounters.visible = true;
    ctx.form.txtPrevCon.visible = false;
    ctx.form.txtRecentLog.visible = false;
  };
  // Neither switch shows a mark or a confirmation.
  table.commands["mnuCountOn"] = [](Context& ctx) { ctx.form.Counting = "Yes"; };
  table.commands["mnuCountOff"] = [](Context& ctx) { ctx.form.Counting = "No"; };
}

}  // namespace vc

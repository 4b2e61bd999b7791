/*
 * Enters the main window's Insert key and its clear, log and exit commands into the handler table;
 * exit ends the program only after the operator agrees.
 */
#include "app/app_handlers.h"

#include "app/log_contact.h"
#include "screen/entry_row.h"

namespace vc {

void registerAppHandlers(HandlerTable& table) {
  table.windowKeyDown[Key::Insert] = LogContact;
  table.commands["mnuClear"] = [](Context& ctx) { ClearInput(ctx.form); };
  table.commands["mnuLog"] = [](Context& ctx) { showLogView(ctx.form); };
  table.commands["mnuExit"] = [](Context& ctx) {
    if (ctx.op.ask("Are you sure you want to Exit VCWinLog?", std::string("VCWinLog"), Icon::Question))
      ctx.window.endProgram();
  };
}

}  // namespace vc

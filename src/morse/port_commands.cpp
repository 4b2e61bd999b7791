#include "morse/port_commands.h"

#include <string>

namespace vc {
namespace {

constexpr int kModeCW = 1;
constexpr int kModePhone = 0;

void showMessageBoxes(MainForm& form, bool shown) {
  for (TextBox* box : form.messageBoxes()) box->visible = shown;
  for (Label* label : form.messageLabels()) label->visible = shown;
  form.txtF1F8.visible = shown;
  form.txtF9.visible = shown;
}

// A port command chosen while a message goes out waits for the character being keyed to
// end, and the next one waits for the command: the port changes only between two
// characters, with the line up, and no character is split between two ports.
void openPort(Context& ctx, Keying& keying, int portNumber) {
  const Keyer::Hold betweenCharacters(keying.keyer);
  keying.keyer.clearLineFailure();  // a port chosen anew: the one that went away is no more
  const bool closed = !keying.port.isOpen() || keying.port.close();
  if (!closed || !keying.port.open(portNumber)) {
    ctx.op.message(portNumber == 1 ? "No Serial Port found or this port bad"
                                   : "No Serial Port2 found or this port bad");
    return;
  }
  // Only the box's selection: the chapter lists stay as the mode command last left them.
  ctx.form.cboMode.index = kModeCW;
  applyKeyingLayout(ctx.form);
}

void disablePort(Context& ctx, Keying& keying) {
  const Keyer::Hold betweenCharacters(keying.keyer);
  keying.keyer.clearLineFailure();
  if (!keying.port.close()) {
    ctx.op.message("NO PORT OPEN");
    return;
  }
  ctx.form.cboMode.index = kModePhone;
  applyPlainLayout(ctx.form);
}

}  // namespace

void applyKeyingLayout(MainForm& form) {
  showMessageBoxes(form, true);
  form.Label10.place.top = 7560;
  form.Label10.place.left = 360;
  form.Label10.place.width = 2400;
  form.txtComment.place = {3360, 7480, 7695, 320};
  form.txtINS.place.top = 8040;
  form.txtINS.place.left = 360;
  form.Label12.place.top = 7560;
  form.Label12.place.left = 11640;
  form.Label12.place.width = 3375;
}

// Tops the plain layout doesn't name stay where the keying layout put them.
void applyPlainLayout(MainForm& form) {
  showMessageBoxes(form, false);
  form.Label10.place.left = 3000;
  form.Label10.place.width = 2300;
  form.txtComment.place.left = 5520;
  form.txtComment.place.width = 6120;
  form.txtComment.place.height = 420;
  form.txtINS.place.top = 7560;
  form.Label12.place.top = 7560;
  form.Label12.place.left = 11840;
  form.Label12.place.width = 3180;
}

void registerPortCommands(HandlerTable& table, Keying& keying) {
  table.commands["cmmPort1"] = [&keying](Context& ctx) { openPort(ctx, keying, 1); };
  table.commands["cmmPort2"] = [&keying](Context& ctx) { openPort(ctx, keying, 2); };
  table.commands["mnudisablePort"] = [&keying](Context& ctx) { disablePort(ctx, keying); };
}

}  // namespace vc

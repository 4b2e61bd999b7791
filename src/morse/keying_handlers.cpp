/*
 * Adds the port, speed and message commands to one handler table, all acting on the same Keying
 * object.
 */
#include "morse/keying_handlers.h"

#include "morse/message_commands.h"
#include "morse/port_commands.h"
#include "morse/speed_commands.h"

namespace vc {

void registerKeyingHandlers(HandlerTable& table, Keying& keying) {
  registerPortCommands(table, keying);
  registerSpeedCommands(table, keying);
  registerMessageCommands(table, keying);
}

}  // namespace vc

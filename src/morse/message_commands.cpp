#include "morse/message_commands.h"

#include <string>

#include "morse/message_file.h"

namespace vc {
namespace {

struct MessageKey {
  std::string label;  // "F1" .. "F10"
  Key key;
  TextBox MainForm::*box;
  const char* editCommand;  // nullptr for F9, which sends the callsign field
};

const MessageKey kMessageKeys[] = {
    {"F1", Key::F1, &MainForm::txtF1, "mnuF1"},
    {"F2", Key::F2, &MainForm::txtF2, "mnuF2"},
    {"F3", Key::F3, &MainForm::txtF3, "mnuF3"},
    {"F4", Key::F4, &MainForm::txtF4, "mnuF4"},
    {"F5", Key::F5, &MainForm::txtF5, "mnuF5"},
    {"F6", Key::F6, &MainForm::txtF6, "mnuF6"},
    {"F7", Key::F7, &MainForm::txtF7, "mnuF7"},
    {"F8", Key::F8, &MainForm::txtF8, "mnuF8"},
    {"F9", Key::F9, &MainForm::txtCallsign, nullptr},
    {"F10", Key::F10, &MainForm::txtF10, "mnuF10input"},
};

// The sender keeps its own copy of the text: the box may change while the message goes out.
// Nothing of the window is touched afterwards, since the pump may have reloaded it.
void sendBox(Context& ctx, Keying& keying, TextBox MainForm::*box) {
  keying.send((ctx.form.*box).text);
}

void editMessage(Context& ctx, const MessageKey& message) {
  const std::optional<std::string> typed =
      ctx.op.inputBox("Type info for " + message.label + " Buffer:", message.label + " CW Buffer");
  if (!typed || typed->empty()) {
    ctx.op.message("You did not type anything or pressed cancel.");
    return;
  }
  if (!storableMessage(*typed)) {
    ctx.op.message(kQuoteInMessage);
    return;
  }
  (ctx.form.*message.box).text = *typed;
  if (ctx.op.ask("Do you wish to save this message?", std::string("Save CW Message"), Icon::Question))
    BufferRecord(ctx);
}

}  // namespace

void registerMessageCommands(HandlerTable& table, Keying& keying) {
  for (const MessageKey& message : kMessageKeys) {
    Handler send = [&keying, box = message.box](Context& ctx) { sendBox(ctx, keying, box); };
    table.windowKeyUp[message.key] = send;
    table.commands["mnuSnd" + message.label] = send;
    if (message.editCommand)
      table.commands[message.editCommand] = [&message](Context& ctx) { editMessage(ctx, message); };
  }
  table.windowKeyUp[Key::Escape] = [&keying](Context&) { keying.stop(); };
}

}  // namespace vc

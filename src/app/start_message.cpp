/*
 * Greets a new station, and on other starts shows a long notice that the operator can turn off.
 * The choice is held in the flag file and not in memory: one function creates the file, another
 * reads it and overwrites it with the operator's answer, and the menu command sets it back.
 * Start-up makes sure of the file before it offers the notice, and does so on a first run too, so
 * the second start already finds "YES".
 */
#include "app/start_message.h"

#include "records/program_settings.h"
#include "records/start_message_flag.h"
#include "screen/error_message.h"

namespace vc {
namespace {

const std::string kShow = "YES";
const std::string kDontShow = "NO";

// A failed write is reported here and not returned, so the callers carry on as if the word had
// been stored.
void store(Context& ctx, const std::string& word) {
  if (Failure failure = storeStartMessageFlag(ctx.folder, word))
    reportError(ctx.op, *failure, own_line::startMessageFlag);
}

const std::string& greetingText() {
  // Built at the first call and kept, so later calls return a reference to the same string.
  static const std::string text =
      "Welcome to VCWinLog.  This program was created by " + std::string(settings::authorCredit) +
      " for use by friends to log contacts "
      "in the annual Varden Corvale QSO Party.  No warranty or "
      "other guarantee is offered.  Users should be aware that this "
      "program is used at their own risk.  It would be a mistake to "
      "use the program without reading the associated documentation. "
      "While every effort was made to make the program intuitive in "
      "operation, there are some functions that are not obvious. "
      "It would be wise to experiment with the program in a non-contest "
      "environment.  In addition to the VCWinLog program, the VCChapters "
      "file is required and a History file is optional.  You must load "
      "the additional files to the same folder where the program is "
      "loaded.  Questions and/or other feedback can be sent to: " +
      std::string(settings::feedbackEmail);
  return text;
}

const std::string& startMessageText() {
  static const std::string text =
      "VERY IMPORTANT!!! READ THIS INFORMATION!!! \r\n"
      "\r\n"
      "The Program starts in a default logging operation \r\n"
      "with the BAND on 20 Meters and the MODE on Phone\r\n"
      "You may change the Band or Mode at any time.  Contacts\r\n"
      "will be logged by pressing the INSERT key.\r\n"
      " \r\n"
      "To use VCWINLOG to send Morse Code, you must open the\r\n"
      "COM Port.  Click SetPort on the Menu and click on SetPort1\r\n"
      "You may also select Port 2 if your computer is so equipped.\r\n"
      " \r\n"
      "WARNING!!!  DO NOT CLICK ON SETPORT IF YOUR COMPUTER DOES NOT\r\n"
      "HAVE A 9 OR 25 PIN SERIAL PORT.  OR.. YOU HAVE A USB TO SERIAL ADAPTER\r\n"
      "UNEXPECTED RESULTS MAY OCCUR.\r\n"
      "\r\n"
      "\r\n"
      "ALWAYS SHOW THIS MESSAGE WHEN PROGRAM STARTS   ";
  return text;
}

}  // namespace

void greetNewStation(Operator& op) {
  op.message(greetingText(), std::nullopt, Icon::None, true);
  op.message("You will now input information used by VCWinLog for logging and printing reports");
}

void ensureStartMessageFlag(Context& ctx) {
  Result<std::string> flag = readStartMessageFlag(ctx.folder);
  if (flag.ok()) return;
  // A missing file is the one failure repaired by writing. After any other read error the file is
  // left alone, so its content is not replaced before the operator has answered.
  if (flag.error->number == error_number::fileNotFound) {
    store(ctx, kShow);
  } else {
    // The file is there but can't be read; the start message is shown, as for any content
    // other than "NO".
    reportError(ctx.op, *flag.error, own_line::startMessageFlag);
  }
}

void offerStartMessage(Context& ctx) {
  Result<std::string> flag = readStartMessageFlag(ctx.folder);
  // A failed read falls through to the message without a report of its own, since start-up has
  // just reported it in ensureStartMessageFlag. The comparison is exact: a value of "no" still
  // shows the message.
  if (flag.ok() && flag.value == kDontShow) return;
  const bool showAgain =
      ctx.op.ask(startMessageText(), std::string("IMPORTANT!!!  READ THIS CAREFULLY!!!  "), Icon::Question);
  // The answer is written even when it changes nothing, which also replaces unknown content: a
  // flag of "maybe" shows the message, and a yes leaves "YES" in the file.
  store(ctx, showAgain ? kShow : kDontShow);
}

void registerStartMessageHandlers(HandlerTable& table) {
  table.commands["mnuResetMsg"] = [](Context& ctx) {
    // Writes the flag directly instead of through store, because the confirmation below may appear
    // only when the write succeeded.
    if (Failure failure = storeStartMessageFlag(ctx.folder, kShow)) {
      reportError(ctx.op, *failure, own_line::startMessageFlag);
      return;
    }
    ctx.op.message("The START MESSAGE will be shown the next time you start VCWINLOG");
  };
}

}  // namespace vc

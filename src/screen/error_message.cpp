/*
 * Words file errors for the operator and shows them, either as a plain report or as the last
 * message before the program ends.
 */
#include "screen/error_message.h"

namespace vc {

std::string commonErrorText(const FileError& error, std::string_view ownLine) {
  std::string text = "An unexpected error as occurred: \r\n";
  text += "Error number: " + std::to_string(error.number) + "\r\n";
  text += "Description: " + error.description + "\r\n";
  text += ownLine;
  text += "\r\n";
  return text;
}

void reportError(Operator& op, const FileError& error, std::string_view ownLine) {
  op.message(commonErrorText(error, ownLine));
}

// endProgram takes effect only after the running handler returns, so control comes back to the
// caller.
void endAfterFailure(Context& ctx, const FileError& failure) {
  ctx.op.beep();
  ctx.op.message(failure.description, std::nullopt, Icon::Critical);
  ctx.window.endProgram();
}

}  // namespace vc

/*
 * Shows, stores and deletes the station's own details, which live in one login record file.
 * Submitted boxes are checked first, then written, and only a successful write hides the window
 * and asks for a reload of the main window. Showing the window goes the other way, from the file
 * through the main form's station values into the boxes. Deleting asks twice and ends the program;
 * if the file was kept or not found, the window opens for entering the details again.
 */
#include "app/login_window.h"

#include <array>
#include <utility>

#include "records/login_record.h"
#include "records/number_pattern.h"
#include "records/text_file.h"
#include "records/windows1252.h"
#include "screen/error_message.h"
#include "screen/station_values.h"

namespace vc {
namespace {

// Each box of the login window with the label that names it to the operator.
std::array<std::pair<TextBox*, const Label*>, 12> labelledBoxes(LoginForm& l) {
  // The order of these twelve pairs is a contract with showLogin, which fills the boxes by index
  // from its own list of values. A box moved here must move there too: txtUTC is at index 10 in
  // both.
  return {{{&l.txtCallsignLogin, &l.lblCallsignLogin}, {&l.txtChapNoLogin, &l.lblChapNoLogin},
           {&l.txtAddrLogin, &l.lblAddrLogin},         {&l.txtStateLogin, &l.lblStateLogin},
           {&l.txtReportLogIn, &l.lblReportLogIn},     {&l.txtNameLogin, &l.lblNameLogin},
           {&l.txtChapNamLogIn, &l.lblChapNamLogIn},   {&l.txtCityLogin, &l.lblCityLogin},
           {&l.txtZipLogin, &l.lblZipLogin},           {&l.txtConYrLogin, &l.lblConYrLogin},
           {&l.txtUTC, &l.lblUTC},                     {&l.txtEmail, &l.lblEmail}}};
}

// The first box whose text the one-line file can't hold.
const Label* unstorableEntry(LoginForm& login) {
  // The search stops at the first offending box in the order above, so with two bad boxes the
  // second is named at the next submit.
  for (auto [box, label] : labelledBoxes(login))
    if (box->text.find_first_of("\"\r\n") != std::string::npos) return label;
  return nullptr;
}

void submitData(Context& ctx) {
  LoginForm& l = ctx.login;
  if (const Label* label = unstorableEntry(l)) {
    ctx.op.message("Double quotes and line breaks can't be stored in the LogIn File.  Please remove them from "
                   "the box \"" + label->caption + "\".",
                   std::nullopt, Icon::Exclamation);
    return;
  }
  // Without a usable offset nothing is written and the window stays open with the text as typed.
  std::optional<std::int16_t> offset = utcOffsetFromText(l.txtUTC.text);
  if (!offset) {
    ctx.op.message("Please enter your UTC offset as a number of hours: the hours you add to your local time to "
                   "get UTC (5 for a station five hours behind UTC, -2 for a station two hours ahead).",
                   std::nullopt, Icon::Exclamation);
    return;
  }
  // The values are matched to the record's fields by position, so this order must follow the
  // declaration of LoginRecord.
  const LoginRecord record{l.txtCallsignLogin.text, l.txtChapNoLogin.text, l.txtAddrLogin.text,
                           l.txtStateLogin.text,    l.txtReportLogIn.text, l.txtNameLogin.text,
                           l.txtChapNamLogIn.text,  l.txtCityLogin.text,   l.txtZipLogin.text,
                           l.txtConYrLogin.text,    *offset,               l.txtEmail.text};
  if (Failure failure = writeLoginRecord(ctx.folder, record)) {
    reportError(ctx.op, *failure, own_line::loginFileWrite);
    return;
  }
  l.visible = false;
  // This only sets a request in Session; the main form is replaced after this handler has
  // returned, so ctx.form stays valid until then.
  ctx.window.reloadMainWindow();
}

void showLogin(Context& ctx) {
  Result<LoginRecord> station = readLoginRecord(ctx.folder);
  // A record that can't be read is not reported: the window opens with whatever the boxes held
  // before.
  if (station.ok()) {
    const LoginRecord& s = station.value;
    // Must precede the list of values, because the offset box is filled from ctx.form.uHr and not
    // from the record.
    takeStationValues(ctx.form, s);
    LoginForm& l = ctx.login;
    const std::array<std::string, 12> values = {s.callsign, s.chapterNumber, s.address,     s.state,
                                                s.report,   s.name,          s.chapterName, s.city,
                                                s.zip,      s.contestYear,   std::to_string(ctx.form.uHr), s.email};
    auto boxes = labelledBoxes(l);
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i].first->text = values[i];
  }
  showLoginWindow(ctx.login);
}

// Any failure of the delete command other than a missing file ends the program.
void deleteLoginFile(Context& ctx) {
  // Each step runs only after the one before it gave true, so one "no" keeps the file.
  if (ctx.op.ask("Are you sure you want to delete the Log In File?") &&
      ctx.op.ask("Are you REALLY SURE you want to Delete the Log In File?  You will need to re-register!") &&
      LogOnFileKill(ctx))
    return;
  // Kept, or not found: the details can be entered again.
  if (Failure failure = touchFile(ctx.folder, kLoginFile)) {
    endAfterFailure(ctx, *failure);
    return;
  }
  showLoginWindow(ctx.login);
}

}  // namespace

void showLoginWindow(LoginForm& login) {
  login.visible = true;
  if (!login.focus) login.focus = &login.txtCallsignLogin;
}

bool LogOnFileKill(Context& ctx) {
  if (Failure failure = removeFile(ctx.folder, kLoginFile)) {
    if (failure->number == error_number::fileNotFound) {
      ctx.op.message("The File is not found.");
      return false;
    }
    endAfterFailure(ctx, *failure);
    // True tells deleteLoginFile that the program is ending, not that the file is gone, so it
    // doesn't open the window again.
    return true;
  }
  ctx.op.message("Click OK. You will then have to re-start the program");
  ctx.window.endProgram();
  return true;
}

void registerLoginHandlers(HandlerTable& table) {
  table.keyPress["txtCallsignLogin"] = [](Context&, char typed) -> std::optional<char> { return upperCase1252(typed); };
  table.lostFocus["txtChapNoLogin"] = [](Context& ctx) {
    ctx.login.txtChapNoLogin.text = formatThreeDigits(ctx.login.txtChapNoLogin.text);
  };
  table.commands["cmdLoginData"] = submitData;
  table.commands["mnuShowLogin"] = showLogin;
  // Escape or the window's close button leave the details as they are stored. Before the first
  // details are stored there is no other window to go back to, so the window stays.
  table.commands["frmVCLogInClose"] = [](Context& ctx) {
    if (ctx.form.visible) ctx.login.visible = false;
  };
  table.commands["mnuDelLogIn"] = deleteLoginFile;
}

}  // namespace vc

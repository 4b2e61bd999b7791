/*
 * Lays out the login window once, at construction: it sets captions, places and tab order, then
 * gathers pointers to the controls in one list. labelled() handles the nine caption-and-box pairs
 * of the upper rows, while the bottom line is placed piece by piece because its widths differ.
 */
#include "screen/login_form.h"

namespace vc {
namespace {

// The box starts 60 units after its 2400-wide caption: with left 240 the caption ends at 2640 and
// the box begins at 2700.
void labelled(Label& label, std::string caption, TextBox& box, int tabIndex, int left, int top, int boxWidth) {
  label.caption = std::move(caption);
  label.place = {left, top, 2400, 300};
  box.place = {left + 2460, top, boxWidth, 360};
  box.tabStop = true;
  box.tabIndex = tabIndex;
}

}  // namespace

LoginForm::LoginForm() {
  lblHeading.caption = "COMPLETE THE FOLLOWING INFORMATION TO LOGIN TO VCWINLOG";
  lblHeading.place = {240, 120, 9600, 360};
  // Two columns, the e-mail box across the width, the report, year, offset and button below.
  labelled(lblCallsignLogin, "Enter your Callsign:", txtCallsignLogin, 0, 240, 720, 2200);
  labelled(lblChapNoLogin, "Enter your Chapter No.:", txtChapNoLogin, 1, 240, 1200, 2200);
  labelled(lblAddrLogin, "Enter your  Address:", txtAddrLogin, 4, 240, 1680, 2200);
  labelled(lblStateLogin, "Enter your State:", txtStateLogin, 6, 240, 2160, 2200);
  // Tab order crosses between the columns instead of running down them: 0 and 1 are on the left, 2
  // and 3 on the right, then 4 to 7 alternate left and right.
  labelled(lblNameLogin, "Enter your name:", txtNameLogin, 2, 5160, 720, 2200);
  labelled(lblChapNamLogIn, "Enter your Chapter Name:", txtChapNamLogIn, 3, 5160, 1200, 2200);
  labelled(lblCityLogin, "Enter your City:", txtCityLogin, 5, 5160, 1680, 2200);
  labelled(lblZipLogin, "Enter your ZipCode:", txtZipLogin, 7, 5160, 2160, 2200);
  // The width brings the right edge to 2700 + 7120 = 9820, level with the right column's boxes at
  // 7620 + 2200.
  labelled(lblEmail, "Enter your email address", txtEmail, 8, 240, 2640, 7120);
  // The bottom line's two long captions take two lines beside their boxes.
  lblReportLogIn.caption = "Enter  Report you Send:";
  lblReportLogIn.place = {240, 3150, 1900, 540};
  txtReportLogIn.place = {2160, 3240, 800, 360};
  lblConYrLogin.caption = "Enter the Contest Year:";
  lblConYrLogin.place = {3120, 3150, 1900, 540};
  txtConYrLogin.place = {5040, 3240, 900, 360};
  lblUTC.caption = "Enter UTC ";
  lblUTC.place = {6120, 3240, 900, 300};
  txtUTC.place = {7080, 3240, 600, 360};
  // Continues after the e-mail box's 8: the three boxes get 9, 10 and 11, which leaves 12 for the
  // button.
  int tabIndex = 9;
  for (TextBox* box : {&txtReportLogIn, &txtConYrLogin, &txtUTC}) {
    box->tabStop = true;
    box->tabIndex = tabIndex++;
  }
  cmdLoginData.place = {7920, 3180, 1800, 480};
  cmdLoginData.tabStop = true;
  cmdLoginData.tabIndex = tabIndex;

  // Boxes and button are listed in tab order; a control left out here cannot be reached through
  // controls().
  controls_ = {&lblHeading,     &lblCallsignLogin, &txtCallsignLogin, &lblChapNoLogin, &txtChapNoLogin,
               &lblNameLogin,   &txtNameLogin,     &lblChapNamLogIn,  &txtChapNamLogIn, &lblAddrLogin,
               &txtAddrLogin,   &lblCityLogin,     &txtCityLogin,     &lblStateLogin,  &txtStateLogin,
               &lblZipLogin,    &txtZipLogin,      &lblEmail,         &txtEmail,       &lblReportLogIn,
               &txtReportLogIn, &lblConYrLogin,    &txtConYrLogin,    &lblUTC,         &txtUTC,
               &cmdLoginData};
}

}  // namespace vc

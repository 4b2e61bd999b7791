/*
 * Holds the login window as data: each control is a member built with its name, and the
 * constructor fills in the layout and the pointer list that controls() returns.
 */
#pragma once
// The login window `frmVCLogIn`: the station's own details, entered on first use.

#include "screen/controls.h"

namespace vc {

struct LoginForm {
  LoginForm();
  // A copied controls_ would still point at the members of the original form, so copying is ruled
  // out.
  LoginForm(const LoginForm&) = delete;
  LoginForm& operator=(const LoginForm&) = delete;

  std::string title = "LogIn";
  bool visible = false;

  Label lblHeading{"lblHeading"};
  Label lblCallsignLogin{"lblCallsignLogin"}, lblChapNoLogin{"lblChapNoLogin"}, lblNameLogin{"lblNameLogin"},
      lblChapNamLogIn{"lblChapNamLogIn"}, lblAddrLogin{"lblAddrLogin"}, lblCityLogin{"lblCityLogin"},
      lblStateLogin{"lblStateLogin"}, lblZipLogin{"lblZipLogin"}, lblEmail{"lblEmail"},
      lblReportLogIn{"lblReportLogIn"}, lblConYrLogin{"lblConYrLogin"}, lblUTC{"lblUTC"};
  TextBox txtCallsignLogin{"txtCallsignLogin"}, txtChapNoLogin{"txtChapNoLogin"}, txtNameLogin{"txtNameLogin"},
      txtChapNamLogIn{"txtChapNamLogIn"}, txtAddrLogin{"txtAddrLogin"}, txtCityLogin{"txtCityLogin"},
      txtStateLogin{"txtStateLogin"}, txtZipLogin{"txtZipLogin"}, txtEmail{"txtEmail"},
      txtReportLogIn{"txtReportLogIn"}, txtConYrLogin{"txtConYrLogin"}, txtUTC{"txtUTC"};
  Control cmdLoginData{"cmdLoginData"};
  std::string cmdLoginDataCaption = "Submit Data";

  // Null until some control is given the focus; the pointer owns nothing.
  Control* focus = nullptr;

  const std::vector<Control*>& controls() const { return controls_; }

 private:
  // Points at the members above, so the entries stay valid as long as the form itself.
  std::vector<Control*> controls_;
};

}  // namespace vc

#pragma once
// The window that corrects one logged contact: the contact's ten values in the entry row's
// order, and the buttons that save the correction, remove the contact or leave it as it was.

#include <string>
#include <utility>
#include <vector>

#include "screen/controls.h"

namespace vc {

struct ContactEditForm {
  ContactEditForm();
  ContactEditForm(const ContactEditForm&) = delete;
  ContactEditForm& operator=(const ContactEditForm&) = delete;

  std::string title = "Edit Contact";
  bool visible = false;

  Label lblEditCallsign{"lblEditCallsign"}, lblEditRptSent{"lblEditRptSent"}, lblEditRptRcv{"lblEditRptRcv"},
      lblEditChapter{"lblEditChapter"}, lblEditName{"lblEditName"}, lblEditBand{"lblEditBand"},
      lblEditMode{"lblEditMode"}, lblEditDate{"lblEditDate"}, lblEditTime{"lblEditTime"},
      lblEditComment{"lblEditComment"};
  TextBox txtEditCallsign{"txtEditCallsign"}, txtEditRptSent{"txtEditRptSent"}, txtEditRptRcv{"txtEditRptRcv"},
      txtEditChapter{"txtEditChapter"}, txtEditName{"txtEditName"};
  ComboBox cboEditBand{"cboEditBand"}, cboEditMode{"cboEditMode"};
  TextBox txtEditDate{"txtEditDate"}, txtEditTime{"txtEditTime"}, txtEditComment{"txtEditComment"};
  Control cmdEditSave{"cmdEditSave"}, cmdEditDelete{"cmdEditDelete"}, cmdEditCancel{"cmdEditCancel"};
  // Which of the log's contacts is shown ("contact 2 of 5"); Page Up and Page Down step through them.
  Label lblEditPosition{"lblEditPosition"};

  // Each button with its caption; "&" marks the access key.
  std::vector<std::pair<Control*, std::string>> buttons() {
    return {{&cmdEditSave, "&Save"}, {&cmdEditDelete, "&Delete Contact"}, {&cmdEditCancel, "Cancel"}};
  }

  Control* focus = nullptr;

  // The contact being corrected: its line in the log, and the log as it was read when the
  // window was opened. A log that differs from it on saving has been changed by someone else.
  int lineNumber = 0;
  std::string logAsRead;

  const std::vector<Control*>& controls() const { return controls_; }

 private:
  std::vector<Control*> controls_;
};

}  // namespace vc

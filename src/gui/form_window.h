#pragma once
// A window of its own holding one model form at a fixed scale on the program's blue: the login
// window and the contact edit window.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/form_view.h"

namespace vc::gui {

struct FormWindow {
  std::unique_ptr<QWidget> window;
  std::unique_ptr<FormView> view;
};

// The window, titled `title` (Windows-1252), `widthTwips` by `heightTwips` at a twelfth of a
// pixel a twip, with a widget for each control.
FormWindow buildFormWindow(Session& session, std::function<void()> changed, const std::string& title,
                           const std::vector<Control*>& controls, int widthTwips, int heightTwips);

}  // namespace vc::gui

/*
 * Builds a top-level window of fixed size that is itself the canvas of a FormView, and hands both
 * to the caller without showing the window.
 */
#include "gui/form_window.h"

#include "gui/cp1252.h"

namespace vc::gui {

FormWindow buildFormWindow(Session& session, std::function<void()> changed, const std::string& title,
                           const std::vector<Control*>& controls, int widthTwips, int heightTwips) {
  constexpr double kPixelsPerTwip = 1.0 / 12.0;
  FormWindow built;
  built.window = std::make_unique<QWidget>();
  built.window->setWindowTitle(fromCp1252(title));
  // The size must be set before bind, whose layout scales by the canvas: 10000 twips become 833
  // pixels.
  built.window->setFixedSize(static_cast<int>(widthTwips * kPixelsPerTwip),
                             static_cast<int>(heightTwips * kPixelsPerTwip));
  QPalette blue = built.window->palette();
  blue.setColor(QPalette::Window, QColor(0, 0, 160));
  built.window->setPalette(blue);
  built.window->setAutoFillBackground(true);
  built.view = std::make_unique<FormView>(built.window.get(), session, std::move(changed));
  built.view->bind(controls, widthTwips, heightTwips);
  return built;
}

}  // namespace vc::gui

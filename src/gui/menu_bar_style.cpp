/*
 * Draws through the proxied style, handing a selected menu bar entry on as a copy with the sunken
 * state added, because the option itself is const and belongs to the caller.
 */
#include "gui/menu_bar_style.h"

#include <QStyleOptionMenuItem>

namespace vc::gui {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (element == CE_MenuBarItem && (option->state & State_Selected)) {
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
      QStyleOptionMenuItem walkedTo = *item;
      walkedTo.state |= State_Sunken;
      QProxyStyle::drawControl(element, &walkedTo, painter, widget);
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace vc::gui

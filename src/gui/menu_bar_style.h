#pragma once
// The menu bar's style: the entry the keyboard has walked to is drawn in the highlight colour, as
// the entry of an open menu is. The Fusion style marks a bar entry only while its menu is open, so
// after Alt alone, or on an entry without a menu ("&Clear", "E&Xit"), nothing showed where the
// operator was.

#include <QProxyStyle>

namespace vc::gui {

class MenuBarStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace vc::gui

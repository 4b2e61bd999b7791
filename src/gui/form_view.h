#pragma once
// Binds the controls of one model window to Qt widgets on a canvas, places them by their
// twips scaled to the canvas, and mirrors every property the model changed.

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screen/controls.h"

namespace vc {
class Session;
}

namespace vc::gui {

class FormView {
 public:
  // `changed` is called after the view has handed an operator's edit to the session.
  FormView(QWidget* canvas, Session& session, std::function<void()> changed);

  // Creates one widget per control; controls without a placement are created unplaced, for the
  // caller to put into a layout of its own.
  void bind(const std::vector<Control*>& controls, int designWidthTwips, int designHeightTwips);

  // Mirrors the model onto the widgets.
  void sync();
  // Places every widget by its twips, scaled to the canvas, and scales the font with them.
  void layout();
  // The pixel size of the font the widgets are drawn with.
  int fontPixels() const { return fontPixels_; }
  // Below this the font stays put, however small the window.
  static constexpr int kSmallestFontPixels = 8;

  QWidget* widgetOf(const Control* control) const;
  Control* controlOf(const QWidget* widget) const;

 private:
  struct Binding {
    Control* control = nullptr;
    QWidget* widget = nullptr;
    std::string shownText;  // the model text last put on screen
    std::vector<std::string> shownItems;
    int appliedSelection = -1;  // the model's selection request last applied
    Placement shownPlace{-2, -2, -2, -2};
    bool coloured = false;
    Colour shownFore, shownBack;
  };

  QWidget* createWidget(Control& control);
  void syncOne(Binding& binding);
  void setColours(Binding& binding, const Colour& fore, const Colour& back);
  void scaleFonts(double pixelsPerTwip);

  QWidget* canvas_;
  Session& session_;
  std::function<void()> changed_;
  std::vector<Binding> bindings_;
  std::map<const QWidget*, Control*> controlsByWidget_;
  int designWidth_ = 1, designHeight_ = 1;
  bool placementsChanged_ = false;
  int fontPixels_ = 0;
};

// The Qt colour of a model colour.
QColor toQColor(const Colour& colour);

}  // namespace vc::gui

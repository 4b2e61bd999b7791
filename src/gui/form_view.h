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
  // Places every widget by its twips, scaled to the canvas.
  void layout();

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

  QWidget* canvas_;
  Session& session_;
  std::function<void()> changed_;
  std::vector<Binding> bindings_;
  std::map<const QWidget*, Control*> controlsByWidget_;
  int designWidth_ = 1, designHeight_ = 1;
  bool placementsChanged_ = false;
};

// The Qt colour of a model colour.
QColor toQColor(const Colour& colour);

}  // namespace vc::gui

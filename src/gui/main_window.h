#pragma once
// The maximised main window: the entry row and every other control of the model's main form on
// its navy canvas, the tallies grid, and the menu bar with its shortcuts. Rebuilt whole when the
// session reloads the window.

#include <QMainWindow>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "gui/form_view.h"

namespace vc {
class Session;
struct MenuEntry;
}

namespace vc::gui {

class MainWindow : public QObject {
 public:
  // `changed` is called after a menu command or an edit has reached the session. `timingNote`
  // is the tooltip of the function-key hints.
  MainWindow(Session& session, std::string timingNote, std::function<void()> changed);
  ~MainWindow() override;

  // Builds the window afresh from the model; the old one goes once its handlers have returned.
  void build();
  // Mirrors the model: controls, menu entries, title and whether the window is shown.
  void sync();

  QMainWindow* window() const { return window_.get(); }
  FormView* view() const { return view_.get(); }
  // Whether key + modifiers is the shortcut of a menu entry.
  bool isShortcut(int keyWithModifiers) const { return shortcutKeys_.count(keyWithModifiers) > 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildCounterGrid();
  void buildMenus();
  void addMenuEntries(class QMenu* menu, const MenuEntry& entry);
  void syncMenus();

  Session& session_;
  std::string timingNote_;
  std::function<void()> changed_;
  std::unique_ptr<QMainWindow> window_;
  QWidget* canvas_ = nullptr;
  std::unique_ptr<FormView> view_;
  std::map<std::string, class QAction*> actions_;
  std::set<int> shortcutKeys_;  // key + modifiers of every menu shortcut
};

}  // namespace vc::gui

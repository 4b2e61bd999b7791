#pragma once
// The Qt view of the running program: the maximised main window and the login window, the
// menu bar, one QTimer per model timer, and the key preview that hands every key to the
// session before the focused control sees it. After each event it mirrors the model.

#include <QMainWindow>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "gui/chapters_needed_view.h"
#include "gui/form_view.h"
#include "gui/rate_graph_view.h"

namespace vc {
class Session;
struct MenuEntry;
}

namespace vc::gui {

class AppView : public QObject {
 public:
  // `timingNote` says how exactly the Morse is timed here (the keyer thread's priority); the
  // hint boxes of the function-key messages show it as their tooltip.
  explicit AppView(Session& session, std::string timingNote = {});
  ~AppView() override;

  // Builds the windows for the session's current main window and shows what the model shows.
  void open();
  // Mirrors the whole model; ends the application when the session asked to end. While a
  // message box is up it only mirrors: the window is neither rebuilt nor closed under it.
  void sync();
  // Mirrors the model before a message box or input box opens, so the screen behind it shows
  // the moment it was opened; returns the window the box belongs to.
  QWidget* prepareForBox();

  QMainWindow* mainWindow() const { return main_.get(); }
  QWidget* loginWindow() const { return login_.get(); }
  QWidget* contactEditWindow() const { return contactEdit_.get(); }
  // The window dialogs belong to.
  QWidget* activeWindow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMainWindow();
  void buildLoginWindow();
  void buildContactEditWindow();
  void buildAidWindows();
  // Which of the program's windows a widget belongs to.
  enum class Window { None, Main, Login, ContactEdit };
  Window windowOf(QObject* object) const;
  FormView* viewOf(Window window) const;
  bool openLineOfView(QObject* watched, class QMouseEvent* event);
  void buildMenus();
  void addMenuEntries(class QMenu* menu, const MenuEntry& entry);
  void buildCounterGrid();
  void syncMenus();
  void syncTimers();
  void syncFocus();
  void syncWindows();
  bool handleKey(QObject* receiver, class QKeyEvent* event);
  bool handleContactEditKey(QWidget* widget, class QKeyEvent* event);
  bool typeKey(QWidget* widget, Control* control, class QKeyEvent* event);
  bool handleKeyRelease(Control* control, bool inLogin, class QKeyEvent* event);
  bool handleMenuKey(QObject* watched, class QKeyEvent* event);
  bool isOurs(QObject* object) const;

  Session& session_;
  std::string timingNote_;
  std::unique_ptr<QMainWindow> main_;
  std::unique_ptr<QWidget> login_;
  QWidget* mainCanvas_ = nullptr;
  std::unique_ptr<FormView> mainView_;
  std::unique_ptr<FormView> loginView_;
  std::unique_ptr<QWidget> contactEdit_;
  std::unique_ptr<FormView> contactEditView_;
  std::unique_ptr<RateGraphView> rateGraph_;
  std::unique_ptr<ChaptersNeededView> chaptersNeeded_;
  std::map<std::string, class QAction*> actions_;
  std::map<std::string, std::unique_ptr<QTimer>> timers_;
  std::set<int> shortcutKeys_;  // key + modifiers of every menu shortcut
  // The keys whose press reached the key preview, and whether each was pressed alone (no Ctrl,
  // Shift or Alt); a key whose press was a menu shortcut is not here.
  std::map<int, bool> pressed_;
  bool walkingMenus_ = false;  // the operator has moved through the menus with the keyboard
  int builtGeneration_ = -1;
  bool syncing_ = false;
  bool ended_ = false;
};

}  // namespace vc::gui

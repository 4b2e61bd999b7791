#pragma once
// The Qt view of the running program: the program's windows (main, login, contact edit), one
// QTimer per model timer, and the key preview that hands every key to the session before the
// focused control sees it. After each event it mirrors the model.

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "gui/contact_edit_window.h"
#include "gui/login_window.h"
#include "gui/main_window.h"
#include "gui/chapters_needed_view.h"
#include "gui/rate_graph_view.h"

namespace vc {
class Session;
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

  QMainWindow* mainWindow() const { return main_.window(); }
  QWidget* loginWindow() const { return login_.window(); }
  QWidget* contactEditWindow() const { return contactEdit_.window(); }
  // The window dialogs belong to.
  QWidget* activeWindow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildAidWindows();
  // Which of the program's windows a widget belongs to.
  enum class Window { None, Main, Login, ContactEdit };
  Window windowOf(QObject* object) const;
  FormView* viewOf(Window window) const;
  bool openLineOfView(QObject* watched, class QMouseEvent* event);
  void rebuildMainWindow();
  void syncAidWindows();
  void syncTimers();
  void syncFocus();
  bool handleKey(QObject* receiver, class QKeyEvent* event);
  bool handleKeyRelease(Control* control, Window window, class QKeyEvent* event);
  bool handleMenuKey(QObject* watched, class QKeyEvent* event);
  // Sends a key to the menu bar; returns whether the bar used it.
  bool handToMenuBar(class QMenuBar* bar, class QKeyEvent* event);
  bool isOurs(QObject* object) const;

  Session& session_;
  MainWindow main_;
  LoginWindow login_;
  ContactEditWindow contactEdit_;
  std::unique_ptr<RateGraphView> rateGraph_;
  std::unique_ptr<ChaptersNeededView> chaptersNeeded_;
  std::map<std::string, std::unique_ptr<QTimer>> timers_;
  // A key whose press reached the key preview: in which window, and whether it was pressed
  // alone (no Ctrl, Shift or Alt). A key whose press was a menu shortcut is not here.
  struct Press {
    Window window = Window::None;
    bool alone = false;
  };
  std::map<int, Press> pressed_;
  bool walkingMenus_ = false;  // the operator has moved through the menus with the keyboard
  bool handingToMenuBar_ = false;
  int builtGeneration_ = -1;
  bool syncing_ = false;
  bool ended_ = false;
};

}  // namespace vc::gui

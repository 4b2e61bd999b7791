#pragma once
// Runs the program's real windows as an operator meets them: real key events go to whatever
// has the keyboard (an open menu, else the focused widget), message boxes and input boxes are
// the program's own dialogs and are answered through their buttons and keys, and what was
// logged is read from the data files afterwards. Nothing here reaches into the model.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "radio/hamlib_radio.h"
#include "support/fixed_clock.h"
#include "support/temp_folder.h"
#include "support/test_keying.h"

class QLineEdit;

namespace vc {
class Session;
namespace gui {
class AppView;
class QtOperator;
class RadioDialog;
class RadioLink;
}  // namespace gui
}  // namespace vc

namespace vc::test {

// A dialog as the operator saw it.
struct SeenBox {
  QString title;
  QString text;
  bool question = false;  // Yes and No
  bool input = false;     // an input box; `text` is its prompt
  bool wrapped = false;   // a line of the text was broken to fit the box
  bool cutOff = false;    // the text reaches past the box's edge
};

// How the operator deals with the next dialog. `whileOpen` runs first, with the box on screen.
struct BoxAnswer {
  enum class Action { Ok, Yes, No, Type, Cancel };
  Action action = Action::Ok;
  QString typed;
  std::function<void(const SeenBox&)> whileOpen;
};

class WindowScenario {
 public:
  // Assembles the program over `folder` as its main() does. Its Morse goes through
  // `otherKeying` when given (a real serial port, a keyer of another priority), else through
  // `keying` below.
  explicit WindowScenario(const TempFolder& folder, Keying* otherKeying = nullptr);
  ~WindowScenario();
  WindowScenario(const WindowScenario&) = delete;
  WindowScenario& operator=(const WindowScenario&) = delete;

  // Loads the program: the start-up runs, then its windows come up.
  void start();
  // The radio for this run, as --radio-model and --radio-port give it; before start().
  void useRadio(const RadioSettings& settings, PollIntervals intervals = {});
  // The radio line as the operator reads it.
  QString radioLine() const;

  // --- Keys, each pressed and released, to whatever has the keyboard ---
  void type(const QString& text);
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void tab() { key(Qt::Key_Tab); }
  void typeAndTab(const QString& text);
  // Alt pressed and released alone: the menu bar takes the keyboard.
  void altAlone();
  // Clicks through the menu bar with the mouse: the menu of `path[0]`, then its entries.
  void clickMenu(const QStringList& path);

  // --- Dialogs, answered in the order they come up ---
  void answer(BoxAnswer answer) { answers_.push_back(std::move(answer)); }
  void answerOk(std::function<void(const SeenBox&)> whileOpen = {});
  void answerYes() { answer({BoxAnswer::Action::Yes, {}, {}}); }
  void answerNo() { answer({BoxAnswer::Action::No, {}, {}}); }
  void answerTyping(const QString& text) { answer({BoxAnswer::Action::Type, text, {}}); }
  // Every dialog that comes up with no answer queued is answered as `chooser` says.
  void answerEveryBox(std::function<BoxAnswer(const SeenBox&)> chooser) { chooser_ = std::move(chooser); }
  const std::vector<SeenBox>& boxes() const { return boxes_; }
  // Dialogs that came up with no answer left; each was dismissed with Esc.
  const std::vector<SeenBox>& unexpected() const { return unexpected_; }
  int pendingAnswers() const { return static_cast<int>(answers_.size()); }

  // --- What is on screen ---
  QMainWindow* mainWindow() const;
  QWidget* loginWindow() const;
  QWidget* focused() const;
  QLineEdit* field(const char* name) const;
  // The widget of this name in the main window, the login window or another of the program's
  // windows, or such a window itself.
  QWidget* widget(const char* name) const;
  // The widget that receives the next key.
  QWidget* keyboardTarget() const;
  // Lets timers run for `ms` milliseconds.
  void wait(int ms);

  FixedClock clock;
  TestKeying keying;

 private:
  void settle() const;
  void onPoll();
  void handle(QWidget* dialog);

  const TempFolder& folder_;
  std::unique_ptr<gui::QtOperator> operator_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<gui::AppView> view_;
  std::unique_ptr<gui::RadioDialog> radioDialog_;
  std::unique_ptr<gui::RadioLink> radioLink_;
  QTimer poll_;
  bool handling_ = false;
  std::deque<BoxAnswer> answers_;
  std::function<BoxAnswer(const SeenBox&)> chooser_;
  std::vector<SeenBox> boxes_;
  std::vector<SeenBox> unexpected_;
};


}  // namespace vc::test

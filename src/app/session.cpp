/*
 * Routes what the view reports to the handlers and settles what they leave behind. Most events
 * look up a handler by name and pass it to run(), which calls it, then settles focus moves and a
 * requested reload, then the row recheck and the radio's display. Radio reports queue up while a
 * handler runs and are followed once none does. A reload replaces the main form, so a Context is
 * built for each call and must not be kept. After an end request the settling steps are skipped.
 */
#include "app/session.h"

#include "app/contact_edit_window.h"
#include "app/registry.h"
#include "app/startup.h"
#include "entry/row_recheck.h"
#include "morse/keying.h"
#include "morse/keying_note.h"

namespace vc {
namespace {

// The login window's check refuses the same three characters when the details are submitted.
bool storable(char c) { return c != '"' && c != '\r' && c != '\n'; }

// Counts a handler as running for as long as it runs.
class Handling {
 public:
  // A count and not a flag, because a handler can start while another waits in a message box; the
  // destructor lowers it on every way out of the scope.
  explicit Handling(int& count) : count_(count) { ++count_; }
  ~Handling() { --count_; }
  Handling(const Handling&) = delete;
  Handling& operator=(const Handling&) = delete;

 private:
  int& count_;
};

}  // namespace

// The handler table refers to radioFollower_, which works because that member is declared before
// handlers_: it is constructed earlier and destroyed later.
Session::Session(DataFolder folder, Operator& op, Clock& clock, Keying& keying)
    : folder_(std::move(folder)),
      op_(op),
      keying_(keying),
      form_(std::make_unique<MainForm>()),
      handlers_(buildHandlers(clock, keying, radioFollower_)) {}

Session::~Session() = default;

Context Session::context() { return Context{*form_, login_, folder_, op_, *this, contactEdit_}; }

void Session::start() {
  {
    Handling running(handling_);
    Context ctx = context();
    runStartUp(ctx, keying_);
    afterEvent();
  }
  // Set only after start-up, so a radio attached during it is not connected by attachRadio but by
  // the line below.
  started_ = true;
  if (!endRequested_) run([this](Context& ctx) { radioFollower_.connect(ctx); });
}

void Session::attachRadio(Radio& radio, RadioChooser& chooser, std::optional<RadioSettings> forThisRun) {
  radioFollower_.attach(radio, chooser, std::move(forThisRun), keying_);
  if (started_ && !endRequested_) run([this](Context& ctx) { radioFollower_.connect(ctx); });
}

void Session::radioReport(const RadioReport& report) {
  radioReports_.push_back(report);
  followRadio();
}

void Session::followRadio() {
  while (handling_ == 0 && !endRequested_ && !radioReports_.empty()) {
    // The report leaves the queue before run(), because run() ends by calling followRadio() again
    // and would otherwise follow the same report twice. With three queued, the nested calls take
    // the second and third, and this loop then finds the queue empty.
    RadioReport report = std::move(radioReports_.front());
    radioReports_.pop_front();
    run([this, &report](Context& ctx) { radioFollower_.follow(ctx, report); });
  }
}

void Session::run(const Handler& handler) {
  {
    Handling running(handling_);
    Context ctx = context();
    handler(ctx);
    // This may replace the main form, so the lines after it use form_ and not the ctx made above.
    afterEvent();
    if (!endRequested_) {
      settleRowRecheck(*form_);
      radioFollower_.refresh(*form_);
    }
  }
  // Called after the inner scope has closed, since the count must be back at zero before waiting
  // reports can be followed.
  followRadio();
}

bool Session::recheckRowFirst() {
  if (!rowRecheckDue(*form_)) return true;
  run([this](Context& ctx) {
    recheckRow(ctx);
    radioFollower_.rowRechecked(ctx.form);
  });
  return !endRequested_ && !form_->txtCallsign.text.empty();
}

void Session::afterEvent() {
  if (endRequested_) return;
  settleFocus(*form_, *this);
  // A loop, because start-up can itself ask for another reload; clearing the flag before start-up
  // keeps such a request.
  while (reloadRequested_ && !endRequested_) {
    reloadRequested_ = false;
    form_ = std::make_unique<MainForm>();
    // Tells the view that the form and its controls are new objects, so pointers into the old one
    // no longer hold.
    ++generation_;
    Context ctx = context();
    runStartUp(ctx, keying_);
    radioFollower_.windowReloaded(ctx);
    aids_.windowReloaded();
    settleFocus(*form_, *this);
  }
  aids_.followFiles(folder_);
  showAids();
  showKeyingNote(*form_, keying_);
}

void Session::keyDown(Key key) {
  if (key == Key::Insert && !recheckRowFirst()) return;
  if (auto it = handlers_.windowKeyDown.find(key); it != handlers_.windowKeyDown.end()) run(it->second);
}

void Session::keyUp(Key key) {
  if (auto it = handlers_.windowKeyUp.find(key); it != handlers_.windowKeyUp.end()) run(it->second);
}

std::optional<char> Session::keyPress(Control& box, char typed) {
  auto* text = dynamic_cast<TextBox*>(&box);
  // Refused before the lookup, so no key handler sees a double quote typed into a writable text
  // box.
  if (text && !text->readOnly && typed == '"') {
    op_.beep();
    return std::nullopt;
  }
  auto it = handlers_.keyPress.find(box.name);
  if (it == handlers_.keyPress.end()) return typed;
  std::optional<char> result;
  run([&](Context& ctx) { result = it->second(ctx, typed); });
  return result;
}

bool Session::keyDownIn(Control& box, Key key) {
  auto it = handlers_.keyDownIn.find(box.name);
  if (it == handlers_.keyDownIn.end()) return false;
  bool used = false;
  run([&](Context& ctx) { used = it->second(ctx, key); });
  return used;
}

void Session::textEdited(TextBox& box, const std::string& text) {
  box.text.clear();
  for (char c : text)
    if (storable(c)) box.text += c;
  // Unstorable characters are dropped before the cut, so they don't use up the limit: with
  // maxLength 3, A"BCD becomes ABCD and then ABC. A maxLength of 0 means no limit.
  if (box.maxLength > 0 && box.text.size() > static_cast<std::size_t>(box.maxLength)) box.text.resize(box.maxLength);
  // The partial check follows every key typed into the callsign.
  if (&box == &form_->txtCallsign) showAids();
}

void Session::showAids() {
  Context ctx = context();
  aids_.show(ctx);
}

void Session::keyReleasedIn(Control& box) {
  if (auto it = handlers_.keyUpIn.find(box.name); it != handlers_.keyUpIn.end()) run(it->second);
}

void Session::comboChosen(ComboBox& box, int index) {
  run([&](Context&) {
    // An index outside the list leaves the choice as it was.
    if (index >= 0 && index < static_cast<int>(box.items.size())) box.index = index;
  });
}

void Session::command(const std::string& menuEntryName) {
  const MenuEntry* entry = form_->menu.find(menuEntryName);
  // Only an entry found in the menu can be disabled; a command name the menu doesn't hold goes
  // straight to its handler.
  if (entry && !entry->enabled) return;
  if (auto it = handlers_.commands.find(menuEntryName); it != handlers_.commands.end()) run(it->second);
}

void Session::tick(const std::string& timerName) {
  if (auto it = handlers_.ticks.find(timerName); it != handlers_.ticks.end()) run(it->second);
}

void Session::tickUnderOpenBox(const std::string& timerName) {
  if (auto it = handlers_.ticks.find(timerName); it != handlers_.ticks.end()) {
    Context ctx = context();
    // Called without run(), whose settling could replace the form that the waiting handler still
    // refers to.
    it->second(ctx);
  }
}

void Session::tab(bool backwards) {
  if (!recheckRowFirst()) return;
  Control* next = nextTabStop(form_->controls(), form_->focus, backwards);
  if (!next) return;
  auto* box = dynamic_cast<TextBox*>(next);
  // The count shows whether the field's own entry handler selects something: if it is unchanged
  // after the move, nothing was selected and the whole text is selected below.
  const int selectionsBefore = box ? box->selectionRequests : 0;
  focusRequested(*next);
  // Back into a field with Shift+Tab, its text is selected, so what is typed replaces it, as
  // when Tab entered it with its default selected; a field that selected something itself on
  // entry keeps that.
  if (backwards && box && form_->focus == box && box->selectionRequests == selectionsBefore) box->selectAll();
}

void Session::focusRequested(Control& control) {
  run([&](Context&) { moveFocus(*form_, control, *this); });
}

void Session::loginTab(bool backwards) {
  if (Control* next = nextTabStop(login_.controls(), login_.focus, backwards)) loginFocusRequested(*next);
}

void Session::loginFocusRequested(Control& control) { moveWindowFocus(login_.focus, control); }

void Session::contactEditTab(bool backwards) {
  if (Control* next = nextTabStop(contactEdit_.controls(), contactEdit_.focus, backwards))
    contactEditFocusRequested(*next);
}

void Session::contactEditFocusRequested(Control& control) { moveWindowFocus(contactEdit_.focus, control); }

void Session::moveWindowFocus(Control*& focus, Control& target) {
  if (focus == &target) return;
  run([&](Context&) {
    // The old control's handler runs while focus still names it, the new one's after focus has
    // changed.
    if (focus) lostFocus(*focus);
    focus = &target;
    gotFocus(target);
  });
}

void Session::lineDoubleClicked(TextBox& view, int row) {
  run([&](Context& ctx) { openContactEditAt(ctx, view, row); });
}

void Session::gotFocus(Control& control) {
  if (auto it = handlers_.gotFocus.find(control.name); it != handlers_.gotFocus.end()) {
    // Called directly and not through run(), because focus moves are also settled inside
    // afterEvent(), which run() would enter again.
    Context ctx = context();
    it->second(ctx);
  }
}

void Session::lostFocus(Control& control) {
  if (auto it = handlers_.lostFocus.find(control.name); it != handlers_.lostFocus.end()) {
    Context ctx = context();
    it->second(ctx);
  }
}

void Session::sendKey(Key key) { keyDown(key); }

// A message going out stops after its current character, so the program ends without delay.
void Session::endProgram() {
  // Only a request: the handler now running still finishes.
  endRequested_ = true;
  keying_.sender.stop();
}

// The reload waits for afterEvent(), since the handler asking for it still holds the present form.
void Session::reloadMainWindow() { reloadRequested_ = true; }

}  // namespace vc

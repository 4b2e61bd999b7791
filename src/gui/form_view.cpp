/*
 * Shows a set of model controls as Qt widgets and carries the operator's edits back to the
 * session. Each control is paired with its widget in a Binding, which also remembers what was last
 * shown, so that a sync refills a text or a list only where it differs and leaves the cursor alone
 * otherwise. In the other direction the widgets' signal handlers call the session first and
 * changed_ after it. Sizes are kept in twips and turned into pixels by layout, which has to run
 * again when the canvas changes size. Controls are held by pointer and must outlive the view.
 */
#include "gui/form_view.h"

#include <algorithm>
#include <string_view>

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QGroupBox>

#include "app/session.h"
#include "gui/cp1252.h"

namespace vc::gui {
namespace {

// Sets the roles of entry fields (Text, Base) and of buttons (ButtonText, Button) alike, so one
// call serves line edits, text views and drop-downs.
void paint(QWidget* widget, const Colour& fore, const Colour& back) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, toQColor(fore));
  palette.setColor(QPalette::ButtonText, toQColor(fore));
  palette.setColor(QPalette::Base, toQColor(back));
  palette.setColor(QPalette::Button, toQColor(back));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Refills a drop-down or list widget when the model's entries have changed since last shown.
template <class EntryWidget>
void showEntries(EntryWidget* widget, const std::vector<std::string>& entries, std::vector<std::string>& shown) {
  // Clearing drops the widget's current entry, so the refill is skipped for equal lists, and
  // syncOne sets the current entry only after this call.
  if (shown == entries) return;
  widget->clear();
  for (const std::string& entry : entries) widget->addItem(fromCp1252(entry));
  shown = entries;
}

// An entry field shows a value without the spaces that pad it to its width in the log: the
// cursor then lands after the value, and what is typed there is kept. The model keeps the value
// as filled, so a row left as it is logs the same bytes.
std::string_view withoutPadding(std::string_view text) {
  // "599  " gives "599"; a text of spaces alone gives an empty view. The result points into the
  // caller's bytes and is valid only as long as they are.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool isFixedPitch(const Control& control) {
  if (const auto* box = dynamic_cast<const TextBox*>(&control)) return box->fixedPitch;
  if (const auto* list = dynamic_cast<const ListBox*>(&control)) return list->fixedPitch;
  return false;
}

QString multiLineText(const std::string& text) {
  return fromCp1252(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Where a place in a model's multi-line text, whose lines end with CR LF, stands in its view.
int viewPosition(const std::string& text, int at) {
  // For "A\r\nB" and place 3, the B, one line end lies before it, so the result is 2, where B
  // stands in "A\nB". Places outside the text are clamped to its ends.
  at = std::clamp(at, 0, static_cast<int>(text.size()));
  const std::string_view before(text.data(), static_cast<std::size_t>(at));
  int lineEnds = 0;
  for (std::size_t end = before.find("\r\n"); end != std::string_view::npos; end = before.find("\r\n", end + 2))
    ++lineEnds;
  return at - lineEnds;
}

}  // namespace

void FormView::setColours(Binding& b, const Colour& fore, const Colour& back) {
  // The coloured flag lets the first call through even when the wanted colours equal the defaults
  // in a new Binding.
  if (b.coloured && b.shownFore == fore && b.shownBack == back) return;
  paint(b.widget, fore, back);
  b.coloured = true;
  b.shownFore = fore;
  b.shownBack = back;
}

QColor toQColor(const Colour& colour) {
  // A default-constructed palette is the application's own, so this colour follows the desktop's
  // theme and ignores red, green and blue.
  if (colour.windowText) return QPalette().color(QPalette::WindowText);
  return QColor(colour.red, colour.green, colour.blue);
}

FormView::FormView(QWidget* canvas, Session& session, std::function<void()> changed)
    : canvas_(canvas), session_(session), changed_(std::move(changed)) {}

// Widgets are made in the order of the controls. The design size is stored first because sync may
// already call layout, which divides by it.
void FormView::bind(const std::vector<Control*>& controls, int designWidthTwips, int designHeightTwips) {
  designWidth_ = designWidthTwips;
  designHeight_ = designHeightTwips;
  for (Control* control : controls) {
    QWidget* widget = createWidget(*control);
    widget->setObjectName(QString::fromStdString(control->name));
    // Tab and click both reach tab stops, drop-downs and writable text boxes; the other widgets
    // take the focus by a click only.
    widget->setFocusPolicy(control->tabStop || dynamic_cast<ComboBox*>(control) ||
                                   (dynamic_cast<TextBox*>(control) && !static_cast<TextBox*>(control)->readOnly)
                               ? Qt::StrongFocus
                               : Qt::ClickFocus);
    Binding binding;
    binding.control = control;
    binding.widget = widget;
    bindings_.push_back(std::move(binding));
    controlsByWidget_[widget] = control;
  }
  sync();
  layout();
}

// Picks the widget by the control's dynamic type; a control that matches none of the tested types
// becomes a push button. syncOne casts the widgets back on the strength of the same mapping, so
// the two must change together.
QWidget* FormView::createWidget(Control& control) {
  if (auto* box = dynamic_cast<TextBox*>(&control)) {
    if (box->multiLine) {
      auto* edit = new QPlainTextEdit(canvas_);
      edit->setReadOnly(true);
      edit->setLineWrapMode(QPlainTextEdit::NoWrap);
      if (box->fixedPitch) edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      return edit;
    }
    auto* edit = new QLineEdit(canvas_);
    if (box->centred) edit->setAlignment(Qt::AlignCenter);
    // textEdited is emitted for the operator's edits but not for setText, so writing the model's
    // text back here or in syncOne doesn't start another round.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, box, edit](const QString& text) {
      session_.textEdited(*box, toCp1252(text));
      // Keep the cursor where the operator typed, even when the model refused a character.
      int cursor = edit->cursorPosition();
      box->selStart = cursor;
      box->selLength = 0;
      // Marking the model's text as already shown keeps the next sync from setting it again, which
      // would move the cursor to the end.
      for (Binding& b : bindings_)
        if (b.control == box) b.shownText = box->text;
      // If the operator types "12x" and the model keeps "12", the field goes back to "12" and the
      // cursor, at 3, is held to 2.
      if (toCp1252(edit->text()) != box->text) {
        edit->setText(fromCp1252(box->text));
        edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(box->text.size())));
      }
      changed_();
    });
    return edit;
  }
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    auto* widget = new QComboBox(canvas_);
    // activated comes only from the operator's choice; the setCurrentIndex in syncOne doesn't emit
    // it, so the model isn't told of its own change.
    QObject::connect(widget, &QComboBox::activated, widget, [this, combo](int index) {
      session_.comboChosen(*combo, index);
      changed_();
    });
    return widget;
  }
  if (auto* list = dynamic_cast<ListBox*>(&control)) {
    auto* widget = new QListWidget(canvas_);
    if (list->fixedPitch) widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Entries run down and wrap into a new column at the bottom; layout sets the cell size that
    // makes the number of columns come out.
    if (list->columns > 0) {
      widget->setFlow(QListView::TopToBottom);
      widget->setWrapping(true);
      widget->setResizeMode(QListView::Adjust);
    }
    return widget;
  }
  if (auto* label = dynamic_cast<Label*>(&control)) {
    auto* widget = new QLabel(canvas_);
    widget->setWordWrap(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    (void)label;
    return widget;
  }
  if (auto* frame = dynamic_cast<Frame*>(&control)) {
    auto* widget = new QGroupBox(fromCp1252(frame->caption), canvas_);
    widget->setAutoFillBackground(true);
    return widget;
  }
  auto* button = new QPushButton(canvas_);
  // The control is captured by reference and its name read at the click, so it must still exist
  // then.
  QObject::connect(button, &QPushButton::clicked, button, [this, &control] {
    session_.command(control.name);
    changed_();
  });
  return button;
}

// Moved controls only raise a flag in syncOne, so one pass over all bindings leads to at most one
// layout, however many moved.
void FormView::sync() {
  placementsChanged_ = false;
  for (Binding& binding : bindings_) syncOne(binding);
  if (placementsChanged_) layout();
}

void FormView::syncOne(Binding& b) {
  Control& control = *b.control;
  QWidget* widget = b.widget;
  // isVisibleTo asks whether the widget would show if the canvas did. isVisible would be false for
  // all of them while the window is hidden, and each sync would set them again.
  if (widget->isVisibleTo(canvas_) != control.visible) widget->setVisible(control.visible);
  if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
  if (control.place != b.shownPlace) {
    b.shownPlace = control.place;
    placementsChanged_ = true;
  }

  if (auto* box = dynamic_cast<TextBox*>(&control)) {
    setColours(b, box->fore, box->back);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setReadOnly(box->readOnly);
      // Setting the length again would reset the selection and the cursor.
      const int maxLength = box->maxLength > 0 ? box->maxLength : 32767;
      if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);
      const std::string_view shown = box->readOnly ? std::string_view(box->text) : withoutPadding(box->text);
      // Refills when the model's text changed or the field strayed from it. Spaces at the end
      // don't count in the second test, so padding in the model is no reason to reset the field.
      if (b.shownText != box->text || withoutPadding(toCp1252(edit->text())) != withoutPadding(box->text)) {
        edit->setText(fromCp1252(std::string(shown)));
        b.shownText = box->text;
      }
      // A selection or cursor move of the program is applied every time it is made.
      if (b.appliedSelection != box->selectionRequests) {
        // Clamped to the text without its padding: with "599" shown for "599  ", a start of 5
        // becomes 3 and the length 0.
        const int size = static_cast<int>(shown.size());
        const int start = std::clamp(box->selStart, 0, size);
        edit->setSelection(start, std::clamp(box->selLength, 0, size - start));
        b.appliedSelection = box->selectionRequests;
      }
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
      if (b.shownText != box->text) {
        text->setPlainText(multiLineText(box->text));
        b.shownText = box->text;
      }
      if (b.appliedSelection != box->selectionRequests) {
        // The view holds each line end as one character; the line scrolls into view.
        QTextCursor cursor(text->document());
        cursor.setPosition(viewPosition(box->text, box->selStart));
        cursor.setPosition(viewPosition(box->text, box->selStart + box->selLength), QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        b.appliedSelection = box->selectionRequests;
      }
    }
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    auto* comboWidget = static_cast<QComboBox*>(widget);
    showEntries(comboWidget, combo->items, b.shownItems);
    if (comboWidget->currentIndex() != combo->index) comboWidget->setCurrentIndex(combo->index);
    setColours(b, combo->fore, combo->back);
  } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
    auto* listWidget = static_cast<QListWidget*>(widget);
    showEntries(listWidget, list->items, b.shownItems);
    if (listWidget->currentRow() != list->selected) listWidget->setCurrentRow(list->selected);
  } else if (auto* label = dynamic_cast<Label*>(&control)) {
    auto* labelWidget = static_cast<QLabel*>(widget);
    if (labelWidget->text() != fromCp1252(label->caption)) labelWidget->setText(fromCp1252(label->caption));
  } else if (auto* frame = dynamic_cast<Frame*>(&control)) {
    static_cast<QGroupBox*>(widget)->setTitle(fromCp1252(frame->caption));
  }
}

// On a canvas 1280 pixels wide with a design of 15360 twips, sx is 1/12, and a left of 1210 twips
// lands at pixel 100, the fraction cut off. A negative left marks a control without a placement,
// which is left where it is.
void FormView::layout() {
  const double sx = static_cast<double>(canvas_->width()) / designWidth_;
  const double sy = static_cast<double>(canvas_->height()) / designHeight_;
  // The smaller scale decides, so text fits in both directions on a canvas of other proportions.
  // The fonts come first because the list cells below are measured with them.
  scaleFonts(std::min(sx, sy));
  for (Binding& b : bindings_) {
    const Placement& p = b.control->place;
    if (p.left < 0) continue;
    b.widget->setGeometry(static_cast<int>(p.left * sx), static_cast<int>(p.top * sy),
                          static_cast<int>(p.width * sx), static_cast<int>(p.height * sy));
    if (auto* list = qobject_cast<QListWidget*>(b.widget); list && static_cast<ListBox*>(b.control)->columns > 0) {
      const int columns = static_cast<ListBox*>(b.control)->columns;
      // The viewport learns its new size only later; the frame's inside is known now.
      const int inside = list->width() - 2 * list->frameWidth();
      // Each column gets an equal share of the inside, but at least 24 pixels: 600 for 5 columns
      // gives 120, while 100 for 5 would give 20 and is raised to 24.
      list->setGridSize(QSize(std::max(24, inside / columns), list->fontMetrics().height() + 2));
    }
  }
}

// The window was drawn with an 8-point font, 11 pixels at 15 twips a pixel: the font grows and
// shrinks with the window, so every caption keeps the room it was drawn with.
void FormView::scaleFonts(double pixelsPerTwip) {
  constexpr double kDesignFontTwips = 11 * 15;
  // At 1/12 pixel a twip, 165 twips make 13.75, rounded to 14; at 1/24 they make 6.875, rounded to
  // 7 and raised to the minimum of 8.
  const int pixels = std::max(kSmallestFontPixels, static_cast<int>(kDesignFontTwips * pixelsPerTwip + 0.5));
  if (pixels == fontPixels_) return;
  fontPixels_ = pixels;
  QFont font = canvas_->font();
  font.setPixelSize(pixels);
  canvas_->setFont(font);
  // A fixed-pitch view or list has a font of its own; it keeps its family and takes the size.
  for (Binding& b : bindings_) {
    if (!isFixedPitch(*b.control)) continue;
    QFont fixed = b.widget->font();
    fixed.setPixelSize(pixels);
    b.widget->setFont(fixed);
  }
}

QWidget* FormView::widgetOf(const Control* control) const {
  for (const Binding& b : bindings_)
    if (b.control == control) return b.widget;
  return nullptr;
}

// Climbs from the widget through its parents, because an event may arrive at an inner part, such
// as the viewport of a text view or list. Gives nullptr for a null widget or one outside the bound
// controls.
Control* FormView::controlOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (auto it = controlsByWidget_.find(w); it != controlsByWidget_.end()) return it->second;
  return nullptr;
}

}  // namespace vc::gui

#include "gui/qt_operator.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "gui/cp1252.h"

namespace vc::gui {
namespace {

int openDialogs = 0;

// A box without a title of its own shows none. The X11 platform puts the program's file name
// into a title left empty, so a single space stands for none.
QString titleText(const Title& title) {
  return title && !title->empty() ? fromCp1252(*title) : QStringLiteral(" ");
}

// The widest a message box makes itself, whatever its label asks for (the toolkit's own rule):
// the whole screen on a small one, else the screen less 480 pixels, at most 1000.
int widestMessageBox(const QMessageBox& box) {
  const QScreen* screen = box.screen();
  if (!screen) return 1000;
  const int width = screen->availableGeometry().width();
  return width <= 1024 ? width : std::min(width - 480, 1000);
}

// A message box wraps lines longer than about half the screen; the program's messages are laid
// out line by line, so the box is made as wide as its longest line. A line wider than the box
// can become (a paragraph of the greeting) still wraps: a label asking for more would be cut off.
void keepLinesWhole(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!label) return;
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : box.text().split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
  const int spacing = std::max(0, box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
  const int beside = margins.left() + margins.right() + box.iconPixmap().width() + 2 * spacing;
  label->setMinimumWidth(std::min(widest + metrics.averageCharWidth(), widestMessageBox(box) - beside));
}

QMessageBox::Icon boxIcon(Icon icon) {
  switch (icon) {
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The program writes CR LF between lines; a message box wants plain line feeds.
QString boxText(const std::string& text) { return fromCp1252(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

bool dialogOpen() { return openDialogs > 0; }

DialogScope::DialogScope() { ++openDialogs; }
DialogScope::~DialogScope() { --openDialogs; }

QtOperator::QtOperator(std::function<QWidget*()> prepare) : prepare_(std::move(prepare)) {}

void QtOperator::message(const std::string& text, const Title& title, Icon icon, bool systemModal) {
  QMessageBox box(boxIcon(icon), titleText(title), boxText(text), QMessageBox::Ok, prepare_());
  if (systemModal) box.setWindowModality(Qt::ApplicationModal);
  keepLinesWhole(box);
  DialogScope open;
  box.exec();
}

bool QtOperator::ask(const std::string& text, const Title& title, Icon icon, bool defaultNo) {
  QMessageBox box(boxIcon(icon), titleText(title), boxText(text), QMessageBox::Yes | QMessageBox::No, prepare_());
  keepLinesWhole(box);
  box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
  DialogScope open;
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtOperator::inputBox(const std::string& prompt, const std::string& title) {
  bool ok = false;
  QWidget* parent = prepare_();
  DialogScope open;
  QString text = QInputDialog::getText(parent, titleText(title), fromCp1252(prompt), QLineEdit::Normal, QString(), &ok);
  if (!ok) return std::nullopt;
  return toCp1252(text);
}

void QtOperator::beep() { QApplication::beep(); }

}  // namespace vc::gui

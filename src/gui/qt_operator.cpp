#include "gui/qt_operator.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "gui/cp1252.h"

namespace vc::gui {
namespace {

int openDialogs = 0;

// A box without a title of its own shows the program's name.
QString titleText(const Title& title) { return title ? fromCp1252(*title) : QStringLiteral("VCWinLog"); }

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

QtOperator::QtOperator(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

void QtOperator::message(const std::string& text, const Title& title, Icon icon, bool systemModal) {
  QMessageBox box(boxIcon(icon), titleText(title), boxText(text), QMessageBox::Ok, parent_());
  if (systemModal) box.setWindowModality(Qt::ApplicationModal);
  DialogScope open;
  box.exec();
}

bool QtOperator::ask(const std::string& text, const Title& title, Icon icon, bool defaultNo) {
  QMessageBox box(boxIcon(icon), titleText(title), boxText(text), QMessageBox::Yes | QMessageBox::No, parent_());
  box.setDefaultButton(defaultNo ? QMessageBox::No : QMessageBox::Yes);
  DialogScope open;
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtOperator::inputBox(const std::string& prompt, const std::string& title) {
  bool ok = false;
  DialogScope open;
  QString text = QInputDialog::getText(parent_(), fromCp1252(title), fromCp1252(prompt), QLineEdit::Normal, QString(), &ok);
  if (!ok) return std::nullopt;
  return toCp1252(text);
}

void QtOperator::beep() { QApplication::beep(); }

}  // namespace vc::gui

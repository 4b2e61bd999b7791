/*
 * Runs a modal dialog filled from the current radio settings and returns an edited copy, or
 * nothing when it is cancelled. Two helpers build the model and speed lists, whose entries carry
 * their numbers as item data: 0 stands for Off in one and for the radio's own speed in the other.
 * Ok closes the dialog only once the typed model text matches an entry, and the result is then
 * read back from the widgets.
 */
#include "gui/radio_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "gui/qt_operator.h"
#include "radio/hamlib_models.h"

namespace vc::gui {
namespace {

constexpr int kSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

constexpr int kOff = 0;  // the entry that uses no radio

QComboBox* modelBox(QWidget* parent, const RadioSettings& current) {
  auto* box = new QComboBox(parent);
  box->setObjectName("radioModel");
  box->setEditable(true);
  // Enter would otherwise add the typed text as an entry without a model number, which would read
  // back as 0, the number of Off.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItem(QStringLiteral("Off"), kOff);
  for (const RadioModel& model : hamlibModels())
    box->addItem(QStringLiteral("%1 (%2)").arg(QString::fromStdString(model.name)).arg(model.number), model.number);
  // The completer matches only beginnings unless told otherwise. The model number is part of the
  // entry's text, so it can be typed too.
  box->completer()->setFilterMode(Qt::MatchContains);
  box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  box->completer()->setCompletionMode(QCompleter::PopupCompletion);
  // A model in use that the list lacks gives index -1, which leaves the box empty, so Ok asks for
  // a model.
  box->setCurrentIndex(current.inUse() ? box->findData(current.model) : 0);
  return box;
}

QComboBox* speedBox(QWidget* parent, int current) {
  auto* box = new QComboBox(parent);
  box->setObjectName("radioSpeed");
  box->addItem(QStringLiteral("The radio's own"), 0);
  for (int speed : kSpeeds) box->addItem(QString::number(speed), speed);
  // A speed outside the list is added at its end so that it survives an Ok: 14400 would become
  // entry 9, after the radio's own and the eight fixed speeds.
  if (box->findData(current) < 0) box->addItem(QString::number(current), current);
  box->setCurrentIndex(box->findData(current));
  return box;
}

}  // namespace

RadioDialog::RadioDialog(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

std::optional<RadioSettings> RadioDialog::choose(const RadioSettings& current) {
  QDialog dialog(parent_());
  dialog.setWindowTitle(QStringLiteral("Radio"));
  auto* form = new QFormLayout(&dialog);
  QComboBox* model = modelBox(&dialog, current);
  auto* port = new QLineEdit(QString::fromStdString(current.port), &dialog);
  port->setObjectName("radioPort");
  port->setPlaceholderText(QStringLiteral("/dev/ttyUSB0, or localhost:4532 for rigctld"));
  QComboBox* speed = speedBox(&dialog, current.speed);
  auto* cw = new QCheckBox(QStringLiteral("Send &CW through the radio"), &dialog);
  cw->setObjectName("radioCw");
  cw->setChecked(current.cw);
  cw->setToolTip(QStringLiteral("F1-F10 go to the radio's own keyer as text, at the program's speed; "
                                "the serial key line stays up"));
  auto* noMatch = new QLabel(&dialog);
  noMatch->setObjectName("radioNoMatch");
  noMatch->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(QStringLiteral("Model"), model);
  form->addRow(noMatch);
  form->addRow(QStringLiteral("Port"), port);
  form->addRow(QStringLiteral("Speed"), speed);
  form->addRow(cw);
  form->addRow(buttons);

  // The typed text names an entry of the list: the one it spells, else the first that holds it,
  // the first of the narrowed list the operator sees.
  auto chosenModel = [model] {
    const QString typed = model->currentText().trimmed();
    if (typed.isEmpty()) return -1;
    // The whole text is tried first, since an earlier entry may merely contain it. Both searches
    // ignore case: "off" finds entry 0.
    const int exact = model->findText(typed, Qt::MatchFixedString);
    return exact >= 0 ? exact : model->findText(typed, Qt::MatchContains);
  };
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    if (chosenModel() >= 0) {
      dialog.accept();
      return;
    }
    const QString typed = model->currentText().trimmed();
    noMatch->setText(typed.isEmpty() ? QStringLiteral("Type part of a model's name, or Off.")
                                     : QStringLiteral("No model in the list holds \"%1\".").arg(typed));
    noMatch->show();
    model->setFocus();
    model->lineEdit()->selectAll();
  });
  QObject::connect(model->lineEdit(), &QLineEdit::textEdited, noMatch, &QLabel::hide);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  // Typing replaces the model shown and narrows the list at once.
  model->setFocus();
  model->lineEdit()->selectAll();
  // Declared before exec so that dialogOpen() is true throughout the dialog's event loop.
  DialogScope open;
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  RadioSettings chosen = current;
  // Looked up from the text again, because typing need not move the box's current index. The Ok
  // handler has already ruled out -1.
  const int number = model->itemData(chosenModel()).toInt();
  // Off keeps the model last used, to be chosen again as it was.
  chosen.off = number == kOff;
  if (!chosen.off) chosen.model = number;
  chosen.port = port->text().trimmed().toStdString();
  chosen.speed = speed->currentData().toInt();
  chosen.cw = cw->isChecked();
  return chosen;
}

}  // namespace vc::gui

#include "gui/key_input.h"

#include <QLineEdit>

#include "app/session.h"
#include "gui/cp1252.h"

namespace vc::gui {

Key keyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Insert:
      return Key::Insert;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    case Qt::Key_Tab:
      return Key::Tab;
    case Qt::Key_Backtab:
      return Key::BackTab;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    default:
      break;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (qtKey - Qt::Key_F1));
  return Key::Other;
}

bool withoutCtrlOrAlt(const QKeyEvent& event) {
  return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool typeIntoField(Session& session, QWidget* widget, Control* control, QKeyEvent* event,
                   const std::function<void()>& changed) {
  const Key key = keyOf(event->key());
  auto* edit = qobject_cast<QLineEdit*>(widget);
  auto* box = dynamic_cast<TextBox*>(control);
  const QString typed = event->text();
  // A letter with Alt is an access key; where no menu or button has it, it types nothing. (Ctrl
  // with Alt is AltGr on some systems, which types the characters a layout puts there.)
  const bool alt = (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
  if (edit && alt && typed.size() == 1 && typed[0].isPrint()) return true;
  if (!edit || !box || !withoutCtrlOrAlt(*event) || typed.size() != 1 || (!typed[0].isPrint() && key != Key::Enter))
    return false;
  const char byte = toCp1252(typed)[0];
  std::optional<char> inserted = session.keyPress(*box, byte);
  if (inserted && *inserted == byte && key != Key::Enter) {
    changed();
    return false;  // the line edit inserts it; its edit signal updates the model
  }
  if (inserted && key != Key::Enter) {
    edit->insert(fromCp1252(std::string(1, *inserted)));
    session.textEdited(*box, toCp1252(edit->text()));
  }
  changed();
  return true;
}

}  // namespace vc::gui

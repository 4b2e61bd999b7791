#pragma once
// How a Qt key press reaches the model: the model's name for the key, and a character typed
// into a text box, which the field's key rules let in, change or swallow.

#include <QKeyEvent>
#include <functional>

#include "screen/controls.h"
#include "screen/keys.h"

namespace vc {
class Session;
}

namespace vc::gui {

// The model's key for a Qt key; Key::Other for every key the model has no name for.
Key keyOf(int qtKey);
// Whether the key was pressed without Ctrl or Alt.
bool withoutCtrlOrAlt(const QKeyEvent& event);

// A character typed into a text box: the field's key rules decide what goes in; a key held with
// Alt types nothing. Returns whether the key is used up; false leaves it to the line edit.
// `changed` runs once the model has seen it.
bool typeIntoField(Session& session, QWidget* widget, Control* control, QKeyEvent* event,
                   const std::function<void()>& changed);

}  // namespace vc::gui

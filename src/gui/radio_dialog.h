#pragma once
// The window where the operator chooses the radio: Hamlib's model (a list to type into, which
// narrows to the models whose name holds what was typed), or "Off", the list's first entry;
// the port (a device, or host:port of a rigctld), the serial speed, and whether Morse goes
// out through the radio's own keyer.

#include <QWidget>
#include <functional>

#include "radio/radio.h"

namespace vc::gui {

class RadioDialog : public RadioChooser {
 public:
  // `parent` gives the window the dialog belongs to (may return nullptr).
  explicit RadioDialog(std::function<QWidget*()> parent);

  std::optional<RadioSettings> choose(const RadioSettings& current) override;

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace vc::gui

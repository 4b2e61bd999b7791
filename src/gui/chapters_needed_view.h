#pragma once
// The chapters-needed window: for phone, CW and digital, a caption with the count and the list
// of chapters not yet worked in that mode. Esc closes it.

#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screen/aid_windows.h"

class QLabel;
class QListWidget;

namespace vc::gui {

class ChaptersNeededView : public QWidget {
 public:
  explicit ChaptersNeededView(std::function<void(const std::string&)> command);

  // Mirrors the model; true when the window has just been closed.
  bool sync(const ChaptersNeededWindow& model);

 protected:
  void closeEvent(class QCloseEvent* event) override;

 private:
  std::function<void(const std::string&)> command_;
  QLabel* status_;
  std::array<QLabel*, 3> captions_{};
  std::array<QListWidget*, 3> lists_{};
  std::array<std::vector<std::string>, 3> shown_;
};

}  // namespace vc::gui

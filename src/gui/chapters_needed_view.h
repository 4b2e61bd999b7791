#pragma once
// The chapters-needed window: for phone, CW and digital, a caption with the count and the list
// of chapters not yet worked in that mode. Esc closes it, as does its View menu entry.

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

  // The smallest it is drawn, and so the least room it needs.
  static constexpr QSize kLeast{360, 240};

  // Mirrors the model, opening the window in `room` in front of `mainWindow`; true when the
  // window has just been closed.
  bool sync(const ChaptersNeededWindow& model, const QWidget& mainWindow, const QRect& room);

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

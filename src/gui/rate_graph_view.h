#pragma once
// The rate graph window: contacts per UTC hour as bars stacked by band (Qt Charts), a line
// saying where the last picture went, and "&Save Picture". Esc closes it, as does its View menu
// entry.

#include <QWidget>
#include <functional>
#include <string>

#include "screen/aid_windows.h"

class QChart;
class QChartView;
class QLabel;

namespace vc::gui {

class RateGraphView : public QWidget {
 public:
  // `command` hands a command of this window to the session; `save` hands over the picture
  // drawn for "&Save Picture" (PNG bytes).
  RateGraphView(std::function<void(const std::string&)> command, std::function<void(std::string)> save);

  // The smallest it is drawn, and so the least room it needs.
  static constexpr QSize kLeast{400, 240};

  // Mirrors the model, opening the window in `room` in front of `mainWindow`; true when the
  // window has just been closed.
  bool sync(const RateGraphWindow& model, const QWidget& mainWindow, const QRect& room);

 protected:
  void closeEvent(class QCloseEvent* event) override;

 private:
  void drawBars(const RateGraphWindow& model);
  std::string picture() const;

  std::function<void(const std::string&)> command_;
  QChart* chart_;
  QChartView* chartView_;
  QLabel* status_;
  int drawnRevision_ = -1;
};

}  // namespace vc::gui

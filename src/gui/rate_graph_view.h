#pragma once
// The rate graph window: contacts per UTC hour as bars stacked by band (Qt Charts), a line
// saying where the last picture went, and "&Save Picture". Esc closes it.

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

  // Mirrors the model; true when the window has just been closed.
  bool sync(const RateGraphWindow& model);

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

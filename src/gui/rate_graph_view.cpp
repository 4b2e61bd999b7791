#include "gui/rate_graph_view.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "gui/cp1252.h"

namespace vc::gui {

RateGraphView::RateGraphView(std::function<void(const std::string&)> command, std::function<void(std::string)> save)
    : command_(std::move(command)), chart_(new QChart), chartView_(new QChartView(chart_, this)),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("frmRateGraph"));
  chartView_->setObjectName(QStringLiteral("chtRate"));
  chartView_->setRenderHint(QPainter::Antialiasing);
  chart_->legend()->setAlignment(Qt::AlignRight);
  status_->setObjectName(QStringLiteral("lblRatePictureSaved"));
  auto* savePicture = new QPushButton(QStringLiteral("&Save Picture"), this);
  savePicture->setObjectName(QStringLiteral("cmdSaveRatePicture"));
  QObject::connect(savePicture, &QPushButton::clicked, this, [this, save = std::move(save)] { save(picture()); });

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(savePicture);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chartView_, 1);
  layout->addLayout(bottom);

  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(close, &QShortcut::activated, this, [this] { command_("cmdRateGraphClose"); });
  setMinimumSize(640, 440);
  resize(960, 600);
}

bool RateGraphView::sync(const RateGraphWindow& model) {
  setWindowTitle(fromCp1252(model.title));
  if (model.visible && drawnRevision_ != model.revision) drawBars(model);
  status_->setText(fromCp1252(model.status));
  if (model.visible && !isVisible()) {
    show();
    raise();
    activateWindow();
  }
  if (model.visible || !isVisible()) return false;
  hide();
  return true;
}

void RateGraphView::drawBars(const RateGraphWindow& model) {
  drawnRevision_ = model.revision;
  chart_->removeAllSeries();
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
  chart_->setTitle(fromCp1252(model.caption));

  auto* series = new QStackedBarSeries;
  int highest = 0;
  std::vector<int> totals(model.bars.size(), 0);
  for (std::size_t band = 0; band < model.bandNames.size(); ++band) {
    // A band without a contact takes no place in the legend.
    if (std::none_of(model.bars.begin(), model.bars.end(), [&](const auto& bar) { return bar.byBand[band] > 0; }))
      continue;
    auto* set = new QBarSet(fromCp1252(model.bandNames[band]));
    for (std::size_t hour = 0; hour < model.bars.size(); ++hour) {
      *set << model.bars[hour].byBand[band];
      totals[hour] += model.bars[hour].byBand[band];
    }
    series->append(set);
  }
  for (int total : totals) highest = std::max(highest, total);
  chart_->addSeries(series);

  auto* hours = new QBarCategoryAxis;
  for (const auto& bar : model.bars) hours->append(fromCp1252(bar.label));
  hours->setTitleText(QStringLiteral("UTC hour"));
  chart_->addAxis(hours, Qt::AlignBottom);
  series->attachAxis(hours);
  auto* contacts = new QValueAxis;
  contacts->setRange(0, std::max(highest, 1));
  contacts->setLabelFormat(QStringLiteral("%d"));
  contacts->setTickCount(std::min(std::max(highest, 1), 10) + 1);
  contacts->setTitleText(QStringLiteral("Contacts"));
  chart_->addAxis(contacts, Qt::AlignLeft);
  series->attachAxis(contacts);
}

std::string RateGraphView::picture() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!chartView_->grab().save(&buffer, "PNG")) return {};
  return bytes.toStdString();
}

// The window's close button closes it as Esc does.
void RateGraphView::closeEvent(QCloseEvent* event) {
  event->ignore();
  command_("cmdRateGraphClose");
}

}  // namespace vc::gui

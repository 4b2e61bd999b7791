#include "gui/rate_graph_view.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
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

#include "gui/aid_window_place.h"
#include "gui/cp1252.h"

namespace vc::gui {
namespace {

constexpr QSize kWanted(640, 440);

// The hours of the bars as the axis's categories. The axis keeps one category per text, so an
// hour that came before on an earlier day is told apart by zero-width spaces, which show nothing.
QStringList hourCategories(const std::vector<RateGraphWindow::Bar>& bars) {
  QStringList categories;
  for (const auto& bar : bars) {
    QString category = fromCp1252(bar.label);
    while (categories.contains(category)) category += QChar(0x200B);
    categories << category;
  }
  return categories;
}

// Under the hours, each date where its day begins. The bars stand at 0, 1, 2 ..., so a day that
// begins at bar i begins on the axis at i - 0.5, and its date stands on that line, with the whole
// room between two dates to be read in.
QCategoryAxis* dayAxis(const std::vector<RateGraphWindow::Bar>& bars) {
  auto* days = new QCategoryAxis;
  days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  days->setRange(-0.5, static_cast<double>(bars.size()) - 0.5);
  days->setStartValue(-0.5);
  days->setGridLineVisible(false);
  for (std::size_t i = 0; i < bars.size(); ++i)
    if (!bars[i].day.empty()) days->append(fromCp1252(bars[i].day), std::max(-0.499, static_cast<double>(i) - 0.5));
  return days;
}

}  // namespace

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
  setMinimumSize(kLeast);
}

bool RateGraphView::sync(const RateGraphWindow& model, const QWidget& mainWindow, const QRect& room) {
  setWindowTitle(fromCp1252(model.title));
  if (model.visible && drawnRevision_ != model.revision) drawBars(model);
  status_->setText(fromCp1252(model.status));
  if (model.visible && !isVisible()) showInRoom(*this, mainWindow, room, true, kWanted);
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
  for (std::size_t band = 0; band < model.bandNames.size(); ++band) {
    // A band without a contact takes no place in the legend.
    if (std::none_of(model.bars.begin(), model.bars.end(), [&](const auto& bar) { return bar.byBand[band] > 0; }))
      continue;
    auto* set = new QBarSet(fromCp1252(model.bandNames[band]));
    for (const auto& bar : model.bars) *set << bar.byBand[band];
    series->append(set);
  }
  chart_->addSeries(series);

  auto* hours = new QBarCategoryAxis;
  hours->append(hourCategories(model.bars));
  hours->setTitleText(QStringLiteral("UTC hour"));
  chart_->addAxis(hours, Qt::AlignBottom);
  series->attachAxis(hours);
  chart_->addAxis(dayAxis(model.bars), Qt::AlignBottom);
  auto* contacts = new QValueAxis;
  contacts->setRange(0, model.countTop);
  contacts->setLabelFormat(QStringLiteral("%d"));
  contacts->setTickCount(model.countTop / model.countStep + 1);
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

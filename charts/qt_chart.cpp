/*
 * Turns the data PlotChart hands over into Qt Charts series and axes, and renders the result as a
 * picture for printing. Clearing only sets a flag, which the next differing drawing, painting or
 * picture carries out; a drawing of equal data drops it. To tell equal data, the last data drawn
 * are kept beside the chart and forgotten when it is emptied. Printing goes through the same
 * picture, so it shows the chart's present contents.
 */
#include "qt_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <vector>

#include "page_target.h"

namespace qv {
namespace {

// The colours of the sets, in order.
const QColor kSetColours[] = {QColor(0, 90, 180), QColor(200, 60, 40), QColor(40, 150, 70), QColor(200, 150, 0)};

// Counts from 0 and wraps round: with four colours, a fifth set (s = 4) gets the first again.
QColor set_colour(int s) { return kSetColours[static_cast<size_t>(s) % std::size(kSetColours)]; }

QString qt_text(const std::string& s) { return QString::fromStdString(s); }

// A bar brush lit from the left: the shaded look of a 3-D bar.
QBrush shaded(const QColor& colour) {
  QLinearGradient g(0, 0, 1, 0);
  // Coordinates run from 0 to 1 across each bar's own rectangle, so one brush suits bars of any
  // width.
  g.setCoordinateMode(QGradient::ObjectBoundingMode);
  g.setColorAt(0, colour.lighter(170));
  g.setColorAt(0.45, colour);
  g.setColorAt(1, colour.darker(200));
  return QBrush(g);
}

constexpr double kTwipsGap = 240;  // between two graphs on one page

// A value axis with round ticks and grouped digits, each labelled on its
// value.
QCategoryAxis* value_axis(const std::vector<ChartData::Tick>& ticks, const std::string& caption) {
  // Needs at least one tick, in rising order, since a category ends at its value and begins where
  // the one before ended.
  auto* axis = new QCategoryAxis;
  const double low = ticks.front().value;
  const double high = ticks.back().value;
  // Starts a hair below the first tick, so that its category has some width: for 0 to 250,000 the
  // start is -0.00025. The range set below keeps that sliver out of view.
  axis->setStartValue(low - (high - low) * 1e-9);
  for (const ChartData::Tick& t : ticks) axis->append(qt_text(t.text), t.value);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(low, high);
  axis->setTitleText(qt_text(caption));
  return axis;
}

}  // namespace

QtChart::QtChart(QWidget* parent) : QChartView(new QChart, parent) {
  setRenderHint(QPainter::Antialiasing);
  chart()->legend()->hide();
}

void QtChart::clear() { clear_owed_ = true; }

// Const because picture() needs it, hence the mutable members. Forgetting drawn_ makes a later
// drawing of the same data build the chart again.
void QtChart::clear_now() const {
  clear_owed_ = false;
  drawn_.reset();
  QChart* c = chart();
  c->removeAllSeries();
  for (QAbstractAxis* axis : c->axes()) {
    c->removeAxis(axis);
    // removeAxis hands ownership back to the caller, so the axis must be deleted here.
    delete axis;
  }
}

void QtChart::paintEvent(QPaintEvent* event) {
  // Must come before the base class paints, or the old series would show once more.
  if (clear_owed_) clear_now();
  QChartView::paintEvent(event);
}

// Equality covers every field of ChartData, even the current point and set, so a change in any of
// them rebuilds the chart.
void QtChart::draw(const ChartData& data) {
  // The same data as shown: nothing to draw, and the clear before it is
  // taken back.
  if (drawn_ && *drawn_ == data) {
    clear_owed_ = false;
    return;
  }
  clear_now();
  // Stored after clear_now, which resets it.
  drawn_ = data;
  QChart& c = *chart();
  c.setTitle(qt_text(data.title));
  QStringList categories;
  for (int p = 1; p <= data.num_points; ++p) categories << qt_text(data.labels[static_cast<size_t>(p - 1)]);
  auto* x_axis = new QBarCategoryAxis;
  x_axis->append(categories);
  QCategoryAxis* y_axis = value_axis(data.axis_ticks(), data.axis_caption);
  c.addAxis(x_axis, Qt::AlignBottom);
  c.addAxis(y_axis, Qt::AlignLeft);
  // The sets of another unit against their own axis on the right.
  QCategoryAxis* right_axis = nullptr;
  if (data.has_right_axis()) {
    right_axis = value_axis(data.right_axis_ticks(), data.right_caption);
    c.addAxis(right_axis, Qt::AlignRight);
  }
  // Takes a set number from 1; without a right-hand axis every set falls to the left.
  auto on_right = [&](int s) { return right_axis && data.on_right[static_cast<size_t>(s - 1)]; };

  bool legends = false;
  if (data.type == kGraphLine) {
    for (int s = 1; s <= data.num_sets; ++s) {
      auto* line = new QLineSeries;
      line->setName(qt_text(data.legends[static_cast<size_t>(s - 1)]));
      legends = legends || !line->name().isEmpty();
      // Categories are centred on 0, 1, 2 and so on, so point p belongs at p - 1.
      for (int p = 1; p <= data.num_points; ++p) line->append(p - 1, data.plotted(s, p));
      QPen pen(set_colour(s - 1));
      pen.setWidth(2);
      line->setPen(pen);
      line->setPointsVisible(data.line_option == kLineMarkers);
      // The series must be in the chart before axes can be attached to it.
      c.addSeries(line);
      line->attachAxis(x_axis);
      line->attachAxis(on_right(s) ? right_axis : y_axis);
    }
  } else {
    // One bar series per value axis, with the sets drawn against it; Qt
    // places the series' bars side by side.
    for (const bool right : right_axis ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
      auto* bars = new QBarSeries;
      for (int s = 1; s <= data.num_sets; ++s) {
        // Skipped sets still count in s, so a set keeps its colour whichever axis it is on.
        if (on_right(s) != right) continue;
        auto* set = new QBarSet(qt_text(data.legends[static_cast<size_t>(s - 1)]));
        legends = legends || !set->label().isEmpty();
        for (int p = 1; p <= data.num_points; ++p) *set << data.plotted(s, p);
        const QColor colour = set_colour(s - 1);
        if (data.type == kGraph3DBar) {
          set->setBrush(shaded(colour));
          set->setPen(QPen(colour.darker(250)));
        } else {
          set->setColor(colour);
          set->setBorderColor(colour.darker(150));
        }
        bars->append(set);
      }
      c.addSeries(bars);
      bars->attachAxis(x_axis);
      bars->attachAxis(right ? right_axis : y_axis);
    }
  }
  c.legend()->setVisible(legends);
  c.legend()->setAlignment(Qt::AlignBottom);
}

QImage QtChart::picture(int width) const {
  // A clear that waits shows: the picture is of an empty chart.
  if (clear_owed_) clear_now();
  const QSize shown = size();
  const bool laid_out = shown.width() > 50 && shown.height() > 50;
  const double ratio = laid_out ? static_cast<double>(shown.height()) / shown.width() : 2.0 / 3.0;
  const QSize view = laid_out ? shown : QSize(900, 600);
  // A view of 900 by 300 at width 2000 gives a height of 666, the fraction cut off.
  QImage image(width, static_cast<int>(width * ratio), QImage::Format_RGB32);
  image.fill(Qt::white);
  QChart* c = chart();
  const QSizeF before = c->size();
  // The chart takes the view's size only for the rendering, then gets its former size back.
  c->resize(view);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  c->scene()->render(&painter, QRectF(image.rect()), QRectF(c->pos(), QSizeF(view)));
  painter.end();
  c->resize(before);
  return image;
}

void QtChart::print(const ChartData&) {
  PageTarget& pr = printer();
  if (!pr.job_open()) pr.print("");
  const double page_width = pr.scale_width();
  const QImage image = picture(2000);
  const double height = page_width * image.height() / image.width();
  double top = pr.CurrentY;
  // On a fresh page (top 0) a picture that is too tall is drawn anyway, as a new page would not
  // help.
  if (top > 0 && top + height > pr.scale_height()) {
    pr.new_page();
    top = 0;
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  pr.draw_image(0, top, page_width, height, png.toStdString());
  pr.CurrentX = 0;
  // The next graph starts here: on a page 9000 wide, a 2000 by 666 picture is 2997 high, so one
  // printed at 0 leaves 3237.
  pr.CurrentY = top + height + kTwipsGap;
}

}  // namespace qv

/*
 * Paints the splash window and hands over to the main window from a timer. The timer runs from
 * construction, but a tick does nothing until load() has set loaded_; the next one stops the
 * timer, calls the hand-over function and closes the splash. The painting needs no image files:
 * frame, title and bars are drawn in code.
 */
#include "welcome_screen.h"

#include <QPainter>
#include <QPainterPath>

#include "form_helpers.h"
#include "busy_cursor.h"

namespace qv {
namespace {

constexpr int kTickMs = 750;
constexpr int kFrameWidth = 3;
const QColor kBlue(0, 0, 255);

}  // namespace

WelcomeScreen::WelcomeScreen(const CompanyState& company, std::function<void()> show_main, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      company_(company),
      show_main_(std::move(show_main)) {
  setObjectName("frmWelcome");
  // close() also deletes the widget, so it must live on the heap and no pointer to it may be used
  // after the hand-over.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(480, 300);
  QPalette p = palette();
  p.setColor(QPalette::Window, kBlue);
  setPalette(p);
  setAutoFillBackground(true);
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &WelcomeScreen::tick);
  timer_.start();
}

void WelcomeScreen::load() {
  HourglassGuard hourglass;
  // Cleared first, so a tick that arrives during sizing does not hand over.
  loaded_ = false;
  Set_Form_Size(company_, *this);
  loaded_ = true;
}

void WelcomeScreen::tick() {
  if (!loaded_ || handed_over_) return;
  // Set before show_main_ runs: if that call processes events, a further tick returns at once and
  // the main window is not shown twice.
  handed_over_ = true;
  timer_.stop();
  if (show_main_) show_main_();
  close();
}

void WelcomeScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), kBlue);

  // The frame: four lines three pixels wide along the edges.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(0, 0, width(), kFrameWidth);
  p.drawRect(0, height() - kFrameWidth, width(), kFrameWidth);
  p.drawRect(0, 0, kFrameWidth, height());
  p.drawRect(width() - kFrameWidth, 0, kFrameWidth, height());

  // First picture: the program's name.
  QFont title = font();
  title.setPixelSize(46);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 30, width(), 70), Qt::AlignCenter, "Quarvex");

  // Second picture: rising bars of value added.
  const int base = 220;
  const int bar = 26;
  // Centres five bars of 26 with four gaps of 12, 178 in all. At a width of 480 the first bar
  // starts at 240 - 89 = 151 and the last at 151 + 4 * 38 = 303.
  const int left = width() / 2 - (5 * bar + 4 * 12) / 2;
  const int heights[] = {30, 48, 40, 66, 84};
  for (int i = 0; i < 5; ++i) {
    p.setBrush(i == 4 ? QColor(255, 215, 0) : QColor(200, 220, 255));
    p.setPen(Qt::NoPen);
    p.drawRect(left + i * (bar + 12), base - heights[i], bar, heights[i]);
  }
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(left - 10, base, left + 5 * bar + 4 * 12 + 10, base);

  // Third picture: what the program is for.
  QFont line = font();
  line.setPixelSize(15);
  p.setFont(line);
  p.drawText(QRect(0, 236, width(), 40), Qt::AlignCenter, "Value-based financial analysis");
}

}  // namespace qv

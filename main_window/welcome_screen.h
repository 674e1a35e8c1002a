#pragma once
// The splash screen frmWelcome: a borderless blue window shown while the
// main window is made. Its timer ticks every 750 ms; the first tick after
// its load has finished hands over to the main window and closes the splash.

#include <QTimer>
#include <QWidget>
#include <functional>

#include "company_state.h"

namespace qv {

class WelcomeScreen : public QWidget {
  Q_OBJECT
 public:
  // `show_main` runs at the hand-over tick, before the splash closes.
  WelcomeScreen(const CompanyState& company, std::function<void()> show_main, QWidget* parent = nullptr);

  // The splash's load: sized and centred under the hourglass, then marked
  // loaded. The timer runs from construction.
  void load();
  // One tick of Timer1: nothing until the load has finished; then the main
  // window is shown and the splash closes, which ends the ticks.
  void tick();

  bool loaded() const { return loaded_; }
  QTimer* timer() { return &timer_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const CompanyState& company_;
  std::function<void()> show_main_;
  QTimer timer_;
  bool loaded_ = false;
  bool handed_over_ = false;
};

}  // namespace qv

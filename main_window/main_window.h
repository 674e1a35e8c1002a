#pragma once
// The main window: a multiple-document area whose child screens show
// maximised.

#include <QMainWindow>

class QMdiArea;

namespace qv {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  QMdiArea* mdi_area() const { return mdi_; }

 private:
  QMdiArea* mdi_;
};

}  // namespace qv

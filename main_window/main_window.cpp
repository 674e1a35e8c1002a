#include "main_window.h"

#include <QMdiArea>

namespace qv {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setWindowTitle("Quarvex");
  setCentralWidget(mdi_);
  resize(960, 710);
}

}  // namespace qv

/*
 * Builds the modal About dialog out of plain Qt widgets and runs it until the user dismisses it.
 * Two file-local helpers supply the drawn parts, a coloured bar and a painted pixmap, so no image
 * file is loaded. The constructor lays out picture and panel side by side with the button below,
 * and fits the size last, once the whole content exists.
 */
#include "about_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_helpers.h"

namespace qv {
namespace {

QFrame* rule(const QColor& colour, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFixedHeight(3);
  // A child widget doesn't paint its own background by default; without this the Window colour set
  // below would not show.
  line->setAutoFillBackground(true);
  QPalette p = line->palette();
  p.setColor(QPalette::Window, colour);
  line->setPalette(p);
  return line;
}

// The program's picture: its name on a blue square.
QPixmap program_picture() {
  QPixmap pixmap(64, 64);
  // A new pixmap starts with undefined content, so it is cleared first; the corners outside the
  // rounded square then let the dialog show through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(30, 30, 150));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
  QFont font("Arial");
  font.setBold(true);
  font.setPixelSize(28);
  p.setFont(font);
  // NoPen kept the square free of an outline, but text is drawn with the pen, so one must be set
  // again.
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, "Q");
  return pixmap;
}

}  // namespace

frmAbout::frmAbout(const CompanyState& company, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), close_(nullptr) {
  setObjectName("frmAbout");
  setWindowTitle("");
  setFont(Form_Font());

  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setPixmap(program_picture());
  row->addWidget(picture, 0, Qt::AlignTop);

  auto* panel = new QFrame(this);
  panel->setObjectName("SSPanel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* lines = new QVBoxLayout(panel);
  auto* version = new QLabel("Quarvel Version 2.0", panel);
  version->setObjectName("lblVersion");
  QFont bold = Form_Font(true);
  version->setFont(bold);
  auto* platform = new QLabel("For 32 - Bit  Windows Application.", panel);
  platform->setObjectName("lblPlatform");
  lines->addWidget(version);
  lines->addWidget(platform);
  lines->addWidget(rule(QColor(255, 255, 0), panel));
  lines->addWidget(rule(QColor(0, 0, 0), panel));
  // Stretch 1 against the picture's 0 gives the panel the spare width.
  row->addWidget(panel, 1);
  outer->addLayout(row);

  close_ = new QPushButton("&Close", this);
  close_->setObjectName("cmdClose");
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  outer->addWidget(close_, 0, Qt::AlignRight);

  adjustSize();
  Set_Form_Size(company, *this);
}

void Show_About_Box(const CompanyState& company, QWidget* parent) {
  // The dialog lives on the stack: exec blocks until it closes, and its result is ignored.
  frmAbout box(company, parent);
  box.exec();
}

}  // namespace qv

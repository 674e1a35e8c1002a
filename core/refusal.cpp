#include "refusal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QVariant>

#include "prompter.h"

namespace qv {
namespace {

constexpr const char* kMarked = "RefusedEntry";      // true while marked
constexpr const char* kOldStyle = "RefusedOldStyle";  // the style sheet before the mark
constexpr const char* kOldTip = "RefusedOldTip";      // the tool tip before the mark
constexpr const char* kReason = "RefusedReason";
constexpr const char* kStatusLabel = "lblStatusText";

QMainWindow* main_window() {
  QMainWindow* any = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(w);
    if (!main) continue;
    if (main->isVisible()) return main;
    if (!any) any = main;
  }
  return any;
}

// The status bar's line for these texts: a label at its left taking the
// room the bar's other widgets leave, made when first needed. (A temporary
// message of the bar would share its room with the permanent widgets and
// go at the next hover of a menu item.)
QLabel* status_label(QMainWindow& main, bool make) {
  QStatusBar* bar = main.statusBar();
  auto* label = bar->findChild<QLabel*>(kStatusLabel, Qt::FindDirectChildrenOnly);
  if (!label && make) {
    label = new QLabel(bar);
    label->setObjectName(kStatusLabel);
    label->setStyleSheet("QLabel { color: #c00000; }");  // red, as the marked cell's frame
    bar->insertWidget(0, label, 1);
  }
  return label;
}

}  // namespace

void Show_Status_Text(const std::string& text) {
  QMainWindow* main = main_window();
  if (!main) return;
  if (QLabel* label = status_label(*main, !text.empty())) label->setText(QString::fromStdString(text));
}

QString Status_Text() {
  QMainWindow* main = main_window();
  QLabel* label = main ? status_label(*main, false) : nullptr;
  return label ? label->text() : QString();
}

bool Is_Marked_Refused(const QWidget* cell) { return cell && cell->property(kMarked).toBool(); }

void Refuse_Entry(QWidget* cell, const std::string& reason) {
  prompter().beep();
  Show_Status_Text(reason);
  Mark_Refused(cell, reason);
}

void Mark_Refused(QWidget* cell, const std::string& reason) {
  if (!cell) return;
  const QString why = QString::fromStdString(reason);
  if (!Is_Marked_Refused(cell)) {
    cell->setProperty(kOldStyle, cell->styleSheet());
    cell->setProperty(kOldTip, cell->toolTip());
    cell->setProperty(kMarked, true);
    // Only the frame changes: the cell keeps its colours and font.
    cell->setStyleSheet(QString("%1 { border: 2px solid red; }").arg(cell->metaObject()->className()));
    // A new text takes the mark off, whoever writes it: the analyst
    // correcting the entry, or the program writing a figure of its own.
    if (auto* box = qobject_cast<QLineEdit*>(cell))
      QObject::connect(box, &QLineEdit::textChanged, box, [box] { Clear_Refusal(box); }, Qt::SingleShotConnection);
  }
  cell->setProperty(kReason, why);
  cell->setToolTip(why);
}

void Refuse_Focused_Entry(const std::string& reason) { Refuse_Entry(QApplication::focusWidget(), reason); }

void Clear_Refusal(QWidget* cell) {
  if (!Is_Marked_Refused(cell)) return;
  cell->setStyleSheet(cell->property(kOldStyle).toString());
  cell->setToolTip(cell->property(kOldTip).toString());
  cell->setProperty(kMarked, false);
  if (Status_Text() == cell->property(kReason).toString()) Show_Status_Text({});
}

}  // namespace qv

#include "refusal.h"

#include <QApplication>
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

}  // namespace

void Show_Status_Text(const std::string& text) {
  QMainWindow* main = main_window();
  if (!main) return;
  if (text.empty())
    main->statusBar()->clearMessage();
  else
    main->statusBar()->showMessage(QString::fromStdString(text));
}

QString Status_Text() {
  QMainWindow* main = main_window();
  return main ? main->statusBar()->currentMessage() : QString();
}

bool Is_Marked_Refused(const QWidget* cell) { return cell && cell->property(kMarked).toBool(); }

void Refuse_Entry(QWidget* cell, const std::string& reason) {
  prompter().beep();
  Show_Status_Text(reason);
  if (!cell) return;
  const QString why = QString::fromStdString(reason);
  if (!Is_Marked_Refused(cell)) {
    cell->setProperty(kOldStyle, cell->styleSheet());
    cell->setProperty(kOldTip, cell->toolTip());
    cell->setProperty(kMarked, true);
    // Only the frame changes: the cell keeps its colours and font.
    cell->setStyleSheet(QString("%1 { border: 2px solid red; }").arg(cell->metaObject()->className()));
    // Correcting the entry takes the mark off.
    if (auto* box = qobject_cast<QLineEdit*>(cell))
      QObject::connect(box, &QLineEdit::textEdited, box, [box] { Clear_Refusal(box); }, Qt::SingleShotConnection);
  }
  cell->setProperty(kReason, why);
  cell->setToolTip(why);
}

void Clear_Refusal(QWidget* cell) {
  if (!Is_Marked_Refused(cell)) return;
  cell->setStyleSheet(cell->property(kOldStyle).toString());
  cell->setToolTip(cell->property(kOldTip).toString());
  cell->setProperty(kMarked, false);
  if (Status_Text() == cell->property(kReason).toString()) Show_Status_Text({});
}

}  // namespace qv

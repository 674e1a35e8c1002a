#include "refusal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QVariant>

#include "prompter.h"
#include "qv_error.h"

namespace qv {
namespace {

constexpr const char* kMarked = "RefusedEntry";      // true while marked
constexpr const char* kOldStyle = "RefusedOldStyle";  // the style sheet before the mark
constexpr const char* kOldTip = "RefusedOldTip";      // the tool tip before the mark
constexpr const char* kReason = "RefusedReason";
constexpr const char* kRuleKept = "RefusedByRule";  // the mark follows a rule of the whole text
constexpr const char* kStatusLabel = "lblStatusText";
constexpr const char* kStatusOwner = "StatusTextOwner";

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

// What the status text is about: the cell or box it was shown for, and the
// frame that cell stands on (its dialog or window, or its screen's window in
// the main window's document area). The text goes with either: when the
// cell is destroyed, or the frame is closed or hidden by the program (a
// window minimised by the analyst keeps it). One per status line, made with
// it.
class StatusOwner : public QObject {
 public:
  explicit StatusOwner(QLabel& label) : QObject(&label), label_(label) { setObjectName(kStatusOwner); }

  void follow(QWidget* owner) {
    release();
    if (!owner) return;
    QWidget* frame = owner;
    while (!frame->isWindow() && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    frame_ = frame;
    gone_ = connect(owner, &QObject::destroyed, this, [this] { clear(); });
    frame_->installEventFilter(this);
  }

  void release() {
    disconnect(gone_);
    if (frame_) frame_->removeEventFilter(this);
    frame_ = nullptr;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == frame_ && event->type() == QEvent::Hide && !event->spontaneous()) clear();
    return false;
  }

 private:
  void clear() {
    release();
    label_.clear();
  }

  QLabel& label_;
  QPointer<QWidget> frame_;
  QMetaObject::Connection gone_;
};

StatusOwner* status_owner(QLabel& label) {
  auto* owner = label.findChild<StatusOwner*>(kStatusOwner, Qt::FindDirectChildrenOnly);
  return owner ? owner : new StatusOwner(label);
}

}  // namespace

void Show_Status_Text(const std::string& text, QWidget* owner) {
  QMainWindow* main = main_window();
  if (!main) return;
  QLabel* label = status_label(*main, !text.empty());
  if (!label) return;
  status_owner(*label)->follow(text.empty() ? nullptr : owner);
  label->setText(QString::fromStdString(text));
}

QString Status_Text() {
  QMainWindow* main = main_window();
  QLabel* label = main ? status_label(*main, false) : nullptr;
  return label ? label->text() : QString();
}

bool Is_Marked_Refused(const QWidget* cell) { return cell && cell->property(kMarked).toBool(); }

void Refuse_Entry(QWidget* cell, const std::string& reason) {
  prompter().beep();
  Show_Status_Text(reason, cell);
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
    // correcting the entry, or the program writing a figure of its own. (A
    // box held to a rule of its text is marked while the rule is broken.)
    auto* box = qobject_cast<QLineEdit*>(cell);
    if (box && !box->property(kRuleKept).toBool())
      QObject::connect(box, &QLineEdit::textChanged, box, [box] { Clear_Refusal(box); }, Qt::SingleShotConnection);
  }
  cell->setProperty(kReason, why);
  cell->setToolTip(why);
}

void Refuse_Focused_Entry(const std::string& reason) { Refuse_Entry(QApplication::focusWidget(), reason); }

void Keep_Text_Rule(QLineEdit& box, std::function<std::string(const QString& text)> fault) {
  box.setProperty(kRuleKept, true);
  auto check = [&box, fault = std::move(fault)] {
    const std::string reason = fault(box.text());
    if (reason.empty()) {
      Clear_Refusal(&box);
    } else if (!Is_Marked_Refused(&box) || box.property(kReason).toString() != QString::fromStdString(reason)) {
      Refuse_Entry(&box, reason);
    }
  };
  QObject::connect(&box, &QLineEdit::textChanged, &box, check);
  check();
}

void Clear_Refusal(QWidget* cell) {
  if (!Is_Marked_Refused(cell)) return;
  cell->setStyleSheet(cell->property(kOldStyle).toString());
  cell->setToolTip(cell->property(kOldTip).toString());
  cell->setProperty(kMarked, false);
  if (Status_Text() == cell->property(kReason).toString()) Show_Status_Text({});
}

std::string Working_Out_Refusal(const std::exception& error) {
  const auto* numbered = dynamic_cast<const QvError*>(&error);
  if (!numbered || numbered->number() != kOverflow) return kFigureRule;
  const std::string what = numbered->what();
  if (what.empty() || what == error_text(kOverflow)) return kTotalRule;
  return "Not accepted: " + what +
         " would pass 2,147,483,647 (or -2,147,483,648). Totals, like amounts, are whole numbers from "
         "-2,147,483,648 to 2,147,483,647.";
}

}  // namespace qv

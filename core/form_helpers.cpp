/*
 * Sizes and centres forms, and gives entry cells their selection, formatting, locking and colour.
 * State that outlasts a call is kept in Qt dynamic properties on the widget itself: the designed
 * size, the tab index, and a red box's reason with its earlier tool tip. Steps that must wait for
 * the current focus event go through zero-length timers, so they take effect only when control is
 * back in the event loop. NumericCellFilter ties the selecting and formatting helpers to a cell's
 * focus events.
 */
#include "form_helpers.h"

#include <cmath>

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "designed_sizes.h"
#include "entry_checks.h"
#include "number_format.h"
#include "prompter.h"
#include "refusal.h"

namespace qv {
namespace {

constexpr double kTwipsPerInch = 1440.0;

void set_locked(QLineEdit& box, bool locked, const QColor& background) {
  box.setReadOnly(locked);
  QPalette p = box.palette();
  p.setColor(QPalette::Base, background);
  box.setPalette(p);
}

}  // namespace

void Set_Designed_Size(QWidget& form, int width_twips, int height_twips) {
  form.setProperty("DesignedTwips", QSize(width_twips, height_twips));
}

QSize Designed_Size(const QWidget& form) {
  // A size set on the form itself wins over the one found by its object name, so the name matters
  // only when the property is absent.
  const QVariant twips = form.property("DesignedTwips");
  QSize t;
  if (twips.isValid()) {
    t = twips.toSize();
  } else if (const DesignedSize* design = Find_Designed_Size(form.objectName().toStdString())) {
    t = QSize(design->width_twips, design->height_twips);
  } else {
    return {};
  }
  // Twips become pixels by way of inches: 3000 twips at 96 dots an inch is 3000 * 96 / 1440 = 200
  // pixels.
  return {static_cast<int>(std::lround(t.width() * form.logicalDpiX() / kTwipsPerInch)),
          static_cast<int>(std::lround(t.height() * form.logicalDpiY() / kTwipsPerInch))};
}

void Set_Form_Size(const CompanyState& /*company*/, QWidget& form) { Set_Form_Size(form); }

void Set_Form_Size(QWidget& form) {
  QSize size = Designed_Size(form);
  // WA_Resized is set once code has given the widget a size; without it size() would be only Qt's
  // default, so the layout's hint is used.
  if (size.isEmpty()) size = form.testAttribute(Qt::WA_Resized) ? form.size() : form.sizeHint();
  size = size.expandedTo(form.minimumSizeHint()).expandedTo(form.minimumSize());
  QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
  if (screen) {
    // The title bar and borders, where the window system has drawn them.
    const QSize chrome = form.frameGeometry().size() - form.geometry().size();
    // Bounded after the minimums were applied, so the screen's limit has the last word on the size
    // asked for.
    size = size.boundedTo(screen->availableGeometry().size() - chrome);
  }
  // Resizing comes first because centring reads the frame's current size.
  form.resize(size);
  Centre_Form(form);
}

void Set_Resizer_Properties(QObject* /*options*/) {}

QFont Form_Font(bool bold) {
  QFont font("Arial");
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

void Centre_Form(QWidget& form) {
  QScreen* screen = form.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QRect frame = form.frameGeometry();
  // The area's own origin is added because a second screen need not start at 0,0.
  form.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void Select_TextBox_Text(QLineEdit& box) { box.setSelection(0, static_cast<int>(box.text().size())); }

void Select_TextBox_Text_Later(QLineEdit& box) {
  // The box is the timer's context object, so the call is dropped if the box is destroyed first.
  QTimer::singleShot(0, &box, [cell = &box] {
    if (cell->hasFocus()) Select_TextBox_Text(*cell);
  });
}

void Focus_Later(QWidget& box) {
  QTimer::singleShot(0, &box, [refused = &box] { refused->setFocus(Qt::OtherFocusReason); });
}

bool Leaves_TextBox(const QEvent& event) {
  if (event.type() != QEvent::FocusOut) return false;
  // The cast is valid only after the type test above: a FocusOut event is a QFocusEvent.
  const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void Format_Number_TextBox(QLineEdit& box) {
  const std::string text = box.text().toStdString();
  // Tested before parsing, so a cell of spaces becomes "0" and is not refused.
  if (is_true(isBlankText(Cell(text)))) {
    box.setText("0");
    Clear_Refusal(&box);
    return;
  }
  if (auto v = parse_numeric_text(text)) {
    // The amount picture has no decimals: "1234567.5" becomes "1,234,568" and "0.4" becomes "0".
    box.setText(QString::fromStdString(format_number(*v, kPicAmount)));
    Clear_Refusal(&box);
    return;
  }
  Refuse_Entry(&box, kNumberRule);
  box.setFocus();
}

void Place_TextBox(QLineEdit& box, int16_t /*column*/, int16_t tab_index, int16_t top, int16_t left) {
  // Callers pass top before left, while move takes x first: top 40 and left 250 put the box at
  // (250, 40).
  box.move(left, top);
  box.setProperty("TabIndex", static_cast<int>(tab_index));
  box.setVisible(true);
}

namespace {

constexpr const char* kRedReason = "RedReason";  // why the box is red, while it is
constexpr const char* kRedOldTip = "RedOldTip";  // its tool tip before

// A red box that turns another colour no longer says why it was red.
void drop_red_reason(QLineEdit& box) {
  const QVariant reason = box.property(kRedReason);
  if (!reason.isValid()) return;
  box.setToolTip(box.property(kRedOldTip).toString());
  box.setProperty(kRedReason, QVariant());
  box.setProperty(kRedOldTip, QVariant());
  // Cleared only while it still shows this box's reason, so a later message from another box
  // survives.
  if (Status_Text() == reason.toString()) Show_Status_Text({});
}

}  // namespace

void Lock_TextBox(QLineEdit& box) {
  drop_red_reason(box);
  set_locked(box, true, QColor(0, 255, 255));
}

void Lock_TextBox_Red(QLineEdit& box, const std::string& why) {
  const QString reason = QString::fromStdString(why);
  // The old tip is saved only on the first turn to red; on a second one the tip is already a
  // reason, and saving it would lose the original.
  if (!box.property(kRedReason).isValid()) box.setProperty(kRedOldTip, box.toolTip());
  box.setProperty(kRedReason, reason);
  box.setToolTip(reason);
  set_locked(box, true, QColor(255, 0, 0));
  Show_Status_Text(why, &box);
}

QString Red_Reason(const QLineEdit& box) { return box.property(kRedReason).toString(); }

void Unlock_TextBox(QLineEdit& box) {
  drop_red_reason(box);
  set_locked(box, false, QColor(255, 255, 255));
}

int16_t key_code_of(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
  }
  const QString t = event.text();
  // The bound keeps the cast to int16_t from turning negative; text of several characters gives 0.
  if (t.size() == 1 && t.at(0).unicode() < 0x8000) return static_cast<int16_t>(t.at(0).unicode());
  return 0;
}

NumericCellFilter* NumericCellFilter::install(QLineEdit& box) {
  // The box is the filter's parent, so Qt deletes the filter together with it.
  auto* f = new NumericCellFilter(&box);
  box.installEventFilter(f);
  return f;
}

bool NumericCellFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return false;
  if (event->type() == QEvent::FocusIn) {
    Select_TextBox_Text_Later(*box);
  } else if (event->type() == QEvent::FocusOut) {
    Format_Number_TextBox(*box);
  }
  // False lets the event go on to the line edit, which still needs it for its own focus handling.
  return false;
}

}  // namespace qv

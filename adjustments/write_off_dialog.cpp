/*
 * Checks the depreciation inputs and builds the widgets common to the write-off dialogs. A derived
 * dialog creates its headings and buttons through the make functions, then fills the headings from
 * the profit and loss table. Closing is barred until closing_ is set, which close_by_button does
 * without closing anything itself, so the close has to follow it.
 */
#include "write_off_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "designed_cells.h"
#include "number_format.h"
#include "prompter.h"
#include "statement_item.h"

namespace qv {

std::optional<int16_t> Years_To_Depreciate(const std::string& text, std::string& message) {
  const auto v = parse_numeric_text(text);
  if (!v) {
    message = "Year to depreciate must be Numeric.";
    return std::nullopt;
  }
  // The range is tested after rounding, halves going to the even number, so 10.5 becomes 10 and
  // passes. A value whole16 gives no result for gets the range message too.
  const auto years = whole16(*v);
  if (!years || *years < 0 || *years > 10) {
    message = "No. of years to depreciate must be between 0 and 10 inclusively.";
    return std::nullopt;
  }
  return years;
}

bool Is_Valid_Dep_Rate(const std::string& text) {
  const auto v = parse_numeric_text(text);
  const float rate = v ? static_cast<float>(*v) : -1.0f;
  return v && rate >= 0.0f && rate <= 100.0f;
}

bool recompute_question() {
  return message_box(kRecomputeQuestion, MsgButtons::YesNo, MsgIcon::Question, "Quarvex") == MsgAnswer::Yes;
}

WriteOffDialog::WriteOffDialog(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {}

int WriteOffDialog::shown() const { return std::clamp<int>(state_.company.NumDispPeriods, 0, kColumns); }

void WriteOffDialog::make_headings(int k) {
  year_[k] = make_heading(this, "blue");
  year_[k]->setObjectName(QString("Year_%1").arg(k));
  month_[k] = make_heading(this, "grey");
  month_[k]->setObjectName(QString("Month_%1").arg(k));
}

// Needs make_headings to have run for every shown column, since the label pointers are null until
// then.
void WriteOffDialog::Display_Headings() {
  for (int k = 0; k < shown(); ++k) {
    year_[k]->setText(QString::fromStdString(cell_text(state_.engine.StatPLArr(pl::Heading, period(k)))));
    month_[k]->setText(QString::fromStdString(cell_text(state_.engine.StatPLArr(pl::Months, period(k)))));
  }
}

QRadioButton* WriteOffDialog::make_option(QWidget* parent, const char* caption, const char* name) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(name);
  return o;
}

QPushButton* WriteOffDialog::make_history_button() {
  history_ = new QPushButton("...", this);
  history_->setObjectName("cmdHistory");
  history_->setToolTip("History Details");
  // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would then take
  // Enter away from the hidden default button.
  history_->setAutoDefault(false);
  history_->setFixedWidth(28);
  return history_;
}

void WriteOffDialog::make_buttons(const QString& default_caption, const char* compute_name) {
  default_ = new QPushButton(default_caption, this);
  default_->setObjectName("Command1");
  default_->setFixedSize(10, 13);
  default_->setDefault(true);
  compute_ = new QPushButton("Com&pute", this);
  compute_->setObjectName(compute_name);
  compute_->setAutoDefault(false);
  close_ = new QPushButton("&Close", this);
  close_->setObjectName("cmdClose");
  close_->setAutoDefault(false);
}

// QDialog sends Esc here, so the empty body keeps the dialog open.
void WriteOffDialog::reject() {}

void WriteOffDialog::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace qv

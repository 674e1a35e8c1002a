#pragma once
// What the capitalisation dialog (frmCapital) and the asset depreciation
// dialog (frmWOCap) share: a dialog that only its "&Close" button closes,
// with the year and months headings of the shown periods, the method and
// allocation options, the hidden default button, "Com&pute", "&Close" and
// the history button "...", and the checks of the years to depreciate and
// the rate of depreciation with their messages.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app_state.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

// The years to depreciate typed in a cell: a whole number from 0 to 10.
// Gives the years, or nothing with `message` set to what the analyst is
// told.
std::optional<int16_t> Years_To_Depreciate(const std::string& text, std::string& message);

// The rate of depreciation typed in a box: a number from 0 to 100.
bool Is_Valid_Dep_Rate(const std::string& text);
inline constexpr const char* kDepRateMessage = "Rate of Depreciation must be between 0% and 100% inclusive.";

inline constexpr const char* kRecomputeQuestion = "Data/Method has been changed. Re-Compute results?";
// Asks kRecomputeQuestion; true for Yes.
bool recompute_question();

class WriteOffDialog : public QDialog {
 public:
  static constexpr int kColumns = 6;

  QLabel* Year(int k) const { return year_[static_cast<size_t>(k)]; }
  QLabel* Month(int k) const { return month_[static_cast<size_t>(k)]; }
  QRadioButton* optNone() const { return opt_none_; }
  QPushButton* cmdClose() const { return close_; }
  QPushButton* cmdHistory() const { return history_; }

 protected:
  WriteOffDialog(AppState& state, QWidget* parent);

  // The shown columns: the company's page, at most kColumns.
  int shown() const;
  // The period of shown column k.
  int period(int k) const { return state_.company.FirstDispPeriod + k; }
  // The heading labels of column k (year on blue, months on grey).
  void make_headings(int k);
  // The year (StatPLArr pl::Heading) and months (pl::Months) of every shown column.
  void Display_Headings();
  QRadioButton* make_option(QWidget* parent, const char* caption, const char* name);
  // The history button "..." named cmdHistory.
  QPushButton* make_history_button();
  // The hidden default button named Command1 and the buttons "Com&pute"
  // (named `compute_name`) and "&Close" (cmdClose).
  void make_buttons(const QString& default_caption, const char* compute_name);
  // Closes the dialog the way its Close button does.
  void close_by_button() { closing_ = true; }

  void reject() override;  // Esc does nothing
  void closeEvent(QCloseEvent* event) override;

  AppState& state_;
  std::array<QLabel*, kColumns> year_{}, month_{};
  QPushButton *compute_ = nullptr, *close_ = nullptr, *history_ = nullptr, *default_ = nullptr;
  // The method (straight line, diminishing value, none) and the allocation
  // (cost of goods sold, fixed expenses).
  QRadioButton *opt_sl_ = nullptr, *opt_dim_ = nullptr, *opt_none_ = nullptr, *opt_fcos_ = nullptr,
               *opt_fc_ = nullptr;

 private:
  bool closing_ = false;
};

}  // namespace qv

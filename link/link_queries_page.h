#pragma once
// The link wizard's third page, "Queries": the key-field conditions and the
// periods of a database source, the row, column and worksheet of a workbook,
// and how the linked periods are written. Its widgets are its own; the rest
// of the wizard reaches them through the functions below.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "link_wizard_page.h"
#include "wizard_links.h"
#include "workbook_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qv {

class LinkQueriesPage : public LinkWizardPage {
  Q_OBJECT
 public:
  LinkQueriesPage(LinkSession& session, LinkWizardHost& host);

  // Events.
  void option_Click(int16_t mode);
  void cmdSelKeyField_Click(int index);
  void bttnQuestion_Click();

  // What the page holds.
  LinkConditionScreen condition_screen() const;
  int16_t first_row() const;
  // The workbook's folder, name, rows, columns and worksheet as shown (the
  // source file path is not on this page).
  WorkbookFields workbook_fields() const;
  std::string db_name() const;

  // What the rest of the wizard shows on the page.
  void show_workbook_fields(const WorkbookFields& f);
  // A template's workbook: folder, name, worksheet and range.
  void show_workbook_range(const std::string& folder, const std::string& name, int32_t sheet, int32_t first_row,
                           int32_t last_row, const std::string& first_col, const std::string& last_col);
  void clear_workbook_labels();
  // A template's conditions: key fields, their buttons, matching values and
  // periods.
  void show_conditions(const LinkConditionScreen& c);
  void show_key_fields(const std::vector<std::string>& names);
  void Enable_Table_Conditions(bool on);
  void Row_Column_Edit(bool on);
  void Data_Options(bool on);
  void check_overwrite_all();
  void focus_match_case(int index);
  void focus_first_row();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The ending period's (or year's) text box, and the control holding it.
  QLineEdit* end_period_box() const;
  QWidget* end_period_widget() const;

  QListWidget* lstKeyFields_ = nullptr;
  std::array<QLabel*, 4> lblKeyCode_{};
  std::array<QPushButton*, 4> cmdSelKeyField_{};
  std::array<QComboBox*, 3> MatchCase_{};
  QLineEdit* txtStartYr_ = nullptr;
  QComboBox* cboEndPeriod_ = nullptr;  // the program's ending period
  QLineEdit* txtEndYr_ = nullptr;       // the library's ending year
  QPushButton* bttnQuestion_ = nullptr;
  std::array<QLineEdit*, 2> txtRow_{};
  std::array<QLineEdit*, 2> txtCol_{};
  QLineEdit* txtSheetNum_ = nullptr;
  QLabel* lblDBPath_ = nullptr;
  QLabel* lblDBName_ = nullptr;
  QRadioButton* optAppendLast_ = nullptr;
  QRadioButton* optOverwrite_ = nullptr;
  QRadioButton* optOverWriteAll_ = nullptr;
};

}  // namespace qv

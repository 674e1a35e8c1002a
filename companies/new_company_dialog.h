#pragma once
// The new-company dialog frmNew ("Quarvel - NEW"): the name of a new company,
// or of a new subsidiary of an existing one, its country and its periods
// (last year, number of periods, months of the last period, year-end month),
// and the list of last years kept in the names database. Modeless; the main
// window stays disabled while it is open: the dialog is a window of its own,
// not a child of the window it disables.

#include <QDialog>
#include <QPointer>
#include <functional>

#include "app_state.h"
#include "main_window_view.h"
#include "new_company.h"
#include "statement_writes.h"

class QComboBox;
class QLineEdit;

namespace qv {

class NameBoxFilter;

class NewCompanyDialog : public QDialog {
  Q_OBJECT
 public:
  struct Hooks {
    std::function<void()> unload_current;  // Unload_Current_Frm
    std::function<void()> show_statpl;     // the country's statutory P&L screen
    // Runs the part of the creation that puts the new company's tables in
    // the place of the open one's (also when its first save fails and no
    // company stays open), lending it the tables to fill.
    ReplaceTables replace_tables;
  };
  NewCompanyDialog(AppState& state, MainWindowView& view, QWidget* disabled, Hooks hooks, QWidget* parent = nullptr);
  ~NewCompanyDialog() override;

  // The size it opens at, in twips.
  static constexpr int kDesignedWidth = 8400, kDesignedHeight = 4800;

  void Display_Company_List();
  // Match_List_Entry: selects the entry whose key (the text before " - ")
  // equals the text's, letter case ignored; otherwise the first entry and false.
  static bool Match_List_Entry(QComboBox& box, const QString& text);
  // Leaving a list box: the match, the focus kept when there was none.
  void Leave_List_Box(QComboBox& box);
  // OK: true when the company was created (the dialog then closes).
  bool cmdOK_Click();
  void cmdAdd_Click();
  void cmdDelYr_Click();

  QComboBox* CompList() const { return CompList_; }
  QLineEdit* txtNewSub() const { return txtNewSub_; }
  QComboBox* cboCountry() const { return cboCountry_; }
  QLineEdit* LastYear() const { return LastYear_; }
  QComboBox* cboNumYears() const { return cboNumYears_; }
  QComboBox* cboNumMonths() const { return cboNumMonths_; }
  QComboBox* cboYearEnd() const { return cboYearEnd_; }
  QComboBox* cboLastYr() const { return cboLastYr_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::string> year_list() const;

  AppState& state_;
  MainWindowView& view_;
  QPointer<QWidget> disabled_;
  Hooks hooks_;
  QComboBox* CompList_;
  QLineEdit* txtNewSub_;
  QComboBox* cboCountry_;
  QLineEdit* LastYear_;
  QComboBox* cboNumYears_;
  QComboBox* cboNumMonths_;
  QComboBox* cboYearEnd_;
  QComboBox* cboLastYr_;
};

}  // namespace qv

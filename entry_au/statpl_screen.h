#pragma once
// StatPLFrm, "Statutory Profit & Loss": the main window's screen of code 1 in
// the Australian layout, the summary of profit_loss_summary.h with the
// Australian rows. One year column of 15 cells per shown period, from sales
// and other income down to the retained profit at the end of the year.
// The amounts are the lines of the section aus::pl::kStatement, shown
// through a StatementSectionModel over the company's document. The analyst
// types the year of the first period, the months of later periods,
// operating profit, income tax, minority interest and the opening retained
// profit of the first period; the schedules behind the buttons give sales
// and other income, expenses, extraordinary items and other appropriation.
// While the analyst types, the figures typed are held in an open edit of the
// document, and the worked-out cells show what committing it would leave
// (DocumentEdit::preview: the profits after tax and the retained profit
// carried through the later periods, by the document's rules); the
// automatic expenses, sales and other income less operating profit, show at
// once in the cost-reconciliation records as the edit holds them
// (DocumentEdit::move_cost_record); nothing is written to the tables or the
// records until a column is stored. Closing the screen unstored drops them. A commit,
// the store before paging and the unload of an edited screen hand the
// document only the figures typed; it works out their columns and carries
// the retained profit through the periods and into the balance sheet. Once a
// schedule closes, the document works out the shown columns from what the
// schedule stored and the schedules' lines show as the table holds them.
// The schedules type into the screen's own edit (window_edit) and each
// commits only its own lines of it at its close; the screen follows the
// edit (the automatic expenses and the operating profit the expenses beside
// it hold there show at once, the column worked out from them) and the
// document (the strip follows the records as each commit leaves them);
// after the sales and other income, while some period's expenses disagree,
// the automatic expenses follow the sales and the operating profit as shown,
// and after a moved display choice of the extraordinary items the rows it
// decides show the lines it says.
//
// The main window reaches the screen through its hooks: commit (the commit
// handler), unload (run when the screen is closed), refresh (after paging),
// show_switches (after a group command), the store before paging
// (Save_StatPL_Array) and the caption request of the label renaming
// (Update_StatPL_Buttons). commit and unload raise EntryRefused when a cell
// holds text the screen refuses; the screen has then beeped and focused it.

#include <cstdint>
#include <functional>
#include <string>

#include <QPointer>

#include "app_state.h"
#include "main_window_view.h"
#include "open_screens.h"
#include "profit_loss_summary.h"
#include "statpl_parent.h"

class QCheckBox;
class QLabel;

namespace qv {

class DocumentEdit;
class StatementSectionModel;
class Y1Costs;
class YearColumnBinding;
enum class ReconcileAnswer : int16_t;

// What the screen asks of the windows around it; each has a default for a
// screen shown on its own.
struct StatPLLinks {
  // cmdBttn(index), 0 to 4: shows the schedule (0 sales and other income, 1
  // expenses, 2 and 3 extraordinary items, 4 other appropriation). Modal
  // schedules return once closed. Default: the schedules of this folder,
  // modally, and the expenses beside the screen.
  std::function<void(int index)> open_schedule{};
  // The main window's arrow that pages back by five periods (bttnArrow(0)).
  // Default: the page move done here (store, move, redisplay).
  std::function<void()> page_back{};
  // Shows an explanation in the information box. Default: frmInfo, waiting.
  std::function<void(const std::string& text)> show_info{};
  // Shows the expenses reconciliation dialog for the expenses screen that is
  // closing with a difference; the dialog posts Continue's differences
  // itself. Gives the answer. Default: the expenses screen's own question.
  std::function<ReconcileAnswer(Y1Costs& expenses)> reconcile_expenses{};
};

class StatPLFrm : public ProfitLossSummary, public OpenScreens, public StatPLParent {
  Q_OBJECT

 public:
  // Loads the screen (Form_Load): the columns built, aus::pl::OpProfAT_B
  // rebuilt, the page displayed, the box enabled unless locked, the
  // extraordinary captions.
  StatPLFrm(AppState& state, MainWindowView& view, StatPLLinks links = {}, QWidget* parent = nullptr);
  // The expenses schedule beside the screen goes before the edit it types
  // into.
  ~StatPLFrm() override;

  // The grid; its row indexes are StatPLParent's (kYear ... kRetProfEY).
  using ProfitLossSummary::grid;
  QCheckBox* chkExtItem() { return chkExtItem_; }
  QLabel* lblOpProf() { return grid().label(kOpProfAT); }
  bool StatPLFrm_Loaded() const { return loaded_; }

  // The main window's hooks.
  QWidget* widget() override { return this; }
  DocumentEdit& window_edit() override { return *edit_; }
  void commit(AppState& state);
  void unload(AppState& state);
  void redisplay(AppState&) {}
  void refresh(AppState&) { Display_Details(); }
  void show_switches(AppState& state, int16_t ticked);
  void Update_StatPL_Buttons(AppState& state, const std::string& caption) override;
  // Enables or disables chkExtItem (the lock and unlock dialogs).
  void Set_Switch_Box_Enabled(bool enabled);

  // Shows the document's figures of every shown column (a new model and
  // binding for the shown periods), the lock states, lblOpProf, the strip
  // and the box.
  void Display_Details();
  void Display_StatPL_Status();
  void Display_Year_Headings();
  // Shows the profits after tax of column i and the retained profit carried
  // from it through the shown columns, as the screen's edit previews them
  // with column i's figures typed; writes nothing. A result beyond 32 bits
  // raises 6 and shows nothing.
  void Calc_RetProf_Details(int i);
  // Hands the document the figures typed into the shown columns (the store
  // before paging too), then stores the switch and the label of the
  // operating profit after tax.
  void Save_StatPL_Array();
  void Save_Status();
  // Commits the screen; false (nothing stored) when a cell was refused.
  bool CommittHandler();
  // The unload; false when a cell was refused and the screen stays. Then,
  // committed or not, the balance sheet's retained profit and equity follow
  // the P&L's.
  bool Form_QueryUnload();
  // Stores the months of the shown periods and what depends on them.
  void Update_Months_Details();
  // Pages back to the first periods (bttnArrow(0) pressed as often as needed).
  void Show_First_Periods();

  // The expenses schedule beside the screen, nullptr when none is open.
  Y1Costs* expenses() const;
  // Closes an open expenses schedule through its own close; false when it
  // stays open (a refused cell, or the analyst reconciles by hand).
  bool Close_Expenses();

  // The buttons.
  void cmdBttn_Click(int index) override;
  void chkExtItem_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  // The profits after tax and the retained-profit chain (Calc_RetProf_Details).
  void Calc_Column_Totals(int i) override { Calc_RetProf_Details(i); }
  // The column's sales and other income and its operating profit.
  OperatingFigures operating_figures(int i) override;
  // A changed cell without a rule of its own: the automatic expenses too.
  void recompute_column(int i) override;
  DocumentEdit& summary_edit() override { return *edit_; }

 private:
  static std::vector<GridRow> rows(StatPLFrm* self);
  // The statement item a grid row shows as the display switch stands (0 for
  // none).
  int item_of_row(int row) const;
  // A new model and binding of the section for the shown periods, the rows
  // showing the lines as the display switch stands; nothing is shown.
  void bind_section();
  // Shows what the schedules opened from the screen hold in its edit: each
  // column's automatic expenses as its record shows them, and an operating
  // profit the expenses schedule set there (or dropped) in place of the one
  // shown, the column then worked out again. A cell typed and not yet read
  // stays as typed.
  void follow_edit();
  void local_page_back();

  AppState& state_;
  MainWindowView& view_;
  StatPLLinks links_;
  QCheckBox* chkExtItem_;
  QPointer<Y1Costs> expenses_;
  StatementSectionModel* model_ = nullptr;
  YearColumnBinding* binding_ = nullptr;
  DocumentEdit* edit_;  // holds the figures typed until a column is stored
  bool loaded_ = false;
  bool following_ = false;  // follow_edit is showing the edit's figures
  bool first_periods_shown_ = false;
};

}  // namespace qv

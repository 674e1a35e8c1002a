#pragma once
// The key-results window frmGraph ("Key Results Comparisons"), opened
// modally from the graph screen's "Details" button: the two graphed results
// period by period on the chosen capital base, and the printing of the
// graph screen's charts or of the key-results tables. It reads the graph
// screen through KeyResultsSource, never its widgets.

#include <QDialog>
#include <cstdint>
#include <string>

#include "app_state.h"
#include "key_results_choice.h"
#include "main_window_view.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace qv {

class ReportGrid;

// Opens the window modally over parent and returns when it is closed. The
// progress bar of a printout is the one of the main window that parent lies
// in (none when it lies in no main window).
void Show_Key_Results_Window(QWidget* parent, AppState& state, const KeyResultsChoice& choice,
                             KeyResultsSource& source);

// The window itself: the tab "Data" with the grid of the two graphed results,
// the tab "Print" with the type ("Graph", "Data") and the balances of the
// data printout, "&Print" and "Cance&l Selection", and "&Close". The print
// choices are always what the option buttons show. Every event runs at the
// command boundary: a failure is reported and the window stays.
class frmGraph : public QDialog {
  Q_OBJECT
 public:
  enum class Output { None, Graph, Data };

  // The load: no type and no balances chosen, "Cance&l Selection" enabled,
  // the window sized and centred. The grid is laid out and filled each time
  // it has been laid out (when the window opens and after each resize).
  frmGraph(AppState& state, MainWindowView& view, const KeyResultsChoice& choice, KeyResultsSource& source,
           QWidget* parent = nullptr);

  QTabWidget* SSTab1() const { return tabs_; }
  ReportGrid* MSFlexGrid1() const { return grid_; }
  QRadioButton* optGraph() const { return graph_; }
  QRadioButton* optData() const { return data_; }
  // 1 optOpen "Openning Balances", 2 optClose, 3 optAvg, 4 optAll.
  QRadioButton* Balance(int16_t type) const;
  QPushButton* cmdPrint() const { return print_; }
  QPushButton* cmdCancel() const { return cancel_; }
  QPushButton* cmdClose() const { return close_; }

  Output OutputType() const;
  int16_t BalanceType() const;  // 0 none, 1 to 4 the balances above
  // The text of a grid cell (row and column from 0); "" outside the grid.
  std::string Grid_Text(int row, int col) const;

  void Set_Grid_Columns();
  void Display_Grid_Details();
  void optGraph_Click();
  void optData_Click();
  void Balance_Click(int16_t type);
  void cmdPrint_Click();
  void cmdCancel_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Clear_All_Options();
  void Enable_Balances(bool on);

  AppState& state_;
  MainWindowView& view_;
  KeyResultsChoice choice_;
  KeyResultsSource& source_;
  QTabWidget* tabs_;
  ReportGrid* grid_;
  QRadioButton* graph_;
  QRadioButton* data_;
  QButtonGroup* types_;
  QButtonGroup* balances_;
  QPushButton* print_;
  QPushButton* cancel_;
  QPushButton* close_;
};

}  // namespace qv

#pragma once
// The graph screen frmAnalysis, "Graphical Comparison" (screen code 13): for
// one period (the data year) the thirteen results of the analysis on the
// chosen capital base, and two of them, ticked, drawn over a run of periods
// as two charts ("2 graphs") or together in one ("2-in-1"), as bars or
// lines. "Details" opens the key-results window for the two results and
// "&Cost of Capital" the cost-of-capital dialog. It reads the analysis of the
// value engine and writes only the economic-value labels and EcnV_Label.
//
// The charts are QtCharts; a test may hand the screen its own charts (which
// then take no place on the form).

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app_state.h"
#include "chart.h"
#include "child_screen.h"
#include "graph_screen_setup.h"
#include "key_results_window.h"
#include "open_screens.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qv {

struct ItemRange;

class frmAnalysis : public QWidget,
                    public ChildScreen,
                    public OpenScreens,
                    public KeyResultsSource,
                    private GraphScreenLists {
 public:
  // Builds the charts Graph1, Graph2, Graph3 (1-3); QtCharts when empty.
  using ChartFactory = std::function<std::unique_ptr<Chart>(int n)>;

  // The form load: CurrScreenType 13, Analysis_Loaded, the report screens'
  // loaded flags cleared, then Initialisation brings the screen to its
  // opening state (results and charts drawn).
  explicit frmAnalysis(AppState& state, QWidget* parent = nullptr, ChartFactory charts = {});
  ~frmAnalysis() override;

  // Public procedures.
  void Update_Details();
  void Update_Graph();
  void Show_Options() override;
  void Display_Name_List() override;
  void Display_Year_On_YearLists() override;
  void DisableGraphIfLastYear(int16_t CurrentYr);
  bool isLastYear(int16_t CurrentYr) const;
  int16_t& CurrDataYear() { return screen_.CurrDataYear; }
  int16_t& CurrGraphYear() { return screen_.CurrGraphYear; }

  const GraphScreenState& screen_state() const { return screen_; }

  // Controls, for the window and its tests.
  std::array<QRadioButton*, 3> optOpen{};
  std::array<QLabel*, 13> lblItem{};
  std::array<QCheckBox*, 13> chkItem{};
  std::array<QLineEdit*, 13> Result{};  // row k's result box is Result[k - 1]
  QComboBox* cboYearData = nullptr;
  QComboBox* cboStartYrGrph = nullptr;
  QLineEdit* txtNumYrs = nullptr;
  QToolButton* UpDown1Up = nullptr;
  QToolButton* UpDown1Down = nullptr;
  QListWidget* lstName = nullptr;
  QRadioButton* optBar = nullptr;
  QRadioButton* optLine = nullptr;
  QRadioButton* optOne = nullptr;
  QRadioButton* optTwo = nullptr;
  QPushButton* cmdWACC = nullptr;
  QPushButton* cmdGraph1 = nullptr;

  // Handlers, each inside the command boundary.
  void cboYearData_Click();
  void cboStartYrGrph_Click();
  void optOpen_Click(int index);
  void chkItem_Click(int index);
  void lstName_Click();
  // The number box: a key typed (its character code), and the box left.
  // Returns false when the key is discarded.
  bool txtNumYrs_KeyPress(int key_ascii);
  void txtNumYrs_LostFocus();
  void UpDown1_UpClick();
  void UpDown1_DownClick();
  void optBar_Click();
  void optLine_Click();
  void optOne_Click();
  void optTwo_Click();
  void cmdWACC_Click();
  void Show_Key_Results();

  // ChildScreen
  QWidget* widget() override { return this; }
  void unload(AppState& state) override;
  void refresh(AppState& state) override;
  void show_switches(AppState&, int16_t) override;
  void redisplay_after_dialog(AppState&) override;

  // OpenScreens: the label-renaming dialog.
  void Analysis_Display_Name_List(AppState& state) override;
  void Analysis_Update_Details(AppState& state) override;

  // KeyResultsSource
  std::string name_list_text() const override;
  bool upper_chart_visible() const override;
  Chart& chart(int n) override;

  // The choice "Details" hands the key-results window.
  KeyResultsChoice key_results_choice() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_form(const ChartFactory& charts);
  void run(const std::function<void()>& handler);
  int16_t periods_left() const;
  // Limits the number box (Check_Num_Periods) and returns the number.
  int16_t Check_Num_Periods();
  void Plot_Item_Graph(int16_t item, int16_t position, bool percentage);
  // The two results in the combined chart, each flagged when it is a
  // percentage. Results of one unit share the value axis; a percentage
  // beside an amount goes on an axis of its own on the right ("%"), the
  // amount keeping the left one ("$"), each scaled to its own range.
  void Plot_Combined_Graph(int16_t itemA, int16_t itemB, int16_t setA, int16_t setB, bool percentA, bool percentB);
  void Clear_Graph(int16_t position);
  // The combined chart with one result alone: one set, its label the title
  // and the only legend.
  void Plot_Combined_Single(int16_t item, bool percentage);
  // One result's points in a chart of one set: n periods from the graph's
  // first period on the result's own range; from the last period, two empty
  // points on an axis from 0 to empty_max.
  void fill_one_result(Chart& g, int16_t item, const ItemRange& range, int16_t n, double empty_max);
  void Set_Graph_Type(int16_t type);
  void Set_Layout(int16_t option);
  void Set_Selection_Box(int16_t row, bool ticked);
  void Show_Charts();
  std::string Start_Heading(int16_t period) const;

  AppState& state_;
  GraphScreenState screen_;
  std::array<Chart*, 3> graphs_{};
  std::array<std::unique_ptr<Chart>, 3> own_graphs_{};  // charts that are no widgets
  QGroupBox* type_frame_ = nullptr;
  QGroupBox* layout_frame_ = nullptr;
  int16_t graph_type_ = kGraph2DBar;
  bool filling_ = false;  // programmatic changes of boxes and lists
};

// Registers frmAnalysis as screen code 13 in both layouts.
void Register_Analysis_Screen(class ScreenRegistry& registry);

}  // namespace qv

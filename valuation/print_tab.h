#pragma once
// The " Print" tab of the valuation screen: what to print (the graphs on
// show or the report's data sections), the print and printer set-up
// buttons, with their handlers (valuation_printing.cpp).

#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "table.h"
#include "valuation_tab.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qv {

class PrintTab : public ValuationTab {
 public:
  explicit PrintTab(ValuationShell& shell);

  void cmdPrint_Click();
  void cmdPrinterSetup_Click();
  void Print_Graphs_Or_Data();
  // The graph(s) on show, then the job ends.
  void Print_Current_Graphs();
  // The data sections chosen in cboPrintData, page after page (six period
  // columns a page, at most eight pages), as one print job. Printer
  // failures are answered in message boxes and cancel the job (a missing
  // driver offers Retry).
  void Print_Valuation_Data();
  // The page table of report rows a..b and columns c..d: the heading rows
  // 1-4 for the page's columns, the section's rows from row 6 for one column
  // more, each figure in its row's pre-format.
  Table Load_Print_Array(int a, int b, int c, int d) const;
  void Print_Valuation_Page(const Table& PrintArr, int first_row, int last_row, int16_t PageNum, int16_t NumPages,
                            int16_t first_col, int16_t last_col, const std::string& Title);
  void Print_Page_Header(int16_t PageNum, int16_t NumPages);
  void Print_Report_Title(const std::string& Title, double Y);
  double Print_Column_Headings(const Table& PrintArr, int16_t first_col, int16_t last_col, double Y);
  void Print_Report_Line(const Table& PrintArr, const std::string& Caption, int a, int b, int Row, double Y, bool Bold,
                         std::string_view Format);
  void Print_Rule(double x1, double x2, double y1, double y2, int width);

  // ---- Start-up ----
  // "Data" chosen, the list holding only "Value Data" (chosen), until a
  // report-type option loses the focus.
  void Load_Choices();
  void Set_Help_Context_IDs(int topic);
  // The data list refilled quietly, nothing chosen; then its first entry
  // chosen.
  void Fill_Data_List(const QStringList& entries);
  void Choose_First_Data();

 private:
  friend struct testing::ValuationTabControls;
  struct Controls {
    QGroupBox* fraPrintWhat = nullptr;
    std::array<QRadioButton*, 2> optPrint{};  // "Current Graph(s)", "Data"
    QButtonGroup* print_group = nullptr;
    QComboBox* cboPrintData = nullptr;  // filled by the report type
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPrinterSetup = nullptr;
  };
  Controls ui_;
};

}  // namespace qv

#pragma once
// The economic value added framework (frmECNFramework) as data: for one
// period p of the open company the P&L side (revenue down to NOPAT, and the
// period's cost of capital) and the capital side (current assets and
// liabilities and fixed assets of the capital period, down to the capital
// charge and economic value added) in fourteen boxes. The capital period is
// p - 1 for the opening base, p for the closing base, and the mean of both
// for the average base. No widgets.
//
// | box | caption              | AUS layout              | US layout               |
// |-----|----------------------|-------------------------|-------------------------|
// | 6   | Revenue              | VBAPL_Arr 4             | VBAPL_Arr 4             |
// | 1   | Cost of Sales        | VBAPL_Arr 8             | VBAPL_Arr 7             |
// | 7   | Gross Profit         | 6 - 1                   |                         |
// | 2   | Expense              | VBAPL_Arr 9 + 10 + 11   | VBAPL_Arr 8 + 9 + 10    |
// | 3   | Tax                  | ValueReportArr 10       | ValueReportArr 10       |
// | 8   | NOPAT                | 7 - 2 - 3               |                         |
// | 4   | Current Assets       | VBABS_Arr 13            | VBABS_Arr 16            |
// | 5   | Current Liabilities  | VBABS_Arr 25            | VBABS_Arr 31            |
// | 10  | Working Capital      | 4 - 5                   |                         |
// | 9   | Fixed Assets         | VBABS_Arr 49            | VBABS_Arr 63            |
// | 13  | Total Capital        | 10 + 9                  |                         |
// | 12  | WACC                 | ValueReportArr 71       | ValueReportArr 69       |
// | 11  | Capital Charge       | 13 x 12 / 100           |                         |
// | 14  | Economic Value Added | 8 - 11                  |                         |

#include <string>
#include <vector>

#include "app_state.h"
#include "eva_boxes.h"

namespace qv {

inline constexpr int kFrameworkBoxes = 14;
using FrameworkBoxes = ResultBoxes<kFrameworkBoxes>;

inline constexpr const char* kFrameworkOpeningMessage =
    "Please choose another period other than the opening period as there is no data present.";

class EvaFramework : public EvaChoices<kFrameworkBoxes> {
 public:
  explicit EvaFramework(const AppState& state) : EvaChoices(kFrameworkOpeningMessage), state_(state) {}

  // The period list: "Opening", then the headings of periods 2 to NumYrs
  // (entry k stands for period k + 1).
  std::vector<std::string> Period_List() const;

  // The load: the last entry, then the opening base.
  void Load();

  // Capital side for capital period q.
  void GrabData(int q);

 private:
  void Load_Framework_PL(int p);
  void Load_Average_Capital(int p);
  void capital_from(double current_assets, double current_liabilities, double fixed_assets);
  void Format_Framework_Boxes();

  bool show_pl(int p) override {
    Load_Framework_PL(p);
    return true;
  }
  void show_capital(int q) override { GrabData(q); }
  void show_average_capital(int p) override { Load_Average_Capital(p); }

  const AppState& state_;
};

}  // namespace qv

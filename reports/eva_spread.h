#pragma once
// The economic value added spread model (frmECNSpread) as data: for one
// period p of the valuation (actual periods first, then projected ones) the
// NOPAT, the net assets of the chosen capital base, the economic return on
// capital (NOPAT / net assets x 100), the cost of capital, the spread (return
// less cost of capital) and economic value added (net assets x spread / 100),
// each step worked from what the box before it shows. No widgets.
//
// An actual period t (t <= NumYrs) reads the value report: NOPAT row 12,
// closing capital row 37, cost of capital row 71 (AUS) or 69 (US). A
// projected period reads the specific projection, column t - NumYrs: NOPAT
// item 3, capital item 4, cost of capital item 12; a projected column outside
// 1 to 20 shows blank boxes. Net assets of 0 leave the return, the spread and
// economic value added blank; a NOPAT of 0 gives a return of "0.00".

#include <optional>
#include <string>
#include <vector>

#include "app_state.h"
#include "eva_boxes.h"

namespace qv {

// Boxes Text1(8) to Text1(13).
enum SpreadBox {
  kSpreadNopat = 8,
  kSpreadNetAssets = 9,
  kSpreadEVA = 10,
  kSpreadEcnROCE = 11,
  kSpreadWACC = 12,
  kSpreadPercent = 13,
};
using SpreadBoxes = ResultBoxes<13>;

inline constexpr const char* kSpreadOpeningMessage =
    "Please choose another period other than the opening period as there is insufficient data.";

class EvaSpread : public EvaChoices<13> {
 public:
  explicit EvaSpread(const AppState& state) : EvaChoices(kSpreadOpeningMessage), state_(state) {}

  // "Opening", then the valuation's headings of periods 2 to NumValPeriods
  // (entry k stands for period k + 1).
  std::vector<std::string> Period_List() const;
  // The entry of the last actual period (NumYrs).
  int Last_Actual_Entry() const;

  // The load: the last actual period's entry, then the opening base.
  void Load();

 private:
  struct Figures {
    double nopat;
    double wacc;
    double capital;
  };
  // The figures of period t; nothing for a projected period outside the
  // specific projection.
  std::optional<Figures> figures(int t) const;
  bool Load_Spread_NOPAT_WACC(int p);
  void Calc_Spread_Details(int capital_period);
  void Calc_Average_Spread(int p);
  void spread_from(double net_assets);

  bool show_pl(int p) override { return Load_Spread_NOPAT_WACC(p); }
  void show_capital(int q) override { Calc_Spread_Details(q); }
  void show_average_capital(int p) override { Calc_Average_Spread(p); }
  // A period the figures cannot be read for stays blank.
  bool figures_readable(int p) const override { return figures(p).has_value(); }

  const AppState& state_;
};

}  // namespace qv

#pragma once
// The figures of the period-by-period projection screen, without the screen:
// the working table Projection_Arr (item 1..12, projected period
// 1..numprojyears) filled from SpecificProjArr, or from the table a
// sensitivity or target run prepares, and written back; the initial
// projection of every opening; and the forward (% increases to amounts and
// SWC) and reverse (typed amounts to % increases and SWC) calculations, on
// the NOPAT and on the EcRoce basis, over the shown columns and the projected
// periods after them.
//
// The screen's cells are reached through ProjectionCells (texts in and out),
// so the calculations run without widgets. Rates, the months factor and
// EcRoce are single precision, amounts double. A % increase is a yearly rate:
// over m months a quantity grows by m / 12 times it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app_state.h"

namespace qv {

// The rows of the screen's grid, top to bottom (a cell's position in its
// column).
namespace projection_rows {
inline constexpr int kYear = 0;
inline constexpr int kVBAIncrNopat = 1;
inline constexpr int kVBAIncrCapital = 2;
inline constexpr int kVBAActualNopat = 3;
inline constexpr int kVBAActualCapital = 4;
inline constexpr int kVBASWC = 5;
inline constexpr int kStatIncrNopat = 6;
inline constexpr int kStatIncrCapital = 7;
inline constexpr int kStatActualNopat = 8;
inline constexpr int kStatActualCapital = 9;
inline constexpr int kStatSWC = 10;
inline constexpr int kWacc = 11;
inline constexpr int kNumShares = 12;
inline constexpr int kCount = 13;
}  // namespace projection_rows

// The most projected periods the screen shows side by side.
inline constexpr int kMostShown = 6;

// The item of Projection_Arr a row shows (0 for the year row).
int Projection_Item_Of_Row(int row);

// The number of shares a period takes: a whole number from 1 to
// 2,147,483,647 (a fraction of a share is no count). No shares would leave
// the period's market capitalisation without a share price.
inline constexpr const char* kSharesRule = "The number of shares is a whole number from 1 to 2,147,483,647.";
inline constexpr const char* kRefusedSharesRule =
    "Not done: the marked cell holds an entry that is not accepted. The number of shares is a whole number from 1 "
    "to 2,147,483,647.";
bool Valid_Share_Count(double shares);

// The formulas of one projected period of one side (value-based items 1-5,
// statutory 6-10), each written once for the shown columns and the periods
// after them. `months` is the period's length; % increases and the WACC are
// given in per cent.

// Forward on the NOPAT basis, from the period before (nopat, capital):
// NOPAT and capital grown by their yearly % increases over the months, and
// the surplus over the cost of capital, NOPAT - months/12 x capital x WACC.
struct NopatProjection {
  double Nopat = 0;
  double Capital = 0;
  double SWC = 0;
};
NopatProjection Project_Nopat(double nopat, double capital, float nopat_pct, float capital_pct, float wacc_pct,
                              int16_t months);

// Reverse on the NOPAT basis, from the typed NOPAT and capital of the period
// and those of the period before: the yearly % increases and the surplus.
struct NopatIncreases {
  float NopatPct = 0;
  float CapitalPct = 0;
  double SWC = 0;
};
NopatIncreases Nopat_Increases(double nopat_before, double capital_before, double nopat, double capital,
                               float wacc_pct, int16_t months);

// Forward on the EcRoce basis: EcRoce (single precision) and capital grown,
// and the surplus, EcRoce x capital x months/12 - months/12 x capital x WACC.
struct EcRoceProjection {
  float EcRoce = 0;
  double Capital = 0;
  double SWC = 0;
};
EcRoceProjection Project_EcRoce(float ecroce, double capital, float ecroce_pct, float capital_pct, float wacc_pct,
                                int16_t months);

// Reverse on the EcRoce basis: the yearly % increases and the surplus,
// (EcRoce - WACC) x the capital before x months/12.
struct EcRoceIncreases {
  float EcRocePct = 0;
  float CapitalPct = 0;
  double SWC = 0;
};
EcRoceIncreases EcRoce_Increases(float ecroce_before, double capital_before, float ecroce, double capital,
                                 float wacc_pct, int16_t months);

// The shown cells of the screen: row (projection_rows) by shown column (from
// 0).
class ProjectionCells {
 public:
  virtual ~ProjectionCells() = default;
  virtual std::string text(int row, int col) const = 0;
  virtual void set_text(int row, int col, const std::string& text) = 0;
};

// Fills Projection_Arr at the screen's opening: dimensioned 12 x numprojyears
// and filled by the first case that holds: a target run (its rates, the WACC
// grown from GrowBase); a WACC-only run (flat value-based figures, the first
// period's shares everywhere, the WACC grown from GrowBase in six-decimal
// steps); the combined sensitivity pass (from SensWACCBase, unrounded;
// raises SensWACCRun); a WACC changed by the cost of capital (LastWACC in
// every period); otherwise a copy of SpecificProjArr. The three runs put
// the price run's shares (PriceRunShares), when set, into every period.
void Load_Projection_Arr(AppState& state);

// Copies every cell of Projection_Arr (items 1..12, periods
// 1..numprojyears) into SpecificProjArr, keeping its type; later periods of
// SpecificProjArr stay as they are.
void Copy_Projection_Arr(AppState& state);

// The WACC check of a typed cell: true for 0 to 100; otherwise the message
// "The value of Cost of Capital need to be between 0 and 100 only." (title
// "Edit Check") and false, also for text that is not a number.
bool isValidWACC(const std::string& text);

class ProjectionCalculator {
 public:
  ProjectionCalculator(AppState& state, ProjectionCells& cells) : state_(state), cells_(cells) {}

  int16_t DataType = 1;              // 1 NOPAT projection, 2 EcRoce projection
  int16_t StartYearInd = 0;          // the last actual period's valuation column
  int16_t FirstShownProjPeriod = 1;  // the projected period of the first shown column
  int16_t NumShownColumns = 1;       // numprojyears, at most 6

  // Items 3-5 and 8-10 of every projected period worked out afresh from the
  // % increases and the WACC of Projection_Arr (the opening's projection).
  void Calc_Initial_Projection();

  // The figures of the period before the first shown column, for the
  // calculation type (1, 2 NOPAT value-based / statutory; 3, 4 EcRoce).
  void Get_Projection_Base_Values(double& nopat, float& ecroce, double& capital, int16_t type) const;

  // Forward (from the % cells) and reverse (from the amount cells)
  // calculations of one side over the shown columns, then the later periods.
  void Calculate_Nopat_Actual_Data(int16_t type);
  void Calculate_Nopat_Increase_Data(int16_t type);
  void Calculate_EcRoce_Actual_Data(int16_t type);
  void Calculate_EcRoce_Increase_Data(int16_t type);

  // The later periods (after the last shown column), from Projection_Arr.
  void Calculate_Nopat_Actual_Later_Periods(double nopat, double capital, int16_t type);
  void Calculate_Nopat_Increase_Later_Periods(double nopat, double capital, int16_t type);
  void Calculate_EcRoce_Actual_Later_Periods(float ecroce, double capital, int16_t type);
  void Calculate_EcRoce_Increase_Later_Periods(float ecroce, double capital, int16_t type);

  // The first shown No. of shares or WACC cell that cannot be stored: not a
  // number, or shares beyond the 32-bit range. (row, column).
  std::optional<std::pair<int, int>> Refused_Other_Data() const;
  // The first shown No. of shares cell whose number is no valid share count
  // (Valid_Share_Count): the analyst's entries; a run of the Sensitivity or
  // Target tab stores the shares it was given.
  std::optional<std::pair<int, int>> Refused_Share_Count() const;
  // The shown No. of shares (32-bit) and WACC (single) cells into items 11
  // and 12. Call when Refused_Other_Data finds nothing.
  void Store_Other_Data();
  // Store_Other_Data, then Copy_Projection_Arr.
  void Save_Projection_Arr();

  // The shown cells from Projection_Arr (the year row excepted).
  void Display_Projection_Cells();

 private:
  int16_t period(int col) const { return static_cast<int16_t>(FirstShownProjPeriod + col); }
  int16_t months(int period) const;
  float number_single(int row, int col) const;
  double number_double(int row, int col) const;
  void show(int row, int col, double value, std::string_view picture);
  // A period's items of one side (offset 0 or 5): 3-5 of a forward
  // calculation, 1, 2 and 5 of a reverse one.
  void store(int off, int k, const NopatProjection& r);
  void store(int off, int k, const EcRoceProjection& r);
  void store(int off, int k, float first_pct, float capital_pct, double swc);
  Cell& item(int item, int period);
  int16_t last_period() const;
  // The forward and reverse calculations on a basis (NOPAT or EcRoce: the
  // first figure's type, formulas and picture), over the shown columns and
  // then the later periods.
  template <class Basis>
  void calculate_actual(int16_t type);
  template <class Basis>
  void calculate_actual_later(typename Basis::First first, double capital, int16_t type);
  template <class Basis>
  void calculate_increase(int16_t type);
  template <class Basis>
  void calculate_increase_later(typename Basis::First first, double capital, int16_t type);

  AppState& state_;
  ProjectionCells& cells_;
};

}  // namespace qv

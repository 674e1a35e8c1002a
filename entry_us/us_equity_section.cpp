#include "us_equity_section.h"

#include <QCheckBox>
#include <QLabel>

#include "busy_cursor.h"
#include "equity_totals.h"
#include "number_format.h"
#include "us_balance_section.h"
#include "us_rows.h"
#include "us_section_geometry.h"

namespace qv {
namespace {

std::vector<GridRow> us_equity_rows() {
  const auto computed = CellKind::Computed;
  const auto nav = KeyForm::NavigationOnly;
  auto line = [&](const char* name, const char* caption, int bs_row, int top, bool bold = false) {
    return GridRow{.name = name, .caption = caption, .kind = computed, .key_form = nav, .bold = bold,
                   .us_row = bs_row, .top = top};
  };
  // The counts enter no total: keys mark the screen edited, nothing is worked out.
  auto count = [&](const char* name, const char* caption, int bs_row, int top) {
    return GridRow{.name = name, .caption = caption, .key_form = KeyForm::C, .us_row = bs_row,
                   .store = StoreForm::Double, .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .key_form = nav, .top = 45},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .key_form = nav, .top = 360},
      line("ComShares", "Common Shares", us::bs::CommonShares, 720),
      line("PrefStock", "Preferred Stock", us::bs::PrefStock, 1040),
      line("ConvSec", "Convertible Securities", us::bs::ConvSec, 1350),
      line("PaidInCap", "Additional Paid-in-Capital", us::bs::AddPaidInCap, 1665),
      line("ForCurTrans", "Foreign Currency Translation", us::bs::For_Cur, 1980),
      line("Other", "Other", us::bs::Oth_Res, 2295),
      line("RetEarnEYr", "Retained Earnings End-of-Year", us::bs::RetEarnEYrAfterAdj, 2610),
      line("NetInvGain", "Net Investment Gains(Losses)", us::bs::TotNetInvestGain, 2925),
      {.name = "Total1", .caption = "", .caption_kind = CaptionKind::None, .kind = computed, .key_form = nav,
       .us_row = us::bs::Total_SE, .top = 3240},
      line("ESOPOblig", "Less ESOP Oblig.&&Def' Charges", us::bs::ESOPOblig, 3555),
      line("TreasuryStock", "Less Treasury Stock", us::bs::TreasuryShares, 3870),
      line("MinPenLiab", "Less Minimum Pension Liab.Adj.", us::bs::MinPensionLiab, 4185),
      line("TSE", "Total Shareholder's Equity", us::bs::TSE, 4500, true),
      line("TLSE", "Tot.Liabs. && S/holder's Equity", us::bs::TLSE, 4815, true),
      count("NIS", "No. Issued Shares", us::bs::Num_Shares, 5175),
      count("NPS", "No. Preferred Stock", us::bs::NumPrefStock, 5490),
      count("NCN", "No. Common Stock Equivalents", us::bs::NumCommonStockEquiv, 5805),
  };
}

}  // namespace

frmY1SE_US::frmY1SE_US(AppState& state, BalanceSummaryParent& summary)
    : BalanceSheetSection(state, us_equity_rows(), summary, kTSE, SummaryCell::TSE) {
  setObjectName("frmY1SE_US");
  setWindowTitle("Shareholders Equity");
  Bind_Help_Key(*this, state.company, 50);
  // Room for the long captions and the boxes beside them.
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  // Enter does nothing here.
  grid().set_hooks({.recompute_column = [](int) {}, .enter = [] {}});
  for (int r : {kTSE, kTLSE}) {
    QFont f = grid().label(r)->font();
    f.setBold(true);
    grid().label(r)->setFont(f);
  }
  // After the cells: Close, then the boxes.
  close_in_tab_order();
  AdjustmentSwitches& s = state.engine.Switches;
  chkARR_ = add_switch_box("chkARR", s.ARR, kNetInvGain);
  chkFCT_ = add_switch_box("chkFCT", s.For_Cur, kForCurTrans);
  chkPenLiab_ = add_switch_box("chkPenLiab", s.MinPenLiab, kMinPenLiab);
  Load();
}

void frmY1SE_US::Calc_Shown_Equity_Totals() {
  AppState& st = state();
  const CompanyState& c = st.company;
  Table& bs = st.engine.BSArr;
  // Every shown period is worked out first: a failure writes nothing.
  bool changed = false;
  for (int i = 0; i < c.NumDispPeriods; ++i) {
    const auto p = static_cast<int16_t>(c.FirstDispPeriod + i);
    const EquityTotals t = Equity_Totals(Equity_Lines_Of_Period(st, p), cell_to_int32(bs(us::bs::TL, p)),
                                         cell_to_int32(bs(us::bs::TA, p)));
    const std::pair<int, int32_t> fresh[] = {
        {us::bs::Total_SE, t.Total}, {us::bs::TSE, t.TSE}, {us::bs::TLSE, t.TLSE}, {us::bs::Diff, t.Diff}};
    for (const auto& [row, v] : fresh)
      if (cell_leading_number(bs(row, p)) != v) changed = true;
  }
  for (int i = 0; i < c.NumDispPeriods; ++i) Calc_TLSE_Details(st, static_cast<int16_t>(c.FirstDispPeriod + i));
  if (changed) st.company.DataChanged = 1;
}

void frmY1SE_US::display() {
  BalanceSheetSection::display();
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c)
    g.set_text(kMonth, c, QString::fromStdString(cell_text(state().engine.StatPLArr(pl::Months, g.period(c)))));
}

bool frmY1SE_US::cmdClose_Click() {
  if (grid().refuse_if_bad_cell()) return false;
  {
    HourglassGuard hourglass;
    if (state().company.DataChanged == 1) {
      for (int c = 0; c < grid().n(); ++c) store_column(c, grid().period(c));
      Save_Switch_Boxes();
    }
  }
  Unload();
  return true;
}

}  // namespace qv

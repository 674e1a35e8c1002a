/*
 * Describes every item of the adjustments table as one compile-time row that holds its number, its
 * caption or separator, and the name of the loader that writes it. Both loaders share a country's
 * table: each passes its own name to write_captions, which picks out the rows carrying that tag.
 * The table is chosen anew from CurrCountry at each call, so the code must not change between
 * dimensioning the tables and filling them. Initialise_Adj_Details runs both loaders through a
 * callback and leaves the separators in AdjArr to initialise_details.
 */
#include "adjustments_layout.h"

#include <string_view>

namespace qv {

using namespace layout;

namespace {

// These strings are the tags that tie a row to its loader, so a row given the wrong one is
// captioned by the other loader.
constexpr std::string_view kMan = "Load_Adj_Man_Labels";
constexpr std::string_view kOpLease = "Load_Adj_OpLease_Labels";

// The maturity bands repeat verbatim in the three lease sub-blocks, the two
// blanks after "Yr" included.
constexpr std::string_view kBand2 = ">1 Yr  & <= 2 Yrs";
// One blank after "Yrs" against two after "Yr" puts the "&" at the eighth character in both
// captions.
constexpr std::string_view kBand3 = ">2 Yrs & <= 5 Yrs";
constexpr std::string_view kBand4 = ">5 Yrs";

// Items run from 1 to 47 without a gap; none and rule rows use up a number but get no caption.
// Band k of the lease block sits at items 21+k, 30+k and 35+k, so band 2 is at 23, 32 and 37.
constexpr Row kAdjAusRows[] = {
    text(1, "*INCREASES TO NCA", kMan),
    text(2, "Decrease Fixed Exp.", kMan),
    text(3, "Increase Income", kMan),
    text(4, "Asset Reval.(to Profit)", kMan),
    text(5, "Asset Reval.(to Resrv.)", kMan),
    none(6),
    text(7, "*INCREASES TO CA", kMan),
    text(8, "Decrease Fixed Exp.", kMan),
    none(9),
    text(10, "*TRANSFER PRICING", kMan),
    text(11, "*Increase In Sales :", kMan),
    text(12, "    Incr. to Other Debtors", kMan),
    text(13, "    Incr. to Bank", kMan),
    none(14),
    text(15, "*Increase Fixed Expenses :", kMan),
    text(16, "    Incr. to Other Creditors", kMan),
    text(17, "    Decrease to Bank", kMan),
    none(18),
    text(19, "*Change in Stock (Finished Goods)", kMan),
    text(20, "    Tot.Change in Fin.Goods(B/Sheet)", kMan),
    rule(21, kDoubleRule),
    text(22, "Amnt Payable: <= 1 Yr", kOpLease),
    text(23, kBand2, kOpLease),
    text(24, kBand3, kOpLease),
    text(25, kBand4, kOpLease),
    rule(26, kSingleRule),
    text(27, "*TOTAL", kOpLease),
    rule(28, kSingleRule),
    text(29, "Discount Factor(%)", kOpLease),
    none(30),
    text(31, "Calculated: <= 1 Yr", kOpLease),
    text(32, kBand2, kOpLease),
    text(33, kBand3, kOpLease),
    text(34, kBand4, kOpLease),
    none(35),
    text(36, "Present Value: <= 1 Yr", kOpLease),
    text(37, kBand2, kOpLease),
    text(38, kBand3, kOpLease),
    text(39, kBand4, kOpLease),
    none(40),
    rule(41, kSingleRule),
    text(42, "*TOTAL PV OF OP.LEASE", kOpLease),
    rule(43, kSingleRule),
    text(44, "Intrst Rate used", kOpLease),
    text(45, "Lease outstanding", kOpLease),
    text(46, "Interest Charge", kOpLease),
    rule(47, kDoubleRule),
};

// Here band k sits at items 26+k, 35+k and 40+k, so band 2 is at 28, 37 and 42. The same number
// can mean different things in the two layouts: item 42 is the lease total in the Australian table
// but a present-value band here.
constexpr Row kAdjUsRows[] = {
    text(1, "Decr.Fixed Expenditure (O.A.)", kMan),
    text(2, "Increase Income", kMan),
    text(3, "Asset Revaluation (to Profit)", kMan),
    text(4, "Asset Revaluation (to Reserve)", kMan),
    none(5),
    text(6, "Decr.Fixed Expenditure (C.A.)", kMan),
    none(7),
    text(8, "*Compensation Expense (ESOP)", kMan),
    text(9, "Decr.ESOP Comp. Exp.(Var.Exp)", kMan),
    text(10, "Decr.ESOP Comp. Exp. (Fix.Exp)", kMan),
    none(11),
    text(12, "*Defined Ben.&Post Retire.Benefit", kMan),
    text(13, "Decrease Plan Asset Value", kMan),
    none(14),
    text(15, "*TRANSFER PRICING", kMan),
    text(16, "*Increase In Sales :", kMan),
    text(17, "    Incr.to Other Receivables", kMan),
    text(18, "    Incr.to Bank", kMan),
    none(19),
    text(20, "*Increase Fixed Expenses :", kMan),
    text(21, "    Incr.Other Accounts Payable", kMan),
    text(22, "    Decrease to Bank", kMan),
    none(23),
    text(24, "*Change LIFO Invent.to FIFO Invent.", kMan),
    text(25, "    Total LIFO Reserve", kMan),
    none(26),
    text(27, "Amnt Payable: <= 1 Yr", kOpLease),
    text(28, kBand2, kOpLease),
    text(29, kBand3, kOpLease),
    text(30, kBand4, kOpLease),
    rule(31, kSingleRule),
    text(32, "*TOTAL", kOpLease),
    rule(33, kDoubleRule),
    text(34, "Discount Factor(%)", kOpLease),
    none(35),
    text(36, "Calculated: <= 1 Yr", kOpLease),
    text(37, kBand2, kOpLease),
    text(38, kBand3, kOpLease),
    text(39, kBand4, kOpLease),
    none(40),
    text(41, "Present Value: <= 1 Yr", kOpLease),
    text(42, kBand2, kOpLease),
    text(43, kBand3, kOpLease),
    text(44, kBand4, kOpLease),
    rule(45, kSingleRule),
    text(46, "*TOTAL PV OF OP.LEASE", kOpLease),
    rule(47, kDoubleRule),
    text(48, "Intrst Rate used", kOpLease),
    text(49, "Lease outstanding", kOpLease),
    text(50, "Interest Charge", kOpLease),
};

// The item count comes from the shared row counts, not from the length of the table, so a row
// added to the table needs the count changed with it.
constexpr Layout kAdjAusLayout{kAusRowCounts.Adj, kAdjAusRows};
constexpr Layout kAdjUsLayout{kUsRowCounts.Adj, kAdjUsRows};

// Any code that is_aus_layout does not accept gets the US table.
const Layout& current_adj_layout(const AppState& state) { return Adj_Layout(is_aus_layout(state.company.CurrCountry)); }

}  // namespace

// The reference is to a constant with static storage, so callers may keep it.
const Layout& Adj_Layout(bool aus) { return aus ? kAdjAusLayout : kAdjUsLayout; }

// The captions are written inside the callback, so a refused table shape leaves Adj_Labels
// untouched as well as AdjArr.
void Initialise_Adj_Details(AppState& state) {
  initialise_details(current_adj_layout(state), state.engine.AdjArr, [&] {
    Load_Adj_Man_Labels(state);
    Load_Adj_OpLease_Labels(state);
  });
}

void Load_Adj_Man_Labels(AppState& state) { write_captions(current_adj_layout(state), kMan, state.engine.Adj_Labels); }

// Can be run alone to rewrite the lease captions; it writes neither the captions of the other
// block nor AdjArr.
void Load_Adj_OpLease_Labels(AppState& state) {
  write_captions(current_adj_layout(state), kOpLease, state.engine.Adj_Labels);
}

}  // namespace qv

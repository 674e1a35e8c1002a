/*
 * Loads the base company's P&L into the last slots and adds each further company's P&L to it, slot
 * by slot. Load_PL_Details writes the base and returns its period count and first slot;
 * Consol_PL_Details checks a further company against those columns and passes each stored row to
 * Add_PL_Details. That walks the adder list of the country's layout, which AdderMaps builds once
 * so that no item row is added twice. The caller has to load the base and put its count into
 * NumConSolRecs[1] before adding.
 */
#include "profit_loss_consolidation.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "aus_rows.h"
#include "company_rows.h"
#include "consolidation_addition.h"
#include "consolidation_help.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "profit_loss_maps.h"
#include "progress_bar.h"
#include "prompter.h"
#include "slot_walk.h"
#include "statement_item.h"
#include "statement_tables.h"
#include "company_tables.h"
#include "text_compare.h"
#include "us_rows.h"

namespace qv::consolidation {
namespace {

using period_records::Layout;
using period_records::RowField;
using PlSection = profit_loss::Section;

constexpr const char* kTitle = "Consolidation Error";
// The adders of a layout, each its sections' fields in order, every item row
// once (the first adder that names it adds it): so the record's Sales,
// Aut_Costs and NetExtItems_A, which repeat a row, are not added twice.
class AdderMaps {
 public:
  // The order of the calls decides which adder gets a shared row. Main follows the six common
  // sections, so it takes only the record rows they left; the US sections after it get only rows
  // that Main has not taken.
  explicit AdderMaps(Layout layout) {
    const bool aus = layout == Layout::Aus;
    add("Add_PL_OthInc", layout, {PlSection::OthInc});
    add("Add_PL_COGS", layout, {PlSection::COGS, PlSection::SellGenAdmin});
    add("Add_PL_Interest", layout, {PlSection::Interest});
    add("Add_PL_NonOpCost", layout, {PlSection::NonOpCost});
    add("Add_PL_OthCosts", layout, {PlSection::OthCost});
    add("Add_PL_ExtItems", layout, {PlSection::ExtItems});
    add("Main", layout, {PlSection::Record});
    if (aus) {
      // The pre-extraordinary profit has no row of the store's maps: it
      // follows the tax row.
      auto& main = fields_.back();
      const auto tax = std::find_if(main.begin(), main.end(),
                                    [](const RowField& f) { return f.row == profit_loss::kTaxRow; });
      // Inserted directly, without passing through the check for repeated rows. It relies on the
      // tax row being in Main; the search result is not tested.
      main.insert(tax + 1, RowField{profit_loss::kOpProfitATRow, profit_loss::kOpProfitAT});
      return;
    }
    add("Add_PL_Sales", layout, {PlSection::Sales});
    add("Add_PL_VarExp", layout, {PlSection::VarExp});
    add("Add_PL_FixExp", layout, {PlSection::FixExp});
    add("Add_PL_PenRet", layout, {PlSection::PenRet, PlSection::DefComp});
    add("Add_PL_UnrealRealLoss", layout, {PlSection::UnrealRealLoss});
    add("Add_PL_DiscontOper", layout, {PlSection::DiscontOper});
    add("Add_PL_NetAccumEff", layout, {PlSection::NetAccumEff});
  }

  // The list is filled at the first call, when the constructor has completed the field vectors,
  // and the same list is returned from then on.
  std::span<const PLAdder> adders() {
    if (adders_.empty())
      for (size_t i = 0; i < names_.size(); ++i) adders_.push_back({names_[i], fields_[i]});
    return adders_;
  }

 private:
  void add(const char* name, Layout layout, std::initializer_list<PlSection> sections) {
    names_.push_back(name);
    fields_.emplace_back();
    for (PlSection s : sections)
      for (const RowField& f : profit_loss::section_map(s, layout))
        if (rows_.insert(f.row).second) fields_.back().push_back(f);
  }

  std::set<int> rows_;
  std::vector<const char*> names_;
  std::vector<std::vector<RowField>> fields_;
  std::vector<PLAdder> adders_;
};

std::span<const PLAdder> adders_for(const AppState& state) {
  return pl_adders(period_records::map_layout(state.company.CurrCountry));
}

void add_fields(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i, const PLAdder& adder) {
  Table& pl = tables.pl;
  const bool aus = is_aus_any_case(state.company.CurrCountry);
  // In the Australian layout, adding the opening retained profit also renews the total of net
  // profit and opening balance. It uses the net profit as it stands at that moment, so that row
  // has to come earlier in the adders: opening 100 + 50 and net 20 + 10 give 180.
  for (const RowField& f : adder.fields) {
    add_stored_amount(pl(f.row, i), Rs.field(f.field));
    if (aus && f.row == aus::pl::Ret_Prof_BYr)
      pl(aus::pl::NetAndOpening, i) =
          Cell(add32(held_amount(pl(aus::pl::Ret_Prof_BYr, i)), held_amount(pl(aus::pl::Net_Prof, i))));
  }
}

void consolidation_error(const AppState& state, const std::string& text, MsgIcon icon, bool help) {
  if (help)
    message_box(text, MsgButtons::OkHelp, icon, kTitle, state.company.HelpFileName, kHelpTopic);
  else
    message_box(text, MsgButtons::Ok, icon, kTitle);
}

constexpr const char* kYearEndText = "Error. Year-End-Months are not consistent.";

}  // namespace

std::span<const PLAdder> pl_adders(Layout layout) {
  // Static, so the spans handed out stay valid after the call; both layouts are built at the first
  // call, whichever is asked for.
  static AdderMaps aus(Layout::Aus), us(Layout::Us);
  return layout == Layout::Aus ? aus.adders() : us.adders();
}

StoredRows StatPL_Rows(StoreSession& db, int32_t CCode, int32_t SCode) {
  return Read_Period_Rows(db, "StatPL", CCode, SCode);
}

void Load_PL_Details(AppState& state, const StatementWrites& tables, MainWindowView& view, StoreSession& db,
                     int32_t CCode, int32_t SCode, int16_t& NumRecs, int16_t& FirstCol) {
  {
    StoredRows rs = StatPL_Rows(db, CCode, SCode);
    const int count = rs.record_count();
    // Without rows NumRecs and FirstCol keep the caller's values, yet the progress bar below still
    // advances.
    if (count > 0) {
      const int16_t n = to_int16_checked(count);
      NumRecs = n;
      FirstCol = sub16(kLastSlot + 1, n);
      const StatPLRowTables into{tables.pl, tables.costs, tables.equity};
      // k counts from 1, so the first row lands in FirstCol itself and the last in slot 44.
      For_Each_StatPL_Row(db, state.company.CurrCountry, CCode, SCode, [&](const StatPLRow& row, int16_t k) {
        Load_StatPL_Record(state, into, row, add16(FirstCol, sub16(k, 1)));
      });
    }
  }
  Advance_Progress_Bar(state.company, view, 5, kTrue);
}

VbBool Years_Month_Matched(const AppState& state, StoredRows& Rs, int16_t NumPeriod) {
  struct Heading {
    Cell year;
    Cell month;
  };
  std::vector<Heading> rows;
  // Reads all headings up front, because the comparison runs from the newest row backwards. This
  // leaves Rs at its end, and the caller has to rewind it.
  for (Rs.move_first(); !Rs.eof(); Rs.move_next()) rows.push_back({Rs.field("yearnum"), Rs.field("Month")});

  const Table& pl = state.engine.StatPLArr;
  // A company with more rows than the base runs into the slots before the
  // base's first period, which hold no heading of it.
  const int last_slot = NumPeriod < static_cast<int>(rows.size()) ? 1 : kLastSlot - static_cast<int>(rows.size()) + 1;
  int r = static_cast<int>(rows.size()) - 1;
  // Pairs the last row with slot 44 and goes back. Five rows against a base of 3 run out at slot
  // 39 and fail there at the latest. Three rows against a base of 5 compare slots 44 to 42 only
  // and can match, so the caller must compare the counts as well.
  for (int t = kLastSlot; t >= last_slot; --t, --r) {
    if (r < 0) return kFalse;
    const Heading& h = rows[static_cast<size_t>(r)];
    if (!equals_ignoring_case(cell_text(h.year), cell_text(pl(pl::Heading, t)))) return kFalse;
    const int16_t month = h.month.is_null() ? int16_t{0} : cell_to_int16(h.month);
    if (month != cell_to_int16(pl(pl::Months, t))) return kFalse;
  }
  return kTrue;
}

void Consol_PL_Details(AppState& state, const StatementWrites& tables, StoreSession& db, int32_t CCode, int32_t SCode,
                       int16_t FirstCol, int16_t n, VbBool& Success) {
  CompanyState& company = state.company;
  // All checks come before the first addition, so a refused company leaves the statement tables as
  // they were.
  if (Read_YearEnd_Month(company, db, CCode, SCode) != company.CurrYearEndMonth) {
    consolidation_error(state, kYearEndText, MsgIcon::Exclamation, true);
    Success = kFalse;
    return;
  }
  StoredRows rs = StatPL_Rows(db, CCode, SCode);
  if (rs.record_count() == 0) {
    consolidation_error(state, "Error. Statutory P&L records not found.", MsgIcon::Critical, false);
    Success = kFalse;
    return;
  }
  if (!Years_Month_Matched(state, rs, company.NumConSolRecs[1])) {
    consolidation_error(state,
                        "Year and/or month for Company1 is inconsistent with "
                        "Year and/or month for Company 2. Unable to Consolidate.",
                        MsgIcon::Exclamation, true);
    Success = kFalse;
    return;
  }
  company.NumConSolRecs[2] = to_int16_checked(rs.record_count());
  // Catches a company with fewer periods than the base, whose headings can match as far as they
  // go.
  if (company.NumConSolRecs[2] != n) {
    consolidation_error(state, kYearEndText, MsgIcon::Exclamation, true);
    Success = kFalse;
    return;
  }
  // The heading check has read the rows to their end, so the additions start again from the first.
  rs.move_first();
  for (int16_t col = FirstCol; !rs.eof() && col <= kLastSlot; ++col) {
    Add_PL_Details(state, tables, rs, col);
    rs.move_next();
  }
  Success = kTrue;
}

void Add_PL_Details(AppState& state, const StatementWrites& tables, const StoredRows& Rs, int16_t i) {
  const std::string& country = state.company.CurrCountry;
  Table& pl = tables.pl;
  for (const PLAdder& adder : adders_for(state)) {
    // Year and month are overwritten, not summed; the check in Consol_PL_Details has already found
    // them equal to the base's.
    if (std::string_view(adder.name) == "Main") {
      pl(pl::Heading, i) = Rs.field("yearnum");
      pl(pl::Months, i) = Rs.field("Month");
    }
    add_fields(state, tables, Rs, i, adder);
    // Has to follow add_fields, since it copies the group's new net income. It is a copy and not
    // an addition because the P&L cell already holds the sum.
    if (std::string_view(adder.name) == "Main" && is_us_exact(country))
      tables.equity(us::ce::NetIncome, i) = pl(us::pl::NetIncCommonSH, i);
  }
  CostRec& rec = tables.costs[i];
  rec.Detailed = add32(stored_amount(Rs.field("Tot_Costs")), rec.Detailed);
  rec.Automatic = add32(stored_amount(Rs.field("Aut_Costs")), rec.Automatic);
  // The difference is summed from its own stored field, not worked out again from the two totals
  // above.
  rec.Difference = add32(stored_amount(Rs.field(profit_loss::kDifCosts)), rec.Difference);
}

}  // namespace qv::consolidation

/*
 * Holds, per layout, which item row feeds which stored field, as constant arrays checked against
 * the catalogue during the build. Each section has its own array, and sections fixes the order in
 * which they are walked. On first use that walk is condensed into two lists, one without repeated
 * fields and one without repeated rows, which stored_map and read_back_map hand out as views. The
 * label functions stand apart: they give the row ranges whose captions are kept and shorten a
 * caption for storage.
 */
#include "profit_loss_maps.h"

#include <set>
#include <string_view>

#include "aus_rows.h"
#include "us_rows.h"

namespace qv::profit_loss {
namespace {

// A stored field with its row from the catalogue of the layout; a field the
// catalogue lacks stops the build.
constexpr RowField catalogued(StatementItems items, std::string_view field) {
  const StatementItem& item = item_of(items, field);
  // An item can carry two field names for one row, so the name that matched is returned; in the
  // Australian layout Tot_Costs and Aut_Costs both come out with row 62. The returned text belongs
  // to the catalogue, not to the argument.
  return {item.row, field == item.field ? item.field : item.also_field};
}
// The function can share its name with the namespace because a name in front of :: is looked up
// only among namespaces, types and templates.
constexpr RowField aus(std::string_view field) { return catalogued(aus::pl::kItems, field); }
constexpr RowField us(std::string_view field) { return catalogued(us::pl::kItems, field); }

// clang-format off

// The record writer's own item-row fields.
constexpr RowField kRecordAus[] = {
    aus("Sales"), aus("V_Costs"), aus("F_Costs"), aus("Tot_Costs"), aus("Prof_BTax"), aus("Tax"),
    aus("OpProfAT_A"), aus("MinorityInt_PL"), aus("Net_Prof"), aus("Ret_Prof_BYr"), aus("Trans_Fr_Res"),
    aus("OrdDiv"), aus("PrefDiv"), aus("Trans_To_Res"), aus("Av_Approp"), aus("Ret_Prof_EYr")};
// Tot_Costs stands before Aut_Costs, which has the same row 120. The first one seen represents the
// row in read_back_map, so swapping them would change which field is read back.
constexpr RowField kRecordUs[] = {
    us("Tot_Costs"), us("Aut_Costs"), us("OperIncome"), us("IncContOperBT"), us("Tax"),
    us("IncContOperAT"), us("IncBefExtrItem"), us("NetIncome"), us("PrefStockDiv"),
    us("MinorityInt_PL"), us("NetIncCommonSH")};

// Overlaps other sections on purpose: V_Costs, F_Costs and Tot_Costs are also in the record list,
// and the first four fields are also in kCogsAus. A repeated field must keep the same row
// everywhere, as the derived list keeps only its first entry.
constexpr RowField kCostsAus[] = {
    aus("VCS"), aus("FCS"), aus("DepCOS"), aus("COGS"), aus("V_Costs"), aus("F_Costs"),
    aus("Tot_Costs"), aus("Aut_Costs")};

constexpr RowField kSalesUs[] = {
    us("Sales1"), us("Sales2"), us("Sales3"), us("Sales4"), us("Sales5"), us("Sales6"),
    us("Sales7"), us("Sales8"), us("Sales9"), us("Sales10"), us("Tot_Sales")};

constexpr RowField kSellGenAdminUs[] = {
    us("SellGenAdmin_VarExp"), us("SellGenAdmin_FixExp"), us("TotSellGenAdmin")};

constexpr RowField kVarExpUs[] = {
    us("OthTax_V"), us("ESOPCompExp_V"), us("VarExp1"), us("VarExp2"), us("VarExp3"),
    us("VarExp4"), us("OthVarExp"), us("TotVarExp")};

constexpr RowField kFixExpUs[] = {
    us("OthTax_F"), us("ESOPCompExp_F"), us("FixExp1"), us("FixExp2"), us("FixExp3"),
    us("FixExp4"), us("OthFixExp"), us("DepExpense"), us("TotFixExp")};

constexpr RowField kPenRetUs[] = {
    us("ServiceCost_PR"), us("ProjBenObligInt"), us("UnrecPriorSerCostAmort"), us("UnrecGainsAmort"),
    us("UnrecPriorNetObligAmort"), us("TotPenRetCosts"), us("PlanAssetRet"), us("NetPenRetCosts")};

constexpr RowField kDefCompUs[] = {us("ServiceCost_DC"), us("Interest_DC"), us("TotDefCompCost")};

constexpr RowField kUnrealRealLossUs[] = {
    us("UnrealLoss_SecTrad"), us("UnrealLoss_PPE"), us("UnrealLoss_Invest"), us("TotUnrealLoss"),
    us("RealLoss_PPE"), us("RealLoss_SecTrad"), us("RealLoss_OthCA"), us("RealLoss_Invest"),
    us("TotRealLoss"), us("TotUnrealRealLoss")};

constexpr RowField kDiscontOperUs[] = {
    us("GrossIncome"), us("TaxGrossInc"), us("NetGrossIncome"), us("GrossGainSaleDiscOper"),
    us("TaxGrossGainSaleDiscOper"), us("NetGainSaleDiscOper"), us("TotOthIncDiscontOper"),
    us("GrossLoss"), us("TaxBen"), us("NetLoss"), us("GrossLossSaleDiscOper"),
    us("TaxBenLossSaleDiscOper"), us("NetLossSaleDiscOper"), us("TerminBenefit"),
    us("TotOthExpDiscOper"), us("NetOthIncDiscOper")};

constexpr RowField kNetAccumEffUs[] = {
    us("Income_CumEffect"), us("VarExp_CumEffect"), us("FixExp_CumEffect"), us("Net_CumEffect")};

constexpr RowField kCogsAus[] = {aus("VCS"), aus("FCS"), aus("DepCOS"), aus("COGS")};
constexpr RowField kCogsUs[] = {
    us("FCS"), us("DepCOS"), us("Costs1"), us("Costs2"), us("Costs3"), us("Costs4"),
    us("Costs5"), us("Costs6"), us("Costs7"), us("Costs8"), us("Costs9"), us("Costs10"),
    us("TotCOS")};

constexpr RowField kInterestAus[] = {
    aus("ODInt"), aus("STInt"), aus("LTInt"), aus("Tot_Int"), aus("CapInt"), aus("Net_Int")};
constexpr RowField kInterestUs[] = {
    us("ODInt"), us("STInt"), us("LTInt"), us("Tot_Int"), us("CapInt"), us("Net_Int"),
    us("IntRecv"), us("NetIntPaid")};

constexpr RowField kNonOpCostAus[] = {aus("OthLoss"), aus("OthGains"), aus("NonOpInc"), aus("NonOpCost")};
constexpr RowField kNonOpCostUs[] = {us("OthLoss"), us("OthGains"), us("NonOpInc"), us("NonOpCost")};

// NetExtItems_B and NetExtItems_A share row 72. B comes first and so is the one read back.
constexpr RowField kExtItemsAus[] = {
    aus("Ext_Prof"), aus("Ext_Tax"), aus("NetExtItems_B"), aus("NetExtItems_A")};
constexpr RowField kExtItemsUs[] = {
    us("Ext_Income"), us("Ext_IncTax"), us("NetExtItems_B"), us("NetExtItems_A"),
    us("OthExtInc"), us("TaxOthExtInc"), us("NetOthExtInc"), us("TotNetOthExtInc")};

constexpr RowField kOthIncAus[] = {
    aus("Sales"), aus("OthInc"), aus("CapInc"), aus("IntRecv"), aus("ProfAsset"), aus("FEGains"),
    aus("RevalIncr"), aus("OthIncAdj"), aus("Tot_OthInc"), aus("Tot_Sales")};
constexpr RowField kOthIncUs[] = {
    us("OthInc"), us("CapInc"), us("FEGains"), us("OthIncAdj"), us("RealGain_PPE"),
    us("UnrealGain_SecTrad"), us("RealGain_SecTrad"), us("RealGain_OthCA"), us("RealGain_Inv"),
    us("Tot_OthInc")};

constexpr RowField kOthCostAus[] = {
    aus("DepExpense"), aus("OthExpense"), aus("Gr_Abn_NR_Loss"), aus("LossAsset"), aus("FE_Losses_PL"),
    aus("Rev_Decr_PL"), aus("RD_WO"), aus("Oth_Proj_WO"), aus("WOFurExp"), aus("Oth_Costs"),
    aus("Tax_Abn_NR_Loss")};
constexpr RowField kOthCostUs[] = {
    us("RestructCost"), us("OthExpense"), us("FE_Losses_PL"), us("Rev_Decr_PL"), us("RD_WO"),
    us("Oth_Proj_WO"), us("WOFurExp"), us("TotOthExpContOper")};

// This order decides the order of the derived fields, and so of the column names and values in a
// store. Record leads, which makes its entries win over later repeats such as Sales in OthInc.
constexpr Section kSectionsAus[] = {
    Section::Record, Section::Costs, Section::COGS, Section::Interest, Section::NonOpCost, Section::ExtItems,
    Section::OthInc, Section::OthCost};
constexpr Section kSectionsUs[] = {
    Section::Record, Section::Sales, Section::SellGenAdmin, Section::VarExp, Section::FixExp, Section::PenRet,
    Section::DefComp, Section::UnrealRealLoss, Section::DiscontOper, Section::NetAccumEff, Section::COGS,
    Section::Interest, Section::NonOpCost, Section::ExtItems, Section::OthInc, Section::OthCost};

constexpr LabelSet kExtAus{"EXT", aus::pl::ExtItemsLabel, 1};
constexpr LabelSet kExtUs{"EXT", us::pl::Ext_Income, 1};
// Each entry covers consecutive rows. Costs1 is row 22, so the COS set runs from 22 to 31 and its
// Label2 takes the caption of row 23; the numbered lines must therefore stay adjacent in the
// catalogue.
constexpr LabelSet kUsLabels[] = {{"SAL", us::pl::Sales1, 10}, {"COS", us::pl::Costs1, 10}, {"VAR", us::pl::VarExp1, 4},
                                  {"FIX", us::pl::FixExp1, 4}};
// clang-format on

// The maps derived from the sections: every field once, and every row once.
// (The sections spell each field alike.)
struct Derived {
  std::vector<RowField> fields, rows;
  explicit Derived(Layout layout) {
    // The sets compare names by exact spelling, so a field spelt in two letter cases would count
    // as two.
    std::set<std::string_view> seen_fields;
    std::set<int> seen_rows;
    for (Section s : sections(layout))
      for (const RowField& f : section_map(s, layout)) {
        // A repeated field is dropped before its row is looked at. The Australian sections list 63
        // entries, of which 8 are repeats, leaving 55 fields.
        if (!seen_fields.insert(f.field).second) continue;
        fields.push_back(f);
        // A new field on a row already taken goes into fields only. Aut_Costs and NetExtItems_A
        // are the two such cases in each layout, giving 53 rows from 55 fields and 132 from 134.
        if (seen_rows.insert(f.row).second) rows.push_back(f);
      }
  }
};

const Derived& derived(Layout layout) {
  // Both lists are built on the first call and never altered afterwards, so the views handed out
  // stay valid until static objects are destroyed at program exit. Initialisation of local statics
  // is thread-safe in C++.
  static const Derived aus(Layout::Aus), us(Layout::Us);
  return layout == Layout::Aus ? aus : us;
}

}  // namespace

std::span<const Section> sections(Layout layout) {
  return layout == Layout::Aus ? std::span<const Section>(kSectionsAus) : std::span<const Section>(kSectionsUs);
}

RowMap section_map(Section section, Layout layout) {
  const bool aus = layout == Layout::Aus;
  // There is no default case, so a compiler can warn when a new Section has no line here. A
  // section the layout lacks yields an empty map, which callers can loop over without a special
  // case.
  switch (section) {
    case Section::Record: return aus ? RowMap(kRecordAus) : RowMap(kRecordUs);
    case Section::Costs: return aus ? RowMap(kCostsAus) : RowMap();
    case Section::Sales: return aus ? RowMap() : RowMap(kSalesUs);
    case Section::SellGenAdmin: return aus ? RowMap() : RowMap(kSellGenAdminUs);
    case Section::VarExp: return aus ? RowMap() : RowMap(kVarExpUs);
    case Section::FixExp: return aus ? RowMap() : RowMap(kFixExpUs);
    case Section::PenRet: return aus ? RowMap() : RowMap(kPenRetUs);
    case Section::DefComp: return aus ? RowMap() : RowMap(kDefCompUs);
    case Section::UnrealRealLoss: return aus ? RowMap() : RowMap(kUnrealRealLossUs);
    case Section::DiscontOper: return aus ? RowMap() : RowMap(kDiscontOperUs);
    case Section::NetAccumEff: return aus ? RowMap() : RowMap(kNetAccumEffUs);
    case Section::COGS: return aus ? RowMap(kCogsAus) : RowMap(kCogsUs);
    case Section::Interest: return aus ? RowMap(kInterestAus) : RowMap(kInterestUs);
    case Section::NonOpCost: return aus ? RowMap(kNonOpCostAus) : RowMap(kNonOpCostUs);
    case Section::ExtItems: return aus ? RowMap(kExtItemsAus) : RowMap(kExtItemsUs);
    case Section::OthInc: return aus ? RowMap(kOthIncAus) : RowMap(kOthIncUs);
    case Section::OthCost: return aus ? RowMap(kOthCostAus) : RowMap(kOthCostUs);
  }
  return {};
}

RowMap stored_map(Layout layout) { return derived(layout).fields; }

RowMap read_back_map(Layout layout) { return derived(layout).rows; }

// The order must match the values Save_StatPL_Record appends for a period: mapped amounts, then
// the constant 0, then the Australian profit figure. That makes 55 + 1 + 1 = 57 names, or 134 + 1
// = 135 for US. A name added here needs a value at the same place there.
std::vector<std::string> stored_fields(Layout layout) {
  std::vector<std::string> names = period_records::field_names_of({stored_map(layout)});
  names.emplace_back(kDifCosts);
  if (layout == Layout::Aus) names.emplace_back(kOpProfitAT);
  return names;
}

std::string stored_label(const std::string& caption) {
  const size_t first = caption.find_first_not_of(' ');
  // An empty caption, or one made of spaces alone, gives an empty label. Past this point a
  // non-space character exists, so the search for the last one cannot fail.
  if (first == std::string::npos) return {};
  const std::string trimmed = caption.substr(first, caption.find_last_not_of(' ') - first + 1);
  int chars = 0;
  for (size_t i = 0; i < trimmed.size(); ++i) {
    // In UTF-8, every byte after the first of a character has the form 10xxxxxx, so any other byte
    // starts a new character.
    const bool starts_char = (static_cast<unsigned char>(trimmed[i]) & 0xC0) != 0x80;
    // The cut falls just before the sixteenth character begins, so no character is split. Sixteen
    // two-byte letters take 32 bytes and are cut at byte 30, leaving fifteen whole letters.
    if (starts_char && ++chars > kLabelLength) return trimmed.substr(0, i);
  }
  return trimmed;
}

LabelSet extraordinary_labels(Layout layout) { return layout == Layout::Aus ? kExtAus : kExtUs; }

std::span<const LabelSet> us_labels() { return kUsLabels; }

}  // namespace qv::profit_loss

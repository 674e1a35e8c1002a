#include "balance_sheet_maps.h"

#include <array>
#include <iterator>
#include <vector>

#include "aus_rows.h"
#include "us_rows.h"

namespace qv::balance_sheet {
namespace {

using period_records::RowField;

// The rows of each block, first to last: every catalogued item with a stored
// field among them belongs to the block's map, in row order.
struct Rows {
  int16_t first, last;
};

// clang-format off
constexpr Rows kBlocksAus[] = {
    {aus::bs::Debtors, aus::bs::TCA}, {aus::bs::Intang, aus::bs::TA}, {aus::bs::Tr_Cred, aus::bs::TCL},
    {aus::bs::Cred, aus::bs::TNA}, {aus::bs::Iss_Cap, aus::bs::Num_Conv_Notes}, {0, -1}};
// US rows 150 to 157 and 161 to 163 come from the changes in equity: their
// items have no field of the balance sheet's own.
constexpr Rows kBlocksUs[] = {
    {us::bs::AccntRecvble, us::bs::TCA}, {us::bs::Intang, us::bs::TA}, {us::bs::AccntPayable_CL, us::bs::TCL},
    {us::bs::AccntPayable_NCL, us::bs::TL}, {us::bs::CommonShares, us::bs::NumCommonStockEquiv},
    {us::bs::AnnuityPartAsset, us::bs::EmpCompBen}};
// clang-format on

constexpr Section kSectionsAus[] = {Section::CurrentAssets, Section::NonCurrentAssets, Section::CurrentLiabilities,
                                    Section::NonCurrentLiabilities, Section::ShareholdersEquity};
constexpr Section kSectionsUs[] = {Section::CurrentAssets,         Section::NonCurrentAssets,
                                   Section::CurrentLiabilities,    Section::NonCurrentLiabilities,
                                   Section::ShareholdersEquity,    Section::PostRetirement};

constexpr size_t kBlocks = std::size(kBlocksUs);

struct Maps {
  std::array<std::vector<RowField>, kBlocks> blocks;
  Maps(StatementItems items, std::span<const Rows, kBlocks> rows) {
    for (size_t b = 0; b < kBlocks; ++b)
      for (const StatementItem& item : items)
        if (item.field && item.row >= rows[b].first && item.row <= rows[b].last)
          blocks[b].push_back({item.row, item.field});
  }
};

}  // namespace

RowMap section_map(Section section, Layout layout) {
  static const Maps aus_maps(aus::bs::kItems, kBlocksAus), us_maps(us::bs::kItems, kBlocksUs);
  return (layout == Layout::Aus ? aus_maps : us_maps).blocks[static_cast<size_t>(section)];
}

std::span<const Section> sections(Layout layout) {
  return layout == Layout::Aus ? std::span<const Section>(kSectionsAus) : std::span<const Section>(kSectionsUs);
}

}  // namespace qv::balance_sheet

namespace qv::change_equity {
namespace {

using period_records::RowField;

// clang-format off
constexpr RowField kItems[] = {
    {1, "CommonShares"}, {2, "PrefStock"}, {3, "ConvSec"}, {6, "BalBegYr"}, {7, "ReOrgAdj"},
    {8, "AddPaidInCap"}, {10, "Oth_Res"}, {11, "For_Cur"}, {14, "RetEarnBegYr"}, {16, "DivDeclared"},
    {17, "OthCharges"}, {19, "RetEarnEYrBefAdj"}, {21, "PoolIntAdj"}, {22, "ReOrgAdj_RE"},
    {24, "RetEarnEYrAfterAdj"}, {27, "InvestGain"}, {28, "TaxInvestGain"}, {29, "NetInvestGain"},
    {31, "UnrealInvestGain"}, {32, "TaxUnrealInvestGain"}, {33, "NetUnrealInvestGain"},
    {35, "TotNetInvestGain"}, {37, "ESOPOblig"}, {38, "TreasuryShares"}, {39, "MinPensionLiab"}};

constexpr RowField kMirror[] = {
    {us::bs::CommonShares, "CommonShares"}, {us::bs::PrefStock, "PrefStock"}, {us::bs::ConvSec, "ConvSec"},
    {us::bs::AddPaidInCap, "AddPaidInCap"}, {us::bs::For_Cur, "For_Cur"}, {us::bs::Oth_Res, "Oth_Res"},
    {us::bs::RetEarnEYrAfterAdj, "RetEarnEYrAfterAdj"}, {us::bs::TotNetInvestGain, "TotNetInvestGain"},
    {us::bs::ESOPOblig, "ESOPOblig"}, {us::bs::TreasuryShares, "TreasuryShares"},
    {us::bs::MinPensionLiab, "MinPensionLiab"}};
// clang-format on

}  // namespace

RowMap item_map() { return kItems; }
RowMap balance_sheet_mirror() { return kMirror; }

}  // namespace qv::change_equity

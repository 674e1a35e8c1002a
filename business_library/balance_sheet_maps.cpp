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

// Each mirrored balance-sheet row with the field of the changes in equity
// it mirrors.
constexpr auto kMirror = [] {
  std::array<RowField, std::size(us::ce::kBalanceSheetMirror)> out{};
  for (size_t i = 0; i < out.size(); ++i) {
    const us::ce::MirroredRow& m = us::ce::kBalanceSheetMirror[i];
    out[i] = {m.bs_row, item_at(us::ce::kItems, m.ce_row).field};
  }
  return out;
}();

}  // namespace

RowMap item_map() {
  static const std::vector<RowField> fields = [] {
    std::vector<RowField> out;
    for (const StatementItem& item : us::ce::kItems)
      if (item.field) out.push_back({item.row, item.field});
    return out;
  }();
  return fields;
}
RowMap balance_sheet_mirror() { return kMirror; }

}  // namespace qv::change_equity

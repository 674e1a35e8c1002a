#include "balance_sheet_maps.h"

#include <array>
#include <iterator>
#include <vector>

#include "aus_rows.h"
#include "us_rows.h"

namespace qv::balance_sheet {
namespace {

using period_records::RowField;

constexpr Section kSectionsAus[] = {Section::CurrentAssets, Section::NonCurrentAssets, Section::CurrentLiabilities,
                                    Section::NonCurrentLiabilities, Section::ShareholdersEquity};
constexpr Section kSectionsUs[] = {Section::CurrentAssets,         Section::NonCurrentAssets,
                                   Section::CurrentLiabilities,    Section::NonCurrentLiabilities,
                                   Section::ShareholdersEquity,    Section::PostRetirement};

constexpr size_t kBlocks = std::size(kSectionsUs);

// Each block's map from the catalogue: its items with a stored field, in row
// order. The US equity items that come from the changes in equity have no
// field of the balance sheet's own.
struct Maps {
  std::array<std::vector<RowField>, kBlocks> blocks;
  explicit Maps(StatementItems items) {
    for (const StatementItem& item : items)
      if (item.field && item.section != Section::None)
        blocks.at(static_cast<size_t>(item.section)).push_back({item.row, item.field});
  }
};

}  // namespace

RowMap section_map(Section section, Layout layout) {
  static const Maps aus_maps(aus::bs::kItems), us_maps(us::bs::kItems);
  return (layout == Layout::Aus ? aus_maps : us_maps).blocks.at(static_cast<size_t>(section));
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

#pragma once
// The balance-sheet sections both layouts show alike: the same lines, with
// the same names and captions, over each layout's own rows of BSArr.

#include <array>
#include <cstdint>

#include "section_lines.h"

namespace qv {

// Stock: the four stocks, their total, the provision for obsolete stock
// (captioned as the layout names it) and the net stock, which the current
// assets count (their "Net Stock").
struct StockItems {
  int16_t raw_material, work_in_progress, finished_goods, other, total, provision, net;
};
constexpr std::array<SectionLine, 7> Stock_Lines(StockItems i, const char* provision_caption) {
  return {{
      {i.raw_material, LineKind::Typed, "RawMatrl", "Raw Material"},
      {i.work_in_progress, LineKind::Typed, "WIP", "Work-in-Progress"},
      {i.finished_goods, LineKind::Typed, "FinGoods", "Finished Goods"},
      {i.other, LineKind::Typed, "OthStock", "Other Stocks"},
      {i.total, LineKind::WorkedOut, "Stock", "Total Stock"},
      {i.provision, LineKind::Typed, "ProvObs", provision_caption},
      {i.net, LineKind::WorkedOut, "NetStock", "Net Stock"},
  }};
}

// The paired assets, each carried gross less a provision, its net worked out
// (the other assets keep the nets, each behind its schedule's button), in
// the order of their kind (1 to 5).
enum class PairedAsset { Intangibles, DeferredExpenditure, Patents, Receivables, Investments };

// Each kind's captions: the gross, the provision, the net.
inline constexpr const char* kPairedAssetCaptions[][3] = {
    {"Tot. Intang/Goodwill", "less Prov. for Amort.", "Net Intang./Goodwill"},
    {"Def'd Expd. && Chrges", "less Accum. Amort.", "Net Def'd. Exp. && Chrges"},
    {"Patents and Trd. Marks", "less Accum. Amort.", "Net Patents and Trd Marks"},
    {"Receivables", "less Prov. for D.Debt", "Net Receivables"},
    {"Investments", "less Prov. for Diminution", "Net Investments"},
};

constexpr std::array<SectionLine, 3> Paired_Asset_Lines(PairedAsset kind, int16_t gross, int16_t provision,
                                                        int16_t net) {
  const auto& caption = kPairedAssetCaptions[static_cast<int>(kind)];
  return {{
      {gross, LineKind::Typed, "TotIntang", caption[0]},
      {provision, LineKind::Typed, "ProvAmort", caption[1]},
      {net, LineKind::WorkedOut, "NetIntang", caption[2]},
  }};
}

}  // namespace qv

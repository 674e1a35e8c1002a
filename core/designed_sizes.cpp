#include "designed_sizes.h"

namespace qv {

const std::vector<DesignedSize>& Designed_Sizes() {
  static const std::vector<DesignedSize> sizes = {
      // Profit and loss schedules, Australian layout.
      {"frmCOGS", 9480, 3510},
      {"frmOthAppr", 9480, 3960},
      {"Y1Costs", 9480, 5670},
      {"Y1ExtItems", 9480, 3510},
      // Balance-sheet sections and schedules, Australian layout.
      {"frmY1CA", 9480, 5805},
      {"frmStock", 9480, 3900},
      {"frmIntang", 9480, 2505},
      {"frmOthFund", 9480, 3690},
      {"IncTaxStatus", 5685, 3045},
      // Adjustments.
      {"frmAdjSt", 9465, 6420},
      {"frmCapital", 9480, 5280},
      {"frmHist", 9480, 4350},
      {"frmWACC", 9480, 5670},
      {"frmPVOpLease", 9405, 3795},
      // Valuation.
      {"frmProjection", 9465, 6240},
      // Reports and company comparison.
      {"frmPrint", 8460, 4665},
      {"frmECNFramework", 11400, 6975},
      {"frmECNSpread", 11025, 6825},
      {"frmSearchCriteria", 9600, 7365},
      {"frmCompare", 11610, 7260},
      // US schedules and sections.
      {"frmCOGS_US", 9480, 6390},
      {"frmOthCost_US", 9480, 4680},
      {"frmUnreal_US", 9480, 5640},
      {"frmY1NCL_US", 9480, 6795},
      // Import and export, the external data link.
      {"frmImport", 8100, 5235},
      {"frmOpenLink", 7425, 4500},
      {"frmSign", 6165, 5175},
  };
  return sizes;
}

const DesignedSize* Find_Designed_Size(const std::string& form_name) {
  for (const DesignedSize& s : Designed_Sizes())
    if (form_name == s.form_name) return &s;
  return nullptr;
}

}  // namespace qv

#include "adjustments_maps.h"

#include "number_format.h"

namespace qv::adjustments {
namespace {

constexpr Value A = Value::Amount, R = Value::Rate, F = Value::Factor, C = Value::Charge;

// clang-format off
constexpr AdjField kAdditionalAus[] = {
    {2, "DecrFixExp_NCA", A}, {3, "MN_IncrInc", A}, {4, "MN_IncrARR", A}, {5, "MN_IncrARRRes", A},
    {8, "DecrFixExp_CA", A}, {12, "IncrOthDebtor", A}, {13, "IncrBank", A}, {16, "IncrOthCred", A},
    {17, "DecrBank", A}, {20, "LifoRes", A}};

constexpr AdjField kAdditionalUs[] = {
    {1, "DecrFixExp_NCA", A}, {2, "MN_IncrInc", A}, {3, "MN_IncrARR", A}, {4, "MN_IncrARRRes", A},
    {6, "DecrFixExp_CA", A}, {9, "DecrESOPCompExp_Var", A}, {10, "DecrESOPCompExp_Fix", A},
    {13, "DecrPlanAssetPlan", A}, {17, "IncrOthRecv", A}, {18, "IncrBank", A}, {21, "IncrOthAccPay", A},
    {22, "DecrBank", A}, {25, "LifoRes", A}};

constexpr AdjField kLeasesAus[] = {
    {22, "OPL_1", A}, {23, "OPL_1to2", A}, {24, "OPL_2to5", A}, {25, "OPL_5", A}, {27, "Tot_OPL", A},
    {29, "Disc_Rate", R}, {31, "DF_1", F}, {32, "DF_1to2", F}, {33, "DF_2to5", F}, {34, "DF_5", F},
    {36, "PV_1", A}, {37, "PV_1to2", A}, {38, "PV_2to5", A}, {39, "PV_5", A}, {42, "Tot_PV_L", A},
    {44, "Int_Rate", R}, {45, "Lease", A}, {46, "Int_Chrge", C}};

constexpr AdjField kLeasesUs[] = {
    {27, "OPL_1", A}, {28, "OPL_1to2", A}, {29, "OPL_2to5", A}, {30, "OPL_5", A}, {32, "Tot_OPL", A},
    {34, "Disc_Rate", R}, {36, "DF_1", F}, {37, "DF_1to2", F}, {38, "DF_2to5", F}, {39, "DF_5", F},
    {41, "PV_1", A}, {42, "PV_1to2", A}, {43, "PV_2to5", A}, {44, "PV_5", A}, {46, "Tot_PV_L", A},
    {48, "Int_Rate", R}, {49, "Lease", A}, {50, "Int_Chrge", C}};
// clang-format on

}  // namespace

AdjMap additional_map(Layout layout) {
  return layout == Layout::Aus ? AdjMap(kAdditionalAus) : AdjMap(kAdditionalUs);
}

AdjMap lease_map(Layout layout) { return layout == Layout::Aus ? AdjMap(kLeasesAus) : AdjMap(kLeasesUs); }

std::string_view picture(Value value) { return value == Value::Factor ? kPicFactor : kPicRate2; }

}  // namespace qv::adjustments

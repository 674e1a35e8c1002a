#pragma once
// The sections of the US profit and loss (StatPLArr) as data, in the order
// their screens show them.

#include "section_lines.h"
#include "us_rows.h"

namespace qv::us::pl {

// Other income from continuing operations: nine lines, every one counted
// whatever its switch, and their total.
// clang-format off
inline constexpr SectionLine kOtherIncome[] = {
    {OthInc, LineKind::Typed, "OthInc", "Other Income "},
    {CapInc, LineKind::Typed, "CapInc", "Capital Income "},
    {FEGains, LineKind::Typed, "FEGains", "Foreign Exchange Gains"},
    {OthIncAdj, LineKind::Typed, "OthIncAdj", "Other Income Adjustment"},
    {RealGain_PPE, LineKind::Typed, "RealGain_PPE", "Realised gains-to PPE (O.A)"},
    {UnrealGain_SecTrad, LineKind::Typed, "UnrealGain_SecTrad", "Unreal'd gains-Sec's for Trad."},
    {RealGain_SecTrad, LineKind::Typed, "RealGain_SecTrad", "Realised gains-Sec's for Trad."},
    {RealGain_OthCA, LineKind::Typed, "RealGain_OthCA", "Realised gains-to Other CA"},
    {RealGain_Inv, LineKind::Typed, "RealGain_Inv", "Realised gains-to Invest. (OA)"},
    {Tot_OthInc, LineKind::WorkedOut, "TOInc", "Total Other Income"},
};
// clang-format on

}  // namespace qv::us::pl

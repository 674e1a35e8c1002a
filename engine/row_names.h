#pragma once
// Short names for the catalogue of statement rows, for the engine's formulas
// and step tables, which name a row of each layout side by side:
// c.row(ab::Prov_DDebts, ub::AllowDbtfulAccnt).

#include "adjustment_rows.h"
#include "aus_rows.h"
#include "us_rows.h"

namespace qv {

namespace ap = aus::pl;    // Australian profit and loss
namespace up = us::pl;     // US profit and loss
namespace ab = aus::bs;    // Australian balance sheet
namespace ub = us::bs;     // US balance sheet
namespace aa = aus::adj;   // Australian adjustment record
namespace ua = us::adj;    // US adjustment record
namespace uc = us::ce;     // US changes in shareholders' equity

}  // namespace qv

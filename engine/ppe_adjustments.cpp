#include "ppe_adjustments.h"

#include "row_block.h"
#include "row_names.h"
#include "step_column.h"
#include "trail_period_steps.h"

namespace qv {

void Calc_PPE_Adjustments(AppState& state, int16_t p) {
  StepColumn c(state, state.engine.AuditArr, p);
  const AdjustmentSwitches& sw = c.sw();
  const bool aus = c.aus();
  auto AC = [&](int k) { return c.AC(k); };

  // The running totals of the P&L adjustments; further expenditure (11) and
  // the decrease of fixed expenditure to current assets (13) belong to the
  // other current assets instead.
  int32_t running = 0;
  for (int k = 1; k <= 20; ++k)
    if (k != 11 && k != 13) running = add32(running, AC(k));

  const int32_t gross = c.S(c.row(ab::PPE, ub::PPE));

  // Pooling of interest and re-organisation, from the changes in equity of a
  // "US" company only.
  int32_t pooling = 0, reorg_retained = 0, reorg_capital = 0;
  if (runs_us_steps(state.company)) {
    pooling = c.when(sw.PoolInt, [&] { return neg32(c.E(21)); });
    reorg_retained = c.when(sw.ReorgAdj_EYr, [&] { return c.E(22); });
    reorg_capital = c.when(sw.ReorgAdj_BYr, [&] { return c.E(7); });
  }

  int32_t vba_provision = 0, stat_provision = 0;
  Calc_VBA_Dep_Provision(state, vba_provision, stat_provision, p);

  // The period's present value of the operating leases, converted as a number.
  const int32_t leases = c.when(sw.Tot_PV_L, [&] { return c.N(c.row(aa::Tot_PV_L, ua::Tot_PV_L)); });
  const int32_t translation = c.when(sw.For_Cur, [&] { return neg32(aus ? c.S(ab::For_Cur) : c.E(11)); });
  const int32_t revaluation = aus ? c.when(sw.ARR, [&] { return neg32(c.S(ab::ARR)); }) : 0;

  // Some totals enter without a row of their own: AUS 16, 38, 43, 44, 47 and
  // 48, US 7, 8 and 9.
  const int32_t vba_gross = sum32({gross, running, leases, translation, revaluation, pooling, reorg_retained,
                                   reorg_capital, AC(38), AC(43), AC(47), AC(44), AC(48)});
  const int32_t vba_net = sub32(vba_gross, vba_provision);
  const int32_t stat_net = sub32(gross, stat_provision);

  if (aus) {
    c.put({{170, gross},
           {171, AC(6)},
           {172, AC(4)},
           {173, AC(5)},
           {174, AC(2)},
           {175, AC(12)},
           {176, AC(9)},
           {177, AC(3)},
           {178, AC(10)},
           {179, AC(1)},
           {180, AC(14)},
           {183, AC(15)},
           {184, add32(AC(8), AC(7))},
           {185, leases},
           {186, translation},
           {189, revaluation},
           {190, AC(17)},
           {192, AC(18)},
           {193, AC(19)},
           {194, AC(20)},
           {196, vba_gross},
           {210, stat_net},
           {212, vba_net}});
    // The opening accumulated extraordinary items, which no step works out,
    // as the trail's reset leaves them.
    state.engine.AuditArr(kAudit_AUS_OpeningExtItems, p) = audit_aus_opening_ext_items_reset(p);
  } else {
    c.put({{500, gross},
           {501, pooling},
           {502, add32(AC(43), AC(47))},
           {503, add32(AC(48), AC(44))},
           {504, reorg_retained},
           {505, reorg_capital},
           {506, AC(15)},
           {507, AC(16)},
           {508, AC(38)},
           {509, AC(6)},
           {510, AC(4)},
           {511, AC(5)},
           {512, AC(2)},
           {513, AC(12)},
           {514, AC(3)},
           {515, AC(10)},
           {516, AC(1)},
           {517, translation},
           {518, AC(14)},
           {519, leases},
           {520, AC(17)},
           {521, AC(18)},
           {522, AC(19)},
           {523, AC(20)},
           {525, vba_gross},
           {539, stat_net},
           {541, vba_net}});
  }
}

}  // namespace qv

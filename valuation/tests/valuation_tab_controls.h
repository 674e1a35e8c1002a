#pragma once
// For tests and benchmarks only: the widgets of a valuation tab, which are
// private to its class (no other tab and no production code reaches them).
// Tests type into the boxes, pick entries and read what the handlers wrote.

#include "graph_tab.h"
#include "print_tab.h"
#include "projection_tab.h"
#include "sensitivity_tab.h"
#include "settings_tab.h"
#include "target_tab.h"

namespace qv::testing {

struct ValuationTabControls {
  template <class Tab>
  static auto& of(Tab& tab) {
    return tab.ui_;
  }
};

// The tab's widgets, by the names the tab's class gives them.
template <class Tab>
auto& controls(Tab& tab) {
  return ValuationTabControls::of(tab);
}

}  // namespace qv::testing

namespace qv {
using testing::controls;
}  // namespace qv

#pragma once
// The valuation screen without its stored target results (no working
// database here): they stay as the boxes show them.

#include <cstdint>

#include "valuation_screen.h"

namespace qv::bench {

class ValHistWithoutStore : public qv::frmValHist {
 public:
  using qv::frmValHist::frmValHist;
  void Load_Projection_Table(int32_t) override {}
};

}  // namespace qv::bench

#include "valuation_shape.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aus_rows.h"
#include "dimension_arrays.h"
#include "number_format.h"
#include "projection_items.h"
#include "statement_table_test_support.h"
#include "valuation_table.h"

namespace qv {
namespace {

// A company of six 12-month periods, Dec - 2001 to Dec - 2006, each with
// 1,000 shares, valued over a period-by-period projection of five periods
// whose third period holds 2,500 shares the analyst typed (the others the
// last period's 1,000), with a targeted price kept; its shape recorded.
std::unique_ptr<AppState> valued_company(const std::string& start, const std::string& end) {
  auto s = std::make_unique<AppState>();
  s->company.NumYrs = 6;
  Dimension_Arrays(*s, test_writes(*s));
  Clear_Valuation_Array(*s, 1, 1, kValuationCols, kTrue);
  for (int p = 1; p <= 7; ++p) {
    writable(s->engine.StatPLArr)(1, p) = Cell("Dec - " + std::to_string(2000 + p));
    writable(s->engine.StatPLArr)(2, p) = Cell(int16_t{12});
    writable(s->engine.BSArr)(aus::bs::Num_Shares, p) = Cell(1000.0);
  }
  Projection_Settings& ps = s->engine.ProjectionSettings;
  ps.ProjectionMethod = 2;
  ps.numprojyears = 5;
  for (int k = 1; k <= 5; ++k) ps.SpecificProjArr(projection::NumShares, k) = Cell(int32_t{k == 3 ? 2500 : 1000});
  ps.StartYear = Cell(start);
  ps.EndYear = Cell(end);
  s->company.ValResults.tgprice = 6.0;
  EXPECT_FALSE(Follow_Company_Shape(*s));  // recorded
  return s;
}

void delete_last(AppState& s) { --s.company.NumYrs; }
void add_last(AppState& s) { ++s.company.NumYrs; }
// The periods rolled over: Dec - 2002 to Dec - 2007.
void roll_over(AppState& s) {
  for (int p = 1; p <= 6; ++p) writable(s.engine.StatPLArr)(1, p) = Cell("Dec - " + std::to_string(2001 + p));
}
void shares_of_last(AppState& s) { writable(s.engine.BSArr)(aus::bs::Num_Shares, s.company.NumYrs) = Cell(3000.0); }

TEST(FollowCompanyShape, TheRangeKeepsItsPlacesAndTheCopiedSharesFollow) {
  struct Case {
    const char* what;
    std::function<void(AppState&)> change;
    std::string start, end;              // the range before
    std::string start_after, end_after;  // and after
    int32_t last_shares;                 // the last period's shares after
  };
  const Case cases[] = {
      {"a run's range, the last period deleted", delete_last, "Dec - 2006", "Dec - 2011", "Dec - 2005", "Dec - 2010",
       1000},
      {"actual periods, the last deleted", delete_last, "Dec - 2002", "Dec - 2006", "Dec - 2002", "Dec - 2005", 1000},
      {"the start meeting the end", delete_last, "Dec - 2005", "Dec - 2006", "Dec - 2004", "Dec - 2005", 1000},
      {"a run's range, a period added", add_last, "Dec - 2006", "Dec - 2011", "Dec - 2007", "Dec - 2012", 1000},
      {"a projected start, a period added", add_last, "Dec - 2007", "Dec - 2009", "Dec - 2008", "Dec - 2010", 1000},
      {"rolled over", roll_over, "Dec - 2001", "Dec - 2006", "Dec - 2002", "Dec - 2007", 1000},
      {"rolled over, the end on the first period", roll_over, "Dec - 2001", "Dec - 2002", "Dec - 2002", "Dec - 2003",
       1000},
      {"the last period's shares", shares_of_last, "Dec - 2006", "Dec - 2011", "Dec - 2006", "Dec - 2011", 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = valued_company(c.start, c.end);
    c.change(*s);
    EXPECT_TRUE(Follow_Company_Shape(*s));
    const Projection_Settings& ps = s->engine.ProjectionSettings;
    EXPECT_EQ(cell_text(ps.StartYear), c.start_after);
    EXPECT_EQ(cell_text(ps.EndYear), c.end_after);
    EXPECT_EQ(cell_text(s->company.CurrStartYear), c.start_after);
    // The copies take the count now; the count the analyst typed stays.
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(cell_to_int32(ps.SpecificProjArr(projection::NumShares, k)), k == 3 ? 2500 : c.last_shares) << k;
    // The targeted price of the company before is gone, also from the save.
    EXPECT_FALSE(s->company.ValResults.held());
    EXPECT_TRUE(s->company.ValResults.cleared);
    EXPECT_TRUE(s->company.ValuedShapeChanged);
    // Followed once.
    s->company.ValuedShapeChanged = false;
    EXPECT_FALSE(Follow_Company_Shape(*s));
    EXPECT_FALSE(s->company.ValuedShapeChanged);
  }
}

// A company's first valuation records its shape and changes nothing; so
// does the first one after the shape was forgotten (another company
// opened), and a shape that did not change.
TEST(FollowCompanyShape, TheFirstValuationOfACompanyRecordsItsShape) {
  auto s = valued_company("Dec - 2006", "Dec - 2011");
  EXPECT_FALSE(Follow_Company_Shape(*s));
  EXPECT_EQ(s->company.ValResults.tgprice, 6.0);
  delete_last(*s);
  s->company.ValuedShape.reset();
  EXPECT_FALSE(Follow_Company_Shape(*s));
  EXPECT_EQ(cell_text(s->engine.ProjectionSettings.StartYear), "Dec - 2006");
  EXPECT_EQ(s->company.ValResults.tgprice, 6.0);
  EXPECT_FALSE(s->company.ValuedShapeChanged);
  ASSERT_TRUE(s->company.ValuedShape.has_value());
  EXPECT_EQ(*s->company.ValuedShape, (CompanyShape{5, "Dec - 2005", 12, 1000}));
}

}  // namespace
}  // namespace qv

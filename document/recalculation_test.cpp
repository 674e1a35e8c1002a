// Recalculating the open company: the chain's rebuilt period after a US
// roll-over written by the company's document and announced to its views.

#include "recalculation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "company_document.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "us_rows.h"

namespace qv {
namespace {

namespace ce = us::ce;

int32_t whole_of(const Table& table, int item, int16_t period) { return cell_to_int32(table(item, period)); }

// A full US company of 24 periods, its period 23 of the changes in equity
// closing at 5000 with a net income of 400, pooling 60 and re-organisation
// 25, its period 24 holding dividends 150 and other changes 50.
std::unique_ptr<AppState> rolled_us_company(VbBool rolled_over) {
  auto s = testing::make_full_company("US", 24);
  s->company.RolledOver = rolled_over;
  struct Figure {
    int16_t item, period;
    double amount;
  };
  for (const Figure& f :
       {Figure{ce::RetEarnEYrBefAdj, 23, 5000}, Figure{ce::NetIncome, 23, 400}, Figure{ce::PoolIntAdj, 23, 60},
        Figure{ce::ReOrgAdj_RE, 23, 25}, Figure{ce::DivDeclared, 24, 150}, Figure{ce::OthCharges, 24, 50}})
    writable(s->engine.ChangeEqtyArr)(f.item, f.period) = Cell(f.amount);
  return s;
}

struct Announced {
  QList<int> items, periods;
  Statement statement;
};

TEST(Recalculation, TheDocumentWritesThePeriodARollOverFreedAndAnnouncesIt) {
  auto s = rolled_us_company(kTrue);
  std::vector<Announced> announced;
  QObject::connect(&company_document(*s), &CompanyDocument::changed,
                   [&](const QList<int>& items, const QList<int>& periods, Statement statement) {
                     announced.push_back({items, periods, statement});
                   });
  Recalculate_Company(*s);

  const Table& eq = s->engine.ChangeEqtyArr;
  const int32_t closing = 5000 + 400 - 150 - 50;
  EXPECT_EQ(whole_of(eq, ce::RetEarnBegYr, 24), 5000);
  EXPECT_EQ(whole_of(eq, ce::NetIncome, 24), 400);
  EXPECT_EQ(whole_of(eq, ce::RetEarnEYrBefAdj, 24), closing);
  EXPECT_EQ(whole_of(eq, ce::RetEarnEYrAfterAdj, 24), closing + 60 - 25);
  EXPECT_EQ(whole_of(s->engine.BSArr, us::bs::RetEarnEYrAfterAdj, 24), closing + 60 - 25);

  // One change: each statement told once, of period 24 only.
  ASSERT_EQ(announced.size(), 2u);
  for (const Announced& a : announced) EXPECT_EQ(a.periods, QList<int>{24});
  EXPECT_EQ(announced[0].statement, Statement::ChangesInEquity);
  EXPECT_EQ(announced[0].items, (QList<int>{ce::RetEarnBegYr, ce::NetIncome, ce::DivDeclared, ce::OthCharges,
                                            ce::RetEarnEYrBefAdj, ce::RetEarnEYrAfterAdj}));
  EXPECT_EQ(announced[1].statement, Statement::BalanceSheet);
  EXPECT_EQ(announced[1].items, QList<int>{us::bs::RetEarnEYrAfterAdj});
}

TEST(Recalculation, WithoutARollOverNoStatementCellIsWrittenOrAnnounced) {
  auto s = rolled_us_company(kFalse);
  const Cell opening = s->engine.ChangeEqtyArr(ce::RetEarnBegYr, 24);
  const Cell retained = s->engine.BSArr(us::bs::RetEarnEYrAfterAdj, 24);
  int announcements = 0;
  QObject::connect(&company_document(*s), &CompanyDocument::changed, [&] { ++announcements; });
  Recalculate_Company(*s);
  EXPECT_EQ(s->engine.ChangeEqtyArr(ce::RetEarnBegYr, 24), opening);
  EXPECT_EQ(s->engine.BSArr(us::bs::RetEarnEYrAfterAdj, 24), retained);
  EXPECT_EQ(announcements, 0);
}

}  // namespace
}  // namespace qv

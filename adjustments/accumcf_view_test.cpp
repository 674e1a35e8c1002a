#include "accumcf_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QTableWidget>

#include "recalc_fixture.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

class AccumCFView : public ::testing::Test {
 protected:
  int argc_ = 1;
  char name_[16] = "accumcf_test";
  char* argv_[2] = {name_, nullptr};
  QApplication app_{argc_, argv_};
  testing::ScriptedPrompter prompter_;
};

TEST_F(AccumCFView, RowsHeadingsNamesAndAmountsByLayout) {
  for (const std::string country : {"AUS", "US"}) {
    auto state = testing::make_empty_company(country, 3);
    const bool aus = country == "AUS";
    state->engine.StatPL_Labels(aus ? 68 : 186) = "Abnormals";
    state->engine.AccumCF_Arr[15] = {1234567.4, 0};
    state->engine.AccumCF_Arr[31] = {-2500, -2500};
    frmAccumCF view(*state);
    const QTableWidget& g = *view.MSFlexGrid1();
    ASSERT_EQ(g.rowCount(), aus ? 32 : 49) << country;
    ASSERT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.item(0, 0)->text(), "Items Name");
    EXPECT_EQ(g.item(0, 1)->text(), "Accum.C/Fwd Amnt");
    EXPECT_EQ(g.item(0, 2)->text(), "Adjustment");
    EXPECT_EQ(g.item(1, 0)->text(), "Other Income Adjustments");
    EXPECT_EQ(g.item(15, 0)->text(), "Net Abnormals");
    EXPECT_EQ(g.item(15, 1)->text(), "1,234,567");
    EXPECT_EQ(g.item(15, 2)->text(), "0");
    EXPECT_EQ(g.item(31, 2)->text(), "-2,500");
    EXPECT_EQ(g.item(31, 0)->text(), "Depreciation Expenses");
    if (!aus) {
      EXPECT_EQ(g.item(32, 0)->text(), "Other Abnormals");
      EXPECT_EQ(g.item(48, 0)->text(), "Decrease ESOP - to Fixed Exp.");
    }
    EXPECT_EQ(g.editTriggers(), QAbstractItemView::NoEditTriggers);
  }
}

// Another country than "AUS" shows all 48 entries, but names the last
// seventeen only for "US".
TEST_F(AccumCFView, LastEntriesAreNamedOnlyForUS) {
  for (const std::string country : {"US", "UK", "us"}) {
    auto state = testing::make_empty_company("US", 3);
    state->company.CurrCountry = country;
    state->engine.AccumCF_Arr[40] = {700, 700};
    frmAccumCF view(*state);
    const QTableWidget& g = *view.MSFlexGrid1();
    ASSERT_EQ(g.rowCount(), 49) << country;
    EXPECT_EQ(g.item(31, 0)->text(), "Depreciation Expenses") << country;
    EXPECT_EQ(g.item(48, 0)->text().isEmpty(), country != "US") << country;
    EXPECT_EQ(g.item(32, 0)->text().isEmpty(), country != "US") << country;
    EXPECT_EQ(g.item(40, 1)->text(), "700") << country;
  }
}

}  // namespace
}  // namespace qv

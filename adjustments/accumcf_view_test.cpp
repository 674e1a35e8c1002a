/*
 * Builds the view over companies with planted entries and reads the result back through the grid.
 * The first two tests need no visible window, because the constructor already fills the cells; the
 * last one shows the view, since it checks the sizes the layout arrives at. The loops over
 * countries cover the row count, the names and the label row that depend on the country.
 */
#include "accumcf_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QFontMetrics>
#include <QTableWidget>

#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "screenshot.h"

namespace qv {
namespace {

class AccumCFView : public ::testing::Test {
 protected:
  testing::ScriptedPrompter prompter_;
};

TEST_F(AccumCFView, RowsHeadingsNamesAndAmountsByLayout) {
  for (const std::string country : {"AUS", "US"}) {
    auto state = testing::make_empty_company(country, 3);
    const bool aus = country == "AUS";
    // The label row is a plain number for each layout, so the name checks on items 15 and 32 fail
    // if the view reads another row.
    state->engine.StatPL_Labels(aus ? 68 : 186) = "Abnormals";
    // The fraction is there to be dropped: 1234567.4 must show as "1,234,567".
    state->engine.AccumCF_Arr[15] = {1234567.4, 0};
    state->engine.AccumCF_Arr[31] = {-2500, -2500};
    frmAccumCF view(*state);
    const QTableWidget& g = *view.MSFlexGrid1();
    // 31 or 48 entries plus the heading row.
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
    // The company is always built in the US layout and only its country code is changed
    // afterwards, so the code alone decides the names. The lower-case "us" pins down that the
    // comparison is case-sensitive.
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

// Shown at its own size, the view shows every name and amount whole: each
// column as wide as its longest text needs, each row as tall as its text,
// and the three columns side by side within the view.
TEST_F(AccumCFView, NamesAndAmountsShowWhole) {
  for (const std::string country : {"AUS", "US"}) {
    auto state = testing::make_empty_company(country, 3);
    state->engine.StatPL_Labels(country == "AUS" ? 68 : 186) = "Extraordinary Items";
    // The ends of the 32-bit range give the longest amounts such a value can show, ten digits with
    // separators and a sign. Entries past 31 are filled for "AUS" too, where the view does not
    // show them.
    for (int k = 1; k <= 48; ++k) state->engine.AccumCF_Arr[k] = {-2147483648.0, 2147483647.0};
    frmAccumCF view(*state);
    view.show();
    // Lets the pending show and resize events arrive, so the cells have their final sizes before
    // they are measured.
    QApplication::processEvents();
    Save_Screenshot(view, "accumcf_view_" + country);
    const QTableWidget& g = *view.MSFlexGrid1();
    const QFontMetrics metrics(g.font());
    int right = 0;
    for (int c = 0; c < g.columnCount(); ++c) right += g.columnWidth(c);
    // The columns together must fit the viewport, otherwise the grid would scroll sideways and
    // hide part of a row.
    EXPECT_LE(right, g.viewport()->width()) << country;
    for (int r = 0; r < g.rowCount(); ++r) {
      EXPECT_GE(g.rowHeight(r), metrics.height()) << country << " row " << r;
      for (int c = 0; c < g.columnCount(); ++c) {
        const QString text = g.item(r, c)->text();
        // The text needs some room beyond its own width for the cell's margins, so equality with
        // the bare text width is not enough.
        EXPECT_GE(g.columnWidth(c), metrics.horizontalAdvance(text) + 4) << country << " " << text.toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace qv

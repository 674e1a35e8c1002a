/*
 * Builds the history dialog on hand-made engine states and reads back its grid cells, labels and
 * title without showing it. The fixture supplies a pool and three straight-line entries but leaves
 * TOS alone, so each test decides how much of the history counts.
 */
#include "history_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>

namespace qv {
namespace {

// The value-based life is twice the statutory one, so the two column sets differ: 4000 gives 1000
// amortised over 4 years but 500 over 8.
History_Entry straight_line(int16_t year, int32_t value) {
  History_Entry h;
  h.Method = "SL";
  h.Start_Yr = year;
  h.Original_Val = value;
  h.Amount_Amort = value / 4.0;
  h.Open_WrittenDown = value * 0.75;
  h.Years_Left = 3;
  h.Years_To_Dep = 4;
  h.VBA_Start_Yr = year;
  h.VBA_Amount_Amort = value / 8.0;
  h.VBA_Open_WrittenDown = value * 0.875;
  h.VBA_Years_Left = 7;
  h.VBA_Years_To_Dep = 8;
  return h;
}

class History : public ::testing::Test {
 protected:
  History() {
    History_Entry& p = state_.engine.CapExp_RESDEV.History[1];
    p.Method = "DIM";
    p.Original_Val = 12345;
    p.Amount_Amort = 2345.25;
    p.Open_WrittenDown = 10000;
    // Entries 2 to 4 start in 1997, 1998 and 1999 with values of 2000, 3000 and 4000, so row order
    // can be told from the year.
    for (int k = 2; k <= 4; ++k) state_.engine.CapExp_RESDEV.History[k] = straight_line(int16_t(1995 + k), 1000 * k);
    // The array is copied, so the value-based pool figures set next belong to the asset only.
    state_.engine.Asset_Recs[2].History = state_.engine.CapExp_RESDEV.History;
    state_.engine.Asset_Recs[2].History[1].VBA_Amount_Amort = 500;
    state_.engine.Asset_Recs[2].History[1].VBA_Open_WrittenDown = 11845;
  }
  static std::string cell(const frmHist& h, int row, int col) {
    const QTableWidgetItem* item = h.MSFlexGrid1()->item(row, col);
    // A cell never written has no item; it reads as an empty text, which is how the blank last row
    // is recognised.
    return item ? item->text().toStdString() : "";
  }
  AppState state_;
};

TEST_F(History, EmptyHistoryShowsOneRowOfZeros) {
  for (int16_t mode : {1, 4}) {
    AppState empty;
    frmHist h(empty, mode, 1, "Plant");
    EXPECT_EQ(h.MSFlexGrid1()->rowCount(), 3);
    for (int c = 0; c < h.MSFlexGrid1()->columnCount(); ++c) {
      EXPECT_EQ(cell(h, 1, c), "0");
      EXPECT_EQ(cell(h, 2, c), "");
    }
    EXPECT_EQ(h.lblOriginalVal()->text(), "0");
    EXPECT_EQ(h.lblWrittenDown()->text(), "0");
  }
}

TEST_F(History, PoolOnlyShowsTheHeadingsAndAnEmptyRow) {
  state_.engine.CapExp_RESDEV.TOS = 1;
  frmHist h(state_, 1);
  EXPECT_EQ(h.MSFlexGrid1()->rowCount(), 2);
  EXPECT_EQ(cell(h, 0, 4), "Openning W.D.V.");
  EXPECT_EQ(cell(h, 1, 0), "");
  EXPECT_EQ(h.lblOriginalVal()->text(), "12,345.0");
  // The pool's 2345.25 rounds up at one decimal.
  EXPECT_EQ(h.lblWriteOff()->text(), "2,345.3");
  EXPECT_EQ(h.lblWrittenDown()->text(), "10,000.0");
  // isHidden() reports an explicit hide, whereas isVisible() would be false for every label of a
  // dialog not yet shown.
  EXPECT_TRUE(h.lblVBAWO()->isHidden());
  EXPECT_EQ(h.windowTitle(), "HISTORY OF : Research & Development");
}

TEST_F(History, StraightLineEntriesNewestFirst) {
  state_.engine.CapExp_RESDEV.TOS = 4;
  frmHist h(state_, 1);
  ASSERT_EQ(h.MSFlexGrid1()->rowCount(), 5);
  EXPECT_EQ(h.MSFlexGrid1()->columnCount(), 6);
  const std::vector<std::string> newest{"1999", "4", "4,000", "1000", "3000", "3"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(cell(h, 1, c), newest[static_cast<size_t>(c)]) << c;
  EXPECT_EQ(cell(h, 2, 0), "1998");
  EXPECT_EQ(cell(h, 3, 0), "1997");
  EXPECT_EQ(cell(h, 4, 0), "");
}

TEST_F(History, AssetModeShowsBothColumnSets) {
  Asset_Record& a = state_.engine.Asset_Recs[2];
  a.TOS = 4;
  frmHist h(state_, 4, 2, "Delivery Vans");
  EXPECT_EQ(h.windowTitle(), "HISTORY OF : Delivery Vans");
  ASSERT_EQ(h.MSFlexGrid1()->columnCount(), 12);
  EXPECT_EQ(cell(h, 0, 8), "VBA Orig. Val.");
  EXPECT_EQ(cell(h, 1, 2), "4,000");
  EXPECT_EQ(cell(h, 1, 8), "4,000");
  EXPECT_EQ(cell(h, 1, 9), "500");
  EXPECT_EQ(cell(h, 1, 11), "7");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(h.caption_label(i)->isHidden()) << i;
  EXPECT_EQ(h.caption_label(1)->text(), "Stat Accum W/O");
  EXPECT_EQ(h.lblVBAWO()->text(), "500.0");
  EXPECT_EQ(h.lblVBAWD()->text(), "11,845.0");
}

TEST_F(History, NothingIsReadPastTheLastEntry) {
  state_.engine.CapExp_CAPEXP.TOS = 60;
  for (int k = 2; k <= kHistoryEntries; ++k) state_.engine.CapExp_CAPEXP.History[k] = straight_line(1900, 100);
  frmHist h(state_, 2);
  // TOS 60 is cut to 44; entry 1 is not straight-line, leaving 43 rows beside the headings and the
  // blank row.
  EXPECT_EQ(h.MSFlexGrid1()->rowCount(), 2 + 43);
  EXPECT_EQ(h.windowTitle(), "HISTORY OF : Other Project & Capital");
}

}  // namespace
}  // namespace qv

// The figures typed into a US balance-sheet section are an open edit of the
// company's document: a cell left hands its figure to the edit, the section
// shows the totals the document's rule works out from it, nothing reaches
// the tables before Close, which writes each column whole (announced once)
// or keeps everything typed; a section closed away abandons its edit.

#include <gtest/gtest.h>

#include <climits>

#include <QList>
#include <QObject>

#include "company_document.h"
#include "qv_error.h"
#include "section_grid_rows.h"
#include "us_balance_sections.h"
#include "us_balance_sheet_fixture.h"
#include "us_current_assets_section.h"
#include "us_rows.h"

namespace qv {
namespace {

namespace ubs = us::bs;
using EditedSection = frmY1CA_US;
int edited_row(int16_t item) { return Section_Grid_Row(ubs::kCurrentAssets, item); }

class UsSectionEdit : public UsBalanceSheetFixture {
 protected:
  CompanyDocument& document() { return company_document(*state_); }
  // Counts the document's balance-sheet announcements from now on.
  void count_announcements() {
    QObject::connect(&document(), &CompanyDocument::changed,
                     [this](const QList<int>&, const QList<int>&, Statement statement) {
                       if (statement == Statement::BalanceSheet) ++announced_;
                     });
  }
  // Types `text` into the cell and leaves it with the Down key.
  void type(YearColumnGrid& g, int16_t item, int col, const char* text) {
    g.set_text(edited_row(item), col, text);
    key(g.cell(edited_row(item), col), Qt::Key_Down);
  }
  int announced_ = 0;
};

TEST_F(UsSectionEdit, AFigureLeftIsTheEditsUntilCloseWritesEachColumnWholeAnnouncedOnce) {
  open(2);
  bs(ubs::AccntRecvble, 1) = Cell(5000.0);
  summary();
  EditedSection& s = section<EditedSection>();
  YearColumnGrid& g = s.grid();
  count_announcements();
  type(g, ubs::Cash, 0, "1000");
  EXPECT_TRUE(document().has_open_edit_besides(nullptr));
  EXPECT_EQ(text(g, edited_row(ubs::TCA), 0), "6,000");
  // Typed back to what the document holds: the figure leaves the edit.
  type(g, ubs::Cash, 0, "0");
  EXPECT_FALSE(document().has_open_edit_besides(nullptr));
  EXPECT_EQ(text(g, edited_row(ubs::TCA), 0), "5,000");
  type(g, ubs::Cash, 0, "1000");
  type(g, ubs::AllowDbtfulAccnt, 0, "300");
  EXPECT_EQ(text(g, edited_row(ubs::NetAccntRecvble), 0), "4,700");
  EXPECT_EQ(text(g, edited_row(ubs::TCA), 0), "5,700");
  // A figure typed and not left counts once Enter works the columns out.
  g.set_text(edited_row(ubs::Other_CA), 1, "25");
  key(g.cell(edited_row(ubs::Other_CA), 1), Qt::Key_Return);
  EXPECT_EQ(text(g, edited_row(ubs::TCA), 1), "25");
  // Nothing reaches the tables, nothing is announced before Close.
  EXPECT_EQ(num(ubs::Cash, 1), 0);
  EXPECT_EQ(num(ubs::TCA, 1), 0);
  EXPECT_EQ(num(ubs::Other_CA, 2), 0);
  EXPECT_EQ(announced_, 0);

  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(ubs::Cash, 1), 1000);
  EXPECT_EQ(num(ubs::AllowDbtfulAccnt, 1), 300);
  EXPECT_EQ(num(ubs::TCA, 1), 5700);
  EXPECT_EQ(num(ubs::TCA, 2), 25);
  EXPECT_FALSE(document().has_open_edit_besides(nullptr));
  // One announcement for each column's commit.
  EXPECT_EQ(announced_, 2);
}

TEST_F(UsSectionEdit, ARefusedCloseKeepsTheEditAndTheTypingACommandIsRefusedWithItAndClosingAwayAbandonsIt) {
  open(1);
  bs(ubs::TOA, 1) = Cell(2147483637.0);
  bs(ubs::TA, 1) = Cell(2147483637.0);
  summary();
  EditedSection& s = section<EditedSection>();
  YearColumnGrid& g = s.grid();
  const Table bs_before = state_->engine.BSArr.table();
  type(g, ubs::Cash, 0, "5");
  type(g, ubs::AccntRecvble, 0, "10");
  count_announcements();
  EXPECT_FALSE(s.cmdClose_Click());
  EXPECT_TRUE(same_cells(state_->engine.BSArr, bs_before));
  EXPECT_EQ(text(g, edited_row(ubs::Cash), 0), "5");
  EXPECT_EQ(text(g, edited_row(ubs::AccntRecvble), 0), "10");
  EXPECT_TRUE(document().has_open_edit_besides(nullptr));
  // A command that replaces the tables commits the edit first: refused, it
  // does not run and the edit stays.
  bool ran = false;
  EXPECT_THROW(document().replace([&] { ran = true; }), QvError);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(document().has_open_edit_besides(nullptr));
  EXPECT_TRUE(same_cells(state_->engine.BSArr, bs_before));
  // The section closed away (no Close): its edit is abandoned.
  section_.reset();
  EXPECT_FALSE(document().has_open_edit_besides(nullptr));
  EXPECT_TRUE(same_cells(state_->engine.BSArr, bs_before));
}

}  // namespace
}  // namespace qv

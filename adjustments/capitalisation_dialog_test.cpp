/*
 * Tests the capitalisation dialog with a scripted prompter in place of message boxes and with
 * hooks that only record. The tests fill an item's record, open the dialog on it, drive its
 * widgets and compare boxes, record and Cap_Arr. Widget column k counts from 0 and the records
 * from period 1, so with the first shown period at 1, column k is period k + 1. Text put in by
 * setText is no key press, so where the dialog must know of typing a key event is sent first.
 */
#include "capitalisation_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;

// Holds one six-period company and what the hooks recorded. The items start with an allocation
// because Close refuses an empty one. A dialog works on the state it was opened with, so it must
// be gone before use() replaces state_.
class Capital : public ::testing::Test {
 protected:
  Capital() { use("AUS"); }
  void use(const std::string& country) {
    state_ = testing::make_empty_company(country, 6);
    state_->company.FirstDispPeriod = 1;
    state_->company.NumDispPeriods = 6;
    for (CapExp_Record* r : {&e().CapExp_RESDEV, &e().CapExp_CAPEXP, &e().CapExp_FUREXP}) r->Allocation = "FC";
  }
  EngineState& e() { return state_->engine; }
  CompanyState& c() { return state_->company; }
  std::unique_ptr<frmCapital> open(int16_t item) {
    hooks_.recalculate = [this](AppState&) { ++recalculations_; };
    hooks_.enable_schedule_box = [this](int16_t box) { boxes_.push_back(box); };
    return std::make_unique<frmCapital>(*state_, item, hooks_);
  }
  // Ends each text with a bar, so that one comparison checks both the wording and the number of
  // messages from index `from` on.
  std::string messages(size_t from = 0) {
    std::string all;
    for (size_t i = from; i < prompter_.messages.size(); ++i) all += prompter_.messages[i].text + "|";
    return all;
  }
  ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  CapitalDialogHooks hooks_;
  int recalculations_ = 0;
  std::vector<int16_t> boxes_;
};

// The box index depends on country and item: Australian item 1 gives 5, US items 2 and 3 give 3
// and 4.
TEST_F(Capital, OpensTheItemOfItsButtonWithTheLayoutsCaption) {
  struct Case {
    std::string country;
    int16_t item;
    const char* list_text;
    const char* cogs;
    int16_t box;
  };
  for (const Case& k : {Case{"AUS", 1, "W/off of Research and Dev.", "C.O.G.S", 5},
                        Case{"US", 2, "W/Off of Other Proj.and Cap.", "C.O.S", 3},
                        Case{"US", 3, "W/Off of Expenditure", "C.O.S", 4}}) {
    SCOPED_TRACE(k.country + std::to_string(k.item));
    use(k.country);
    // The vector outlives the pass; uncleared, the second case would still hold the 5 of the
    // first.
    boxes_.clear();
    auto d = open(k.item);
    EXPECT_EQ(e().Capital_Loaded, kTrue);
    EXPECT_EQ(d->lblItem()->text().toStdString(), k.list_text);
    EXPECT_EQ(d->ItemList()->currentText().toStdString(), k.list_text);
    EXPECT_EQ(d->optRDFCOS()->text().toStdString(), k.cogs);
    d->optNone()->click();
    EXPECT_EQ(boxes_, std::vector<int16_t>{k.box});
    EXPECT_EQ(d->VBARD(0)->text(), "0");
    d.reset();
    EXPECT_EQ(e().Capital_Loaded, kFalse);
  }
}

// A refused cell keeps its text; an accepted one is rewritten with the value taken. Halves go to
// the even number, so 2.5 becomes 2 and 3.5 becomes 4. 40000 does not fit an int16_t and must
// still give the range message.
TEST_F(Capital, CellChecksOnLeaving) {
  struct Case {
    const char* box;  // "year", "month", "rate"
    const char* text;
    const char* message;  // "" when accepted
    const char* after;
  };
  const Case cases[] = {
      {"year", "abc", "Year to depreciate must be Numeric.", "abc"},
      {"year", "-1", "No. of years to depreciate must be between 0 and 10 inclusively.", "-1"},
      {"year", "11", "No. of years to depreciate must be between 0 and 10 inclusively.", "11"},
      {"year", "40000", "No. of years to depreciate must be between 0 and 10 inclusively.", "40000"},
      {"year", "2.5", "", "2"},
      {"year", "3.5", "", "4"},
      {"year", "0", "", "0"},
      {"month", "x", "Month must be Numeric.", "x"},
      {"month", "14", "No. of months to End-of-Year must be between 0 and 12 inclusively.", "14"},
      {"month", "11", "", "6"},  // column 0 is a 6-month period
      {"rate", "100.5", "Rate of Depreciation must be between 0% and 100% inclusive.", "100.5"},
      {"rate", "-0.1", "Rate of Depreciation must be between 0% and 100% inclusive.", "-0.1"},
      {"rate", "x", "Rate of Depreciation must be between 0% and 100% inclusive.", "x"},
      {"rate", "0", "", "0"},
      {"rate", "100", "", "100"},
  };
  // Row 2 holds the months of period 1; this 6 is why month 11 is accepted but comes back as 6.
  writable(e().StatPLArr)(2, 1) = Cell(int16_t{6});
  auto d = open(1);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.box) + " " + k.text);
    QLineEdit* box = std::string(k.box) == "year" ? d->CapYear(0) : std::string(k.box) == "month" ? d->RDMonth(0)
                                                                                                 : d->RDPercent();
    box->setText(k.text);
    const size_t before = prompter_.messages.size();
    EXPECT_EQ(d->leave(box), std::string(k.message).empty());
    EXPECT_EQ(messages(before), std::string(k.message).empty() ? "" : std::string(k.message) + "|");
    if (prompter_.messages.size() > before) {
      EXPECT_EQ(prompter_.messages.back().title, std::string(k.box) == "rate" ? "Depreciation" : "Capitalisation");
    }
    EXPECT_EQ(box->text().toStdString(), k.after);
  }
}

// 12,000 over 3 years is 4,000 a full year. With 6 months left in the first year, that period
// takes 4,000 x 6 / 12 = 2,000, the next two 4,000 each and the fourth the remaining 2,000.
TEST_F(Capital, ComputeSpreadsStraightLineAndStoresTheItemsOwnRows) {
  e().CapExp_RESDEV.WO_CapExp[1] = 12000;
  e().CapExp_RESDEV.Method = "SL";
  // Markers in row 8, where item 2 begins, and in row 3, between rows that item 1 does write; both
  // must survive the store.
  e().Cap_Arr(8, 1) = Cell(int32_t{77});
  e().Cap_Arr(3, 1) = Cell(int32_t{55});
  auto d = open(1);
  d->RDMonth(0)->setText("6");
  d->CapYear(0)->setText("3");
  d->cmdRDCompute()->click();
  const char* expected[] = {"2,000.0", "4,000.0", "4,000.0", "2,000.0", "0.0"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(d->VBARD(k)->text().toStdString(), expected[k]) << k;
  EXPECT_EQ(cell_to_int32(e().Cap_Arr(1, 1)), 12000);
  EXPECT_EQ(cell_to_int16(e().Cap_Arr(2, 1)), 6);
  EXPECT_DOUBLE_EQ(e().CapExp_RESDEV.VBA_Amort[2], 4000.0);
  EXPECT_TRUE(e().Cap_Arr(4, 2).is_number());  // what the cell showed when the item was stored
  EXPECT_EQ(cell_to_int32(e().Cap_Arr(3, 1)), 55);  // not one of the item's rows
  EXPECT_EQ(cell_to_int32(e().Cap_Arr(8, 1)), 77);  // another item's
  EXPECT_EQ(d->MethodChanged(), 0);
  EXPECT_EQ(c().FileChanged, 1);
  EXPECT_EQ(recalculations_, 0);  // Compute runs no chain
}

// Cancel puts the stored 20 back and computes nothing; OK stores 10 and computes. leave() accepts
// the box both times, as both rates are in range.
TEST_F(Capital, RateQuestionComputesOrPutsTheStoredRateBack) {
  e().CapExp_RESDEV.Method = "DIM";
  e().CapExp_RESDEV.Percent_Dep = 20;
  e().CapExp_RESDEV.WO_CapExp[1] = 1000;
  e().CapExp_RESDEV.WO_Month[1] = 12;
  auto d = open(1);
  // The key press marks the rate as typed; setText then fixes the exact figure.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(d->RDPercent(), &key);
  d->RDPercent()->setText("15");
  prompter_.answers = {MsgAnswer::Cancel};
  EXPECT_TRUE(d->leave(d->RDPercent()));
  EXPECT_EQ(d->RDPercent()->text(), "20");
  EXPECT_EQ(e().CapExp_RESDEV.VBA_Amort[1], 0.0);

  QApplication::sendEvent(d->RDPercent(), &key);
  d->RDPercent()->setText("10");
  prompter_.answers = {MsgAnswer::Ok};
  EXPECT_TRUE(d->leave(d->RDPercent()));
  EXPECT_FLOAT_EQ(e().CapExp_RESDEV.Percent_Dep, 10.0f);
  EXPECT_GT(e().CapExp_RESDEV.VBA_Amort[1], 0.0);
}

// No still moves on to the new item, but month 4 and year 5 never reach the record of item 1. List
// entries count from 0, so entry 1 is item 2.
TEST_F(Capital, ItemChangeWithNoDropsTheTypedCells) {
  auto d = open(1);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, "4");
  QApplication::sendEvent(d->RDMonth(0), &key);
  d->RDMonth(0)->setText("4");
  d->CapYear(0)->setText("5");
  prompter_.answers = {MsgAnswer::No};
  d->ItemList_Click(1);
  EXPECT_EQ(messages(), "Data/Method has been changed. Re-Compute results?|");
  EXPECT_EQ(d->ItemType(), 2);
  EXPECT_EQ(d->lblVBAAmort()->text(), "W/Off of Other Proj.and Cap.");
  EXPECT_EQ(e().CapExp_RESDEV.WO_Month[1], 0);
  EXPECT_EQ(e().CapExp_RESDEV.Years_To_Dep[1], 0);
}

// The first Close is refused for the empty allocation; the second stores and runs the chain, so
// the count ends at 1. Column 1 is period 2, hence Years_To_Dep[2].
TEST_F(Capital, CloseNeedsAnAllocationThenStoresAndRecalculatesOnce) {
  e().CapExp_RESDEV.Allocation = "";
  auto d = open(1);
  d->optRDSL()->click();
  d->CapYear(1)->setText("4");
  d->cmdClose()->click();
  EXPECT_EQ(messages(), "You need to select the allocation for the current item.|");
  EXPECT_TRUE(d->isVisible() || !d->result());
  d->optRDFCOS()->click();
  // This No does not hold back the store: the 4 years must reach the record all the same.
  prompter_.answers = {MsgAnswer::No};
  d->cmdClose()->click();
  EXPECT_EQ(recalculations_, 1);
  EXPECT_EQ(c().FileChanged, 1);
  EXPECT_EQ(c().SLMethodSelected, kTrue);
  EXPECT_EQ(e().CapExp_RESDEV.Years_To_Dep[2], 4);
  EXPECT_EQ(e().CapExp_RESDEV.Method, "SL");
  EXPECT_EQ(e().CapExp_RESDEV.Allocation, "FCOS");
  EXPECT_EQ(e().Capital_Loaded, kFalse);
}

// Here closing with No must leave both the method and the 500 in the record, although None was
// clicked.
TEST_F(Capital, MethodOptionsChangeOnlyTheDialogUntilAStore) {
  e().CapExp_RESDEV.Method = "SL";
  e().CapExp_RESDEV.VBA_Amort[1] = 500;
  auto d = open(1);
  d->optNone()->click();
  prompter_.answers = {MsgAnswer::No};
  d->cmdClose()->click();
  EXPECT_EQ(e().CapExp_RESDEV.Method, "SL");
  EXPECT_EQ(e().CapExp_RESDEV.VBA_Amort[1], 500.0);
  EXPECT_EQ(recalculations_, 0);
  EXPECT_EQ(c().SLMethodSelected, kFalse);
}

// The -1 in years and rate marks a consolidated item. The boxes show it as 0, and a store must
// keep the -1 rather than write the shown 0, or the mark would be lost.
TEST_F(Capital, ConsolidatedItemLocksYearsRateAndOptionsAndKeepsTheMark) {
  CapExp_Record& r = e().CapExp_RESDEV;
  for (int p = 1; p <= 44; ++p) r.Years_To_Dep[p] = -1;
  r.Percent_Dep = -1;
  auto d = open(1);
  EXPECT_EQ(d->CapYear(0)->text(), "0");
  EXPECT_TRUE(d->CapYear(0)->isReadOnly());
  EXPECT_EQ(d->RDPercent()->text(), "0");
  EXPECT_TRUE(d->RDPercent()->isReadOnly());
  EXPECT_FALSE(d->RDMonth(0)->isReadOnly());
  for (QWidget* w : std::initializer_list<QWidget*>{d->optRDSL(), d->optRDDim(), d->optNone(), d->optRDFCOS(),
                                                     d->optRDFC(), d->cmdRDCompute()})
    EXPECT_FALSE(w->isEnabled());
  d->RDMonth(0)->setText("7");
  // setText is not typing, so the change is flagged by hand for Close to store the month.
  c().DataChanged = 1;
  d->cmdClose()->click();
  EXPECT_EQ(r.WO_Month[1], 7);
  EXPECT_EQ(r.Years_To_Dep[1], -1);
  EXPECT_FLOAT_EQ(r.Percent_Dep, -1.0f);
}

// Codes 37 to 40 are left, up, right and down. Left at position 0 has nowhere further to go yet
// counts as used; down from the last amount, 17, and the non-arrow code 65 are not used.
TEST_F(Capital, ArrowsMoveWithinTheEntryRows) {
  auto d = open(1);
  d->show();
  struct Case {
    int from;
    int16_t key;
    bool used;
  };
  // Tab positions: RDMonth(k) 2k, CapYear(k) 2k + 1, amounts 12 to 17.
  for (const Case& k : {Case{0, 37, true}, Case{2, 37, true}, Case{10, 39, true}, Case{4, 38, true},
                        Case{5, 40, true}, Case{17, 40, false}, Case{3, 65, false}})
    EXPECT_EQ(d->GoToNextCntrl(k.from, k.key), k.used) << k.from << " " << k.key;
}

}  // namespace
}  // namespace qv

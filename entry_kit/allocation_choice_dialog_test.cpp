/*
 * Drives the IncTaxStatus dialog over a made-up company and checks what it shows and what it
 * writes back. AllocType picks the captions and the engine switch behind the two options: 0 works
 * on ProvIncTax_OthFund, 3 on TreasuryAlloc. The dialog reads both when it is made, so each test
 * sets them first. Closing turns the selected option back into the switch, while a click on an
 * option sets DataChanged.
 */
#include "allocation_choice_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "recalc_fixture.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

class AllocationChoice : public ::testing::Test {
 protected:
  testing::ScriptedPrompter prompter_;
};

TEST_F(AllocationChoice, ShowsAndStoresByTypeCountryAndSwitch) {
  struct Case {
    int16_t type;
    const char* country;
    int16_t value;  // the switch at load
    const char* title;
    const char* label1;
    const char* label2;
    const char* first;
    const char* second;
    bool info;
    // The two types read their switch in opposite senses: for type 0 a nonzero value selects the
    // first option, for type 3 it selects the second. A switch of 0 therefore gives "Existing
    // Locations" for type 0 but "Debt" for type 3.
    bool first_selected;
  };
  const Case cases[] = {
      {0, "AUS", -1, "Tax Allocation", ".  Prov. for Income Tax (CL),", ".  Prov. for Income Tax (NCL)",
       "Other Funding", "Existing Locations", true, true},
      {0, "AUS", 0, "Tax Allocation", ".  Prov. for Income Tax (CL),", ".  Prov. for Income Tax (NCL)",
       "Other Funding", "Existing Locations", true, false},
      {0, "US", 1, "Tax Allocation", ".  Accrued Income Tax (Tax Prov. - CL),",
       ".  Accrued Income Tax (Tax Prov. - OL)", "Other Funding", "Existing Locations", true, true},
      {3, "US", -1, "Treasury Stock Allocation", ".  Treasury Stock", "", "Debt", "Equity", false, false},
      {3, "US", 0, "Treasury Stock Allocation", ".  Treasury Stock", "", "Debt", "Equity", false, true},
      {3, "US", 1, "Treasury Stock Allocation", ".  Treasury Stock", "", "Debt", "Equity", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + c.country + std::to_string(c.value));
    auto state = testing::make_empty_company(c.country, 2);
    state->company.AllocType = c.type;
    // A reference, so that the check after the close reads the very switch the dialog wrote.
    int16_t& sw = c.type == 0 ? state->engine.Switches.ProvIncTax_OthFund : state->engine.Switches.TreasuryAlloc;
    sw = c.value;
    IncTaxStatus d(*state);
    EXPECT_EQ(d.windowTitle(), c.title);
    EXPECT_EQ(d.Label1(1)->text(), c.label1);
    EXPECT_EQ(d.Label1(2)->text(), c.label2);
    EXPECT_EQ(d.Frame1()->title(), "To appear under");
    EXPECT_EQ(d.chkOthFund()->text(), c.first);
    EXPECT_EQ(d.chkCL()->text(), c.second);
    // The dialog is not shown in this test, so isVisible() would be false even for a button that
    // is meant to appear.
    EXPECT_EQ(d.cmdInfo()->isVisibleTo(&d), c.info);
    EXPECT_EQ(d.chkOthFund()->isChecked(), c.first_selected);
    EXPECT_EQ(d.chkCL()->isChecked(), !c.first_selected);
    EXPECT_TRUE(d.cmdClose()->isDefault());
    d.cmdClose_Click();
    // Rewritten from the selection: the meaning is kept, -1 becomes 1.
    EXPECT_EQ(sw, c.value != 0 ? 1 : 0);
    EXPECT_EQ(state->company.DataChanged, 0);
    EXPECT_EQ(state->company.FileChanged, 0);
  }
}

TEST_F(AllocationChoice, EnterClosesAndStoresThePressedOption) {
  auto state = testing::make_empty_company("AUS", 2);
  state->company.AllocType = 3;
  IncTaxStatus d(*state);
  // QDialog passes Return on to its default button only while that button is visible.
  d.show();
  QApplication::processEvents();
  d.chkCL()->click();
  EXPECT_EQ(state->company.DataChanged, 1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&d, &enter);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(state->engine.Switches.TreasuryAlloc, 1);
}

TEST_F(AllocationChoice, InfoTextAndLockedOptions) {
  auto state = testing::make_empty_company("AUS", 2);
  state->company.AdjLocked = 1;
  std::string shown;
  // The callback takes the place of a message box, which would block the test, and keeps the text
  // for the check.
  IncTaxStatus d(*state, nullptr, [&](const std::string& text, QWidget*) { shown = text; });
  EXPECT_FALSE(d.chkOthFund()->isEnabled());
  EXPECT_FALSE(d.chkCL()->isEnabled());
  d.cmdInfo()->click();
  EXPECT_EQ(shown,
            "Use the options to allocate tax to either Other Funding OR the existing locations. In doing so, it also "
            "affect the re-formatted Statutory Balance Sheet (split of operations and funding balances) used in "
            "share price calculation.");
}

}  // namespace
}  // namespace qv

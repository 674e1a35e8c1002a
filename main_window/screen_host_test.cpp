/*
 * Drives the screen host through the shared window fixture and checks which screen hooks run,
 * which screen is in front and what becomes of the company's flags. A typical test opens a
 * company, shows a screen, clears log_ and calls one host operation, so that the log holds the
 * hooks of that operation alone as "form.hook". The dispatch tests go through the screen codes in
 * the Australian and the US layout; the others cover closing, refusing to close, the status text
 * and the registry. Screens stay open in the host until unloaded, so the loops over codes close
 * one before showing the next.
 */
#include "screen_host.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiSubWindow>
#include <functional>

#include "refusal.h"
#include "statement_table_test_support.h"
#include "window_test_support.h"

namespace qv {
namespace {

using testing::WindowTest;

using ScreenHostTest = WindowTest;

// Which hook each dispatcher reaches, by code and layout ("" none).
struct DispatchCase {
  ScreenCode code;
  const char* aus_commit;
  const char* us_commit;
  const char* redisplay;  // both layouts
  const char* aus_refresh;
  const char* us_refresh;
};

// Entries are bare hook names; expected() puts the layout's form name in front. The empty
// Australian entries of ChangeSHEqty are not compared, since that pair has no form name and the
// test moves on before reading them.
const DispatchCase kDispatch[] = {
    {ScreenCode::StatPL, "commit", "commit", "", "refresh", "refresh"},
    {ScreenCode::StatBS, "commit", "commit", "", "refresh", "refresh"},
    {ScreenCode::ChangeSHEqty, "", "commit", "", "", "refresh"},
    {ScreenCode::ManAdj, "commit", "commit", "", "refresh", "refresh"},
    {ScreenCode::OpLeases, "commit", "commit", "", "refresh", "refresh"},
    {ScreenCode::AuditTrail, "", "", "redisplay", "refresh", "refresh"},
    {ScreenCode::PLRep, "", "", "redisplay", "refresh", "refresh"},
    {ScreenCode::BSRep, "", "", "redisplay", "refresh", "refresh"},
    {ScreenCode::ValueReport, "", "", "redisplay", "refresh", "refresh"},
    {ScreenCode::Open, "", "", "", "", ""},
    {ScreenCode::Consol, "", "", "", "", ""},
    {ScreenCode::Transfer, "", "", "", "", ""},
    {ScreenCode::Graph, "", "", "", "refresh", "refresh"},
    {ScreenCode::MainMenu, "", "", "", "", ""},
    {ScreenCode::Valuation, "", "", "redisplay", "refresh", "refresh"},
};

// Builds the whole expected log, not just an entry to look for: "StatPLFrm" with "commit" gives
// {"StatPLFrm.commit"}, and "" gives an empty log. A hook that runs twice, or runs where none is
// due, therefore fails the comparison too.
std::vector<std::string> expected(const std::string& form, const char* hook) {
  if (*hook == '\0') return {};
  return {form + "." + hook};
}

// A screen that stores what it shows, or recalculates, on closing marks an
// unchanged company changed only when a figure a save keeps has changed.
// Marks that were there before stay, and so does the mark of the commit
// while edits were pending (schedules may have stored them already).
TEST_F(ScreenHostTest, ClosingMarksTheCompanyChangedOnlyWhenAStoredFigureChanged) {
  struct Case {
    const char* what;
    int16_t file_changed_before, data_changed_before;
    bool changes_a_figure;
    int16_t file_changed_after;
  };
  // The last two rows change no figure and still expect 1: a mark set earlier, or edits pending at
  // the close, is enough by itself.
  const Case cases[] = {{"the same figures stored again", 0, 0, false, 0},
                        {"a figure changed", 0, 0, true, 1},
                        {"changed before", 1, 0, false, 1},
                        {"edits pending", 0, 1, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_company("US", 3);
    // The starting figure is a number, while the unload below writes it back as text. The first
    // case thus also requires 500 and "500" to count as the same figure.
    writable(state_.engine.StatPLArr)(20, 2) = Cell(int32_t{500});
    screens_.Show_Screen(ScreenCode::StatPL);
    // Set after the screen is shown, so that the case starts from exactly these marks whatever
    // opening and showing did to them.
    state_.company.FileChanged = c.file_changed_before;
    state_.company.DataChanged = c.data_changed_before;
    const bool changes = c.changes_a_figure;
    unload_writes_ = [changes](AppState& s) {
      // Every shown cell written back, as text, as the screen holds it.
      writable(s.engine.StatPLArr)(20, 2) = Cell(changes ? "501" : "500");
      // The marks are set here whether or not the figure differs. The 0 expected in the first case
      // can therefore only come about if the host takes the mark back after comparing the figures.
      s.company.DataChanged = 0;
      s.company.FileChanged = 1;
    };
    screens_.Unload_Current_Frm();
    unload_writes_ = nullptr;
    EXPECT_EQ(state_.company.FileChanged, c.file_changed_after);
    EXPECT_EQ(state_.company.DataChanged, 0);
    EXPECT_EQ(state_.company.FormUnloaded, kTrue);
  }
}

TEST_F(ScreenHostTest, DispatchersReachTheOpenScreenByCodeAndLayout) {
  for (const char* country : {"AUS", "US"}) {
    const bool aus = std::string(country) == "AUS";
    open_company(country);
    for (const DispatchCase& c : kDispatch) {
      // An empty name means that the layout has no such screen, which is the case for code 3 in
      // the Australian layout.
      const std::string form = Screen_Form_Name(c.code, aus);
      SCOPED_TRACE(std::string(country) + " " + std::to_string(screen_number(c.code)));
      if (form.empty()) {
        // The Australian layout has no changes-in-equity screen: nothing to show.
        EXPECT_EQ(screens_.Show_Screen(c.code), nullptr);
        continue;
      }
      ASSERT_NE(screens_.Show_Screen(c.code), nullptr);
      EXPECT_EQ(state_.company.CurrScreenType, c.code);
      EXPECT_EQ(active(), form);

      log_.clear();
      screens_.Save_Current_Display_Data();
      EXPECT_EQ(log_, expected(form, aus ? c.aus_commit : c.us_commit));

      log_.clear();
      screens_.Refresh_Current_Screen_Data();
      EXPECT_EQ(log_, expected(form, aus ? c.aus_refresh : c.us_refresh));

      log_.clear();
      screens_.Display_Current_Form();
      EXPECT_EQ(log_, expected(form, c.redisplay));
      EXPECT_EQ(active(), form);  // shown screens of 1-5 and 13 are brought forward, not doubled
      EXPECT_EQ(screens_.open_count(), 1);

      // Closed here so that the open count of 1 checked above holds for the next code as well.
      screens_.Unload_Current_Frm();
    }
  }
}

TEST_F(ScreenHostTest, StoreBeforePagingReachesTheEntryScreensOnly) {
  for (const char* country : {"AUS", "US"}) {
    const bool aus = std::string(country) == "AUS";
    open_company(country);
    for (const ScreenCode code : kAllScreens) {
      const std::string form = Screen_Form_Name(code, aus);
      if (form.empty()) continue;
      ASSERT_NE(screens_.Show_Screen(code), nullptr);
      log_.clear();
      screens_.Save_Current_Page_Data();
      // Narrower than the commit column of kDispatch: StatBS commits on Save_Current_Display_Data
      // but stores nothing before paging.
      const bool stores = code == ScreenCode::StatPL || code == ScreenCode::ManAdj || code == ScreenCode::OpLeases ||
                          (code == ScreenCode::ChangeSHEqty && !aus);
      EXPECT_EQ(log_, expected(form, stores ? "save_page" : "")) << country << " " << screen_number(code);
      screens_.Unload_Current_Frm();
    }
  }
}

TEST_F(ScreenHostTest, RedisplayShowsAClosedScreenAfresh) {
  open_company("US");
  for (const ScreenCode code : {ScreenCode::StatPL, ScreenCode::StatBS, ScreenCode::ChangeSHEqty, ScreenCode::ManAdj,
                                ScreenCode::OpLeases, ScreenCode::Graph, ScreenCode::PLRep, ScreenCode::Valuation}) {
    // The code is set by hand with nothing open, so Display_Current_Form has only CurrScreenType
    // to tell it which screen to show.
    state_.company.CurrScreenType = code;
    ASSERT_EQ(screens_.open_count(), 0);
    screens_.Display_Current_Form();
    EXPECT_EQ(active(), Screen_Form_Name(code, false)) << screen_number(code);
    screens_.Unload_Current_Frm();
  }
  // For these codes a redisplay opens nothing, so this loop has no screen to close.
  for (const ScreenCode code : {ScreenCode::Open, ScreenCode::Consol, ScreenCode::Transfer, ScreenCode::MainMenu}) {
    state_.company.CurrScreenType = code;
    screens_.Display_Current_Form();
    EXPECT_EQ(screens_.open_count(), 0) << screen_number(code);
  }
}

TEST_F(ScreenHostTest, CheckBoxesFollowTheSwitchesByCode) {
  // Code -> whether the Australian and the US screen are told.
  const std::map<ScreenCode, std::pair<bool, bool>> told = {
      {ScreenCode::StatPL, {true, false}},       {ScreenCode::StatBS, {false, false}},
      {ScreenCode::ChangeSHEqty, {false, true}}, {ScreenCode::ManAdj, {true, true}},
      {ScreenCode::OpLeases, {true, true}},      {ScreenCode::AuditTrail, {true, true}},
      {ScreenCode::PLRep, {true, true}},         {ScreenCode::BSRep, {true, true}},
      {ScreenCode::ValueReport, {true, true}},   {ScreenCode::Open, {false, false}},
      {ScreenCode::Consol, {false, false}},      {ScreenCode::Transfer, {false, false}},
      {ScreenCode::Graph, {true, true}},         {ScreenCode::MainMenu, {false, false}},
      {ScreenCode::Valuation, {true, true}}};
  for (const char* country : {"AUS", "US"}) {
    const bool aus = std::string(country) == "AUS";
    open_company(country);
    for (const auto& [code, who] : told) {
      // Show_Screen gives null for the Australian ChangeSHEqty, so the first flag of that entry is
      // not checked.
      if (!screens_.Show_Screen(code)) continue;
      const EngineState before = state_.engine;
      const std::string form = Screen_Form_Name(code, aus);
      // Only 1 counts as on. The 5 must reach the screen as show_switches(0), just as 0 does, and
      // not as a true value.
      for (int16_t adjust : {1, 0, 5}) {
        log_.clear();
        screens_.Update_On_Screen_CheckBoxes(adjust);
        const bool yes = aus ? who.first : who.second;
        EXPECT_EQ(log_, yes ? std::vector<std::string>{form + ".show_switches(" + (adjust == 1 ? "1" : "0") + ")"}
                            : std::vector<std::string>{})
            << country << " " << screen_number(code) << " " << adjust;
      }
      EXPECT_TRUE(state_.engine.StatPLArr.rows() == before.StatPLArr.rows());
      screens_.Unload_Current_Frm();
    }
  }
}

TEST_F(ScreenHostTest, UnloadCommitsOnceAndSetsTheFlag) {
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::StatPL);
  state_.company.DataChanged = 1;
  log_.clear();
  screens_.Unload_Current_Frm();
  // The exact list fixes the order as well as the count: the screen's unload runs before the
  // commit, and a second commit would fail the test.
  EXPECT_EQ(log_, (std::vector<std::string>{"StatPLFrm.unload", "StatPLFrm.commit"}));
  EXPECT_EQ(state_.company.FormUnloaded, kTrue);
  EXPECT_EQ(screens_.open_count(), 0);

  // With nothing open the flag is set at once.
  state_.company.FormUnloaded = kFalse;
  // The flag was just put back to kFalse, so the kTrue expected next must come from this call.
  // ShiftLeft_All_Details depends on it, as it gives up unless the flag is set after unloading.
  screens_.Unload_Current_Frm();
  EXPECT_EQ(state_.company.FormUnloaded, kTrue);
}

// What the status bar says (a text of no cell, as a command's refusal) is
// about the screen in front: it goes when another screen comes to the front
// or that screen closes, and stays while the same screen is shown again or
// refuses to close.
TEST_F(ScreenHostTest, TheStatusTextGoesWhenTheScreenInFrontChanges) {
  QMainWindow main;  // whose status bar shows the text
  main.show();
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::StatPL);
  struct Step {
    const char* what;
    std::function<void()> step;
    bool text_stays;
  };
  // The steps build on each other and must keep their order. StatPL is in front at the start,
  // StatBS then covers it, StatPL comes back to the front, StatBS closes behind it, and the last
  // two steps try to close StatPL, first in vain.
  const Step steps[] = {
      {"the same screen shown again", [this] { screens_.Show_Screen(ScreenCode::StatPL); }, true},
      {"another screen shown", [this] { screens_.Show_Screen(ScreenCode::StatBS); }, false},
      {"the one behind brought to the front", [this] { screens_.Show_Screen(ScreenCode::StatPL); }, false},
      {"a screen behind closed", [this] { screens_.Unload_Form("StatBSFrm"); }, true},
      {"the screen in front refusing to close",
       [this] {
         // Called directly, a failing unload throws to the caller; closed from its own window, as
         // in the next test, the screen stays open and a message is shown instead.
         fail_unload_ = true;
         EXPECT_ANY_THROW(screens_.Unload_Current_Frm());
         fail_unload_ = false;
       },
       true},
      {"the screen in front closed", [this] { screens_.Unload_Current_Frm(); }, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Written afresh for each step, because an earlier step may have removed it.
    Show_Status_Text("Not done: the reason.");
    s.step();
    EXPECT_EQ(Status_Text(), s.text_stays ? "Not done: the reason." : "");
  }
}

TEST_F(ScreenHostTest, ScreenClosedFromItsWindowRunsItsUnloadHandling) {
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::AuditTrail);
  // value(0) gives a null pointer for an empty list, which the assertion below turns into a plain
  // test failure.
  QMdiSubWindow* window = area_.subWindowList().value(0);
  ASSERT_NE(window, nullptr);
  state_.company.FormUnloaded = kFalse;
  log_.clear();
  fail_unload_ = true;
  EXPECT_FALSE(window->close());  // the failing unload keeps it; reported once
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(screens_.open_count(), 1);
  EXPECT_EQ(state_.company.FormUnloaded, kFalse);
  fail_unload_ = false;
  EXPECT_TRUE(window->close());
  EXPECT_EQ(screens_.open_count(), 0);
  EXPECT_EQ(state_.company.FormUnloaded, kTrue);
  // The log was not cleared between the two attempts, so the refused close and the successful one
  // each leave an entry. No commit follows, as the audit trail has none.
  EXPECT_EQ(log_, (std::vector<std::string>{"frmAuditTrail.unload", "frmAuditTrail.unload"}));
}

TEST_F(ScreenHostTest, RegistryChecksItsEntriesAndPrefersTheLayoutsOwn) {
  ScreenRegistry r;
  // A factory that makes nothing is enough here, since only the form names of these entries are
  // read.
  auto make = [](AppState&) -> ChildScreen* { return nullptr; };
  EXPECT_THROW(r.add({ScreenCode::None, ScreenLayout::Both, "x", make}), QvError);
  // 16 is one past Valuation, the highest screen code.
  EXPECT_THROW(r.add({static_cast<ScreenCode>(16), ScreenLayout::Both, "x", make}), QvError);
  EXPECT_THROW(r.add({ScreenCode::StatPL, ScreenLayout::Both, "", make}), QvError);
  EXPECT_THROW(r.add({ScreenCode::StatPL, ScreenLayout::Both, "x", nullptr}), QvError);
  r.add({ScreenCode::OpLeases, ScreenLayout::Both, "frmOpLeases", make});
  // Added after the entry for both layouts, so a search that simply took the first match would
  // return the wrong form for "US".
  r.add({ScreenCode::OpLeases, ScreenLayout::Us, "frmOpLeases_US", make});
  EXPECT_EQ(r.find(ScreenCode::OpLeases, "AUS")->form_name, "frmOpLeases");
  EXPECT_EQ(r.find(ScreenCode::OpLeases, "US")->form_name, "frmOpLeases_US");
  // A country that is neither AUS nor US gets the US layout's entry.
  EXPECT_EQ(r.find(ScreenCode::OpLeases, "UK")->form_name, "frmOpLeases_US");
  EXPECT_EQ(r.find(ScreenCode::AuditTrail, "AUS"), nullptr);

  // The placeholders: every code in both layouts, titled with the form name,
  // except the Australian code 3.
  ScreenRegistry p;
  Register_Placeholder_Screens(p);
  EXPECT_EQ(p.find(ScreenCode::ChangeSHEqty, "AUS"), nullptr);
  ASSERT_NE(p.find(ScreenCode::ChangeSHEqty, "US"), nullptr);
  // Declared before the screen built from it, so that it is destroyed after that screen.
  AppState s;
  // The factory returns a bare pointer, and the caller takes ownership of it.
  std::unique_ptr<ChildScreen> screen(p.find(ScreenCode::StatBS, "US")->factory(s));
  EXPECT_EQ(screen->widget()->windowTitle(), "frmStatBS_US");
}

}  // namespace
}  // namespace qv

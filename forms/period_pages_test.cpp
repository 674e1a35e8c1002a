#include "period_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QList>
#include <QObject>

#include "company_document.h"
#include "dimension_arrays.h"
#include "number_format.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// A state with its tables dimensioned, `n` periods, the first heading and
// the months of the periods from the second on.
std::unique_ptr<AppState> company(int16_t n, int16_t year_end, const Cell& first_heading,
                                  const std::vector<int>& months = {}) {
  auto s = std::make_unique<AppState>();
  Dimension_Arrays(*s, test_writes(*s));
  s->company.NumYrs = n;
  s->company.CurrYearEndMonth = year_end;
  writable(s->engine.StatPLArr)(1, 1) = first_heading;
  for (int p = 2; p <= n; ++p)
    writable(s->engine.StatPLArr)(2, p) =
        Cell(static_cast<double>(p - 2 < static_cast<int>(months.size()) ? months[p - 2] : 12));
  return s;
}

std::vector<std::string> headings(const AppState& s) {
  std::vector<std::string> h;
  for (int p = 1; p <= s.company.NumYrs; ++p) h.push_back(cell_text(s.engine.StatPLArr(1, p)));
  return h;
}

TEST(PeriodHeadings, MonthsMoveTheHeadingsOnFromTheYearEnd) {
  auto s = company(5, 6, Cell("2001"), {12, 12, 6, 6});
  RecordingMainWindowView view;
  Set_Period_Headings(*s, view);
  EXPECT_EQ(headings(*s),
            (std::vector<std::string>{"Jun - 2001", "Jun - 2002", "Jun - 2003", "Dec - 2003", "Jun - 2004"}));
  EXPECT_EQ(s->company.LastPeriodYear, 2004);
  EXPECT_EQ(s->company.NumDispPeriods, 5);
  EXPECT_EQ(view.page_text, "2001 - 2004");
  // The valuation table follows the headings.
  EXPECT_EQ(cell_text(s->engine.ValuationArr(1, 4)), "Dec - 2003");
  EXPECT_EQ(s->engine.ValuationArr(146, 4).number(), 6);
}

// The headings are written through the company's document, which tells of
// each period whose heading changed.
TEST(PeriodHeadings, TheDocumentAnnouncesEachHeadingThatChanged) {
  auto s = company(4, 6, Cell("2001"), {12, 12, 6});
  std::vector<QList<int>> announced;
  QObject::connect(&company_document(*s), &CompanyDocument::headings_changed,
                   [&announced](const QList<int>& periods) { announced.push_back(periods); });
  RecordingMainWindowView view;
  Set_Period_Headings(*s, view);
  EXPECT_EQ(announced, (std::vector<QList<int>>{{1}, {2}, {3}, {4}}));
  // Rebuilt with one period's months changed: that period and the later one
  // whose heading moved with it.
  writable(s->engine.StatPLArr)(2, 3) = Cell(6.0);
  announced.clear();
  Set_Period_Headings(*s, view);
  EXPECT_EQ(headings(*s), (std::vector<std::string>{"Jun - 2001", "Jun - 2002", "Dec - 2002", "Jun - 2003"}));
  EXPECT_EQ(announced, (std::vector<QList<int>>{{3}, {4}}));
}

TEST(PeriodHeadings, CasesOfYearEndAndMonths) {
  struct Case {
    int16_t year_end;
    Cell first;
    std::vector<int> months;
    std::vector<std::string> expected;
  } cases[] = {
      // December year-end, twelve months each: the year moves by one.
      {12, Cell("Jun - 1999"), {12, 12}, {"Dec - 1999", "Dec - 2000", "Dec - 2001"}},
      // A period of 0 months repeats the heading before it.
      {3, Cell("2010"), {0, 12}, {"Mar - 2010", "Mar - 2010", "Mar - 2011"}},
      // Year-end 0 names December, and the year moves as for 12.
      {0, Cell(2005.0), {12}, {"Dec - 2005", "Dec - 2006"}},
      // A year part that is not a number is year 0.
      {6, Cell("Jun - abc"), {12}, {"Jun - 0", "Jun - 1"}},
      // One period carries the year-end month.
      {9, Cell("2020"), {}, {"Sep - 2020"}},
  };
  for (const Case& c : cases) {
    auto s = company(static_cast<int16_t>(c.expected.size()), c.year_end, c.first, c.months);
    RecordingMainWindowView view;
    Set_Period_Headings(*s, view);
    EXPECT_EQ(headings(*s), c.expected);
  }
}

// The page text of the company before does not stay: a single period's
// page shows its year.
TEST(PeriodHeadings, SinglePeriodShowsOneColumnAndItsYear) {
  auto s = company(1, 6, Cell("2001"));
  RecordingMainWindowView view;
  view.page_text = "2001 - 2002";
  Set_Period_Headings(*s, view);
  EXPECT_EQ(s->company.NumDispPeriods, 1);
  EXPECT_EQ(view.page_text, "2001");
  EXPECT_EQ(headings(*s), (std::vector<std::string>{"Jun - 2001"}));
}

TEST(PeriodHeadings, LongCompanyPagesSixFromTheFirstShown) {
  auto s = company(10, 12, Cell("2000"));
  s->company.FirstDispPeriod = 3;
  RecordingMainWindowView view;
  Set_Period_Headings(*s, view);
  EXPECT_EQ(view.page_text, "2002 - 2007");
  EXPECT_EQ(s->company.NumDispPeriods, 6);
}

TEST(PeriodMonthName, MonthsAfterTheYearEnd) {
  CompanyState c;
  c.CurrYearEndMonth = 6;
  EXPECT_EQ(Get_Period_Month_Name(c, 12), "Jun");
  EXPECT_EQ(Get_Period_Month_Name(c, 24), "Jun");
  EXPECT_EQ(Get_Period_Month_Name(c, 0), "Jun");
  EXPECT_EQ(Get_Period_Month_Name(c, 6), "Dec");
  EXPECT_EQ(Get_Period_Month_Name(c, 7), "Jan");
  EXPECT_EQ(Get_Period_Month_Name(c, -1), "May");
}

struct PageCase {
  int16_t periods;
  int16_t first;
  VbBool consol;
  // Expected: arrows (-1 untouched), NumDispPeriods, page text ("" untouched),
  // Add Last Period, Delete Last Period, Shift Left (-1 untouched).
  std::array<int, 4> arrows;
  int16_t shown;
  std::string page;
  int add, remove, shift;
};

TEST(PeriodPages, ControlsFollowThePeriodsAndThePage) {
  const PageCase cases[] = {
      {7, 2, kFalse, {1, 1, 1, 1}, 6, "2001 - 2006", 1, 1, 0},
      {7, 1, kFalse, {0, 0, 1, 1}, 6, "2000 - 2005", 1, 1, 0},
      {5, 1, kFalse, {0, 0, 0, 0}, 5, "2000 - 2004", 1, 1, 0},
      {2, 1, kFalse, {0, 0, 0, 0}, 2, "2000 - 2001", 1, 1, 0},
      {1, 1, kFalse, {0, 0, 0, 0}, 1, "2000", 1, 0, 0},
      {24, 19, kFalse, {1, 1, 1, 1}, 6, "2018 - 2023", 0, 1, 1},
      {24, 19, kTrue, {1, 1, 1, 1}, 6, "2018 - 2023", 0, 1, -1},
      {25, 1, kFalse, {0, 0, 1, 1}, 6, "2000 - 2005", 1, 1, -1},
      {23, 1, kFalse, {0, 0, 1, 1}, 6, "2000 - 2005", 1, 1, 0},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.periods) + " periods from " + std::to_string(c.first));
    auto s = company(c.periods, 12, Cell("2000"));
    RecordingMainWindowView headings_view;
    Set_Period_Headings(*s, headings_view);
    s->company.NumDispPeriods = 0;
    s->company.FirstDispPeriod = c.first;
    s->engine.GraphSeries.ConSol = c.consol;
    RecordingMainWindowView view;
    Set_Period_Page_Controls(*s, view);
    for (int a = 0; a < 4; ++a) {
      const bool touched = std::find_if(view.calls.begin(), view.calls.end(), [&](const std::string& call) {
                             return call.rfind("bttnArrow(" + std::to_string(a) + ")", 0) == 0;
                           }) != view.calls.end();
      EXPECT_EQ(touched ? static_cast<int>(view.arrows_enabled[static_cast<size_t>(a)]) : -1, c.arrows[a])
          << "arrow " << a;
    }
    EXPECT_EQ(s->company.NumDispPeriods, c.shown);
    EXPECT_EQ(view.page_text, c.page);
    auto state_of = [&](MainMenu m, int i) {
      const bool* b = view.enabled(m, i);
      return b ? static_cast<int>(*b) : -1;
    };
    EXPECT_EQ(state_of(MainMenu::Edit, 11), c.add);
    EXPECT_EQ(state_of(MainMenu::Edit, 12), c.remove);
    EXPECT_EQ(state_of(MainMenu::File, 8), c.shift);
  }
}

TEST(PeriodPages, PeriodOnPage) {
  CompanyState c;
  c.FirstDispPeriod = 3;
  c.NumDispPeriods = 6;
  for (int16_t p = 1; p <= 10; ++p) EXPECT_EQ(is_true(isPeriodOnPage(c, p)), p >= 3 && p <= 8) << p;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The arrows page through the periods: each row is one click from where the
// row before left the page.
TEST(PeriodPages, ArrowsMoveThePage) {
  struct Step {
    int16_t arrow;
    int16_t first;       // FirstDispPeriod afterwards
    const char* text;    // the page text
    int previous, next;  // arrows 0/1 and 2/3: 1 on, 0 off, -1 not touched
  };
  struct Case {
    int16_t periods;
    int16_t first;
    std::vector<Step> steps;
  };
  // clang-format off
  const Case cases[] = {
      {12, 1, {{3, 6, "2006 - 2011", 1, 1}, {3, 7, "2007 - 2012", 1, 0}, {0, 2, "2002 - 2007", 1, 1},
               {0, 1, "2001 - 2006", 0, 1}, {1, 1, "2001 - 2006", -1, 1}, {4, 1, "2001 - 2006", -1, -1}}},
      {12, 6, {{2, 7, "2007 - 2012", 1, 0}, {2, 7, "2007 - 2012", 1, -1}}},
      {24, 19, {{1, 18, "2018 - 2023", 1, 1}, {0, 13, "2013 - 2018", 1, 1}, {3, 18, "2018 - 2023", 1, 1},
                {3, 19, "2019 - 2024", 1, 0}}},
      {4, 1, {{4, 1, "2001 - 2004", -1, -1}}},
      // A page holds every period: whatever is pressed, the page stays and
      // every arrow is off.
      {6, 1, {{0, 1, "2001 - 2006", 0, 0}, {2, 1, "2001 - 2006", 0, 0}, {3, 1, "2001 - 2006", 0, 0},
              {1, 1, "2001 - 2006", 0, 0}}},
      {4, 1, {{0, 1, "2001 - 2004", 0, 0}, {2, 1, "2001 - 2004", 0, 0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto s = company(c.periods, 6, Cell("2001"));
    RecordingMainWindowView view;
    Set_Period_Headings(*s, view);
    s->company.FirstDispPeriod = c.first;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::to_string(c.periods) + " periods, arrow " + std::to_string(step.arrow));
      view.calls.clear();
      Change_Period_Page(*s, view, step.arrow);
      EXPECT_EQ(s->company.FirstDispPeriod, step.first);
      EXPECT_EQ(view.page_text, step.text);
      auto touched = [&view](int arrow) {
        const std::string prefix = "bttnArrow(" + std::to_string(arrow) + ")";
        return std::any_of(view.calls.begin(), view.calls.end(),
                           [&prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; });
      };
      for (int arrow = 0; arrow <= 3; ++arrow) {
        const int want = arrow < 2 ? step.previous : step.next;
        EXPECT_EQ(touched(arrow), want != -1) << arrow;
        if (want != -1) {
          EXPECT_EQ(view.arrows_enabled[static_cast<size_t>(arrow)], want == 1) << arrow;
        }
      }
    }
  }
}

TEST(PeriodPages, LastPageAfterAnAddedPeriod) {
  auto s = company(13, 6, Cell("2001"));
  RecordingMainWindowView view;
  s->company.FirstDispPeriod = 2;
  View_Last_Years(s->company, view);
  EXPECT_EQ(s->company.FirstDispPeriod, 8);
  EXPECT_EQ(view.arrows_enabled, (std::array<bool, 4>{true, true, false, false}));
  view.calls.clear();
  View_Last_Years(s->company, view);  // already there
  EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace qv

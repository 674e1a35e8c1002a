// The number of shares behind the prices of the Sensitivity and Target tabs:
// every pass of one run, the no-change price it is compared with and the
// target results divide by one count, the one the Settings tab's valuation
// of the same range divides by.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <string>

#include "aus_rows.h"
#include "form_helpers.h"
#include "number_format.h"
#include "price_tab_reasons.h"
#include "recalc_driver.h"
#include "recording_page_target.h"
#include "refusal.h"
#include "report_grid.h"
#include "projection_screen.h"
#include "statement_table_test_support.h"
#include "valuation_table.h"
#include "spin_button.h"
#include "valuation_test_support.h"
#include "year_column_grid.h"

namespace qv {
namespace {

using testing::ValHistWithoutStore;

std::string shares_test_text(const QLineEdit* box) { return box->text().toStdString(); }
double shares_test_number(const QLineEdit* box) { return parse_numeric_text(shares_test_text(box)).value_or(NAN); }

class PriceTabShares : public testing::ValuationScreenTest {
 protected:
  ValHistWithoutStore& open_screen() {
    state_ = testing::make_priced_company(4);
    screen_ = std::make_unique<ValHistWithoutStore>(*state_, view_);
    screen_->resize(1100, 760);
    screen_->Form_Load();
    screen_->show();
    return *screen_;
  }
  int32_t last_actual_shares() const {
    return cell_to_int32(state_->engine.ValuationArr(valuation::kVBABase + valuation::kShares, state_->company.NumYrs));
  }

  // The Settings tab's share price for the valuation from `start` to `end`.
  double settings_price(const std::string& start, const std::string& end) {
    auto& t = controls(screen_->settings());
    controls(*screen_).SSTab1->setCurrentIndex(0);
    const int e = t.cboEndDate->findText(QString::fromStdString(end));
    const int b = t.cboStartDate->findText(QString::fromStdString(start));
    EXPECT_GE(e, 0) << end;
    EXPECT_GE(b, 0) << start;
    t.cboEndDate->setCurrentIndex(e);
    t.cboStartDate->setCurrentIndex(b);
    EXPECT_EQ(t.cboStartDate->currentText().toStdString(), start);
    EXPECT_EQ(t.cboEndDate->currentText().toStdString(), end);
    return screen_->valuation_price();
  }

  void enter(QLineEdit* box, const std::string& value) {
    box->setText(QString::fromStdString(value));
    box->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(box, &down);
  }

  std::unique_ptr<ValHistWithoutStore> screen_;
};

// A specific projection whose shares are twice those of the last actual
// period. The Settings tab's valuation of the run's range divides the market
// capitalisation by the first projected period's shares; so does every price
// of the run, its no-change price included, and so do VFG and MVA
// (Required).
TEST_F(PriceTabShares, OneRunDividesByTheSharesOfTheFirstProjectedPeriod) {
  struct Case {
    const char* tab;
    int index;
    int shares_factor;  // the projection's shares over the last actual period's
  };
  const Case cases[] = {{"Sensitivity", 5, 2}, {"Target", 6, 2}, {"Sensitivity", 5, 1}, {"Target", 6, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " x" + std::to_string(c.shares_factor));
    ValHistWithoutStore& s = open_screen();
    const int32_t last_shares = last_actual_shares();
    ASSERT_GT(last_shares, 0);
    const int32_t shares = last_shares * c.shares_factor;
    testing::Project_With_Shares(*screen_, 5, number_text(shares));
    ASSERT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
    ASSERT_EQ(settings().ProjectionMethod, 2);
    ASSERT_EQ(cell_to_int32(settings().SpecificProjArr(11, 1)), shares);

    // The Settings tab over the range the tabs value: both counts worked out.
    const std::string start = controls(s.sensitivity()).txtStartDate->text().toStdString();
    ASSERT_EQ(start, "Jan - 2005");
    const double on_settings = settings_price(start, "Dec - 2009");
    const int first_projected = state_->company.NumYrs + 1;
    const double capitalisation = cell_to_double(state_->engine.ValuationArr(14 + 22, first_projected));
    const double by_first_projected = capitalisation / shares;
    const double by_last_actual = capitalisation / last_shares;
    EXPECT_NEAR(on_settings, by_first_projected, 0.005);
    if (c.shares_factor != 1) {
      EXPECT_GT(std::fabs(on_settings - by_last_actual), 1.0);
    }

    controls(s).SSTab1->setCurrentIndex(c.index);
    if (c.index == 5) {
      auto& t = controls(s.sensitivity());
      enter(t.txtNumberOfYears, "5");
      ASSERT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
      const double current = shares_test_number(t.txtCurrentSharePrice);
      EXPECT_EQ(shares_test_text(t.txtCurrentSharePrice), format_number(on_settings, kPicRate));
      // WACC -1 % alone, like NOPAT +1 % and capital -1 %, raises the price;
      // all three together raise it most.
      EXPECT_EQ(shares_test_text(t.txtWACCChange), "-1.00");
      for (const QLineEdit* price : {t.txtNopatInc, t.txtCapitalInc, t.txtWACCInc}) {
        EXPECT_GE(shares_test_number(price), current) << price->objectName().toStdString();
        EXPECT_GE(shares_test_number(t.txtNewSharePrice), shares_test_number(price));
      }
    } else {
      auto& t = controls(s.target());
      auto& r = controls(s.settings());
      ASSERT_TRUE(r.optPerpetuity[0]->isChecked());  // NOPAT in perpetuity: P0 is the no-change price
      enter(t.txtTargetNumberOfYears, "5");
      const double current = shares_test_number(t.txtTargetCurrentPrice);
      EXPECT_EQ(shares_test_text(t.txtTargetCurrentPrice), format_number(on_settings, kPicRate));
      const double T = std::round((current + 1) * 100) / 100;
      enter(t.txtTargetedPrice, number_text(T));
      enter(t.txtTargetActualWACC, "-1");
      ASSERT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
      EXPECT_GE(shares_test_number(t.txtTargetWACC), current);
      // The report's shares, and the count behind VFG and MVA (Required).
      EXPECT_EQ(shares_test_text(r.Text1[5]), format_number(shares, kPicAmount));
      const double vfg = shares_test_number(r.Text1[7]);
      EXPECT_NEAR(vfg / (T - on_settings), shares, shares * 0.01);
      const double mva = shares_test_number(r.Text1[9]);
      const double debt = shares_test_number(r.Text1[3]);
      const double capital = shares_test_number(r.Text1[0]);
      EXPECT_NEAR((mva - debt + capital) / T, shares, 1.0);
      ASSERT_GT(vfg, 0);
      EXPECT_EQ(shares_test_text(r.Text1[8]), format_number(std::fabs(vfg / mva * 100), kPicRate));
    }
    // The valuation left behind carries the run's shares.
    for (int j = 1; j <= settings().numprojyears; ++j)
      EXPECT_EQ(cell_to_int32(settings().SpecificProjArr(11, j)), shares) << j;
    EXPECT_FALSE(state_->engine.RunFlags.PriceRunShares.has_value());
  }
}

// A company whose periods hold no shares has no share price: every price
// shows "n/a" (the Settings tab, the report grid and its printout, the
// Sensitivity tab), and the Target tab's results say why they cannot be
// worked out instead of dividing by nothing.
TEST_F(PriceTabShares, WithoutSharesThePricesAreNotAvailableAndTheTargetSaysWhy) {
  state_ = testing::make_priced_company(4);
  for (int p = 1; p <= state_->company.NumYrs; ++p)
    for (int row : {aus::bs::Num_Shares, aus::bs::Num_Conv_Notes}) writable(state_->engine.BSArr)(row, p) = Cell(0.0);
  Run_Recalculation_Chain(*state_);
  QMainWindow main;  // whose status bar says why
  main.show();
  screen_ = std::make_unique<ValHistWithoutStore>(*state_, view_);
  screen_->resize(1100, 760);
  screen_->Form_Load();
  screen_->show();
  ValHistWithoutStore& s = *screen_;
  auto& r = controls(s.settings());
  ASSERT_EQ(last_actual_shares(), 0);
  // The Settings tab: a market capitalisation, no price.
  EXPECT_NE(shares_test_number(r.Text1[4]), 0);
  EXPECT_EQ(shares_test_text(r.txtSharePrice[0]), "n/a");
  EXPECT_EQ(r.txtSharePrice[0]->toolTip().toStdString(), kNoSharePriceReason);
  // The grid's share price of the period after the start, and the printout.
  const ReportGrid& grid = *controls(s).MSFlexGrid1;
  int price_row = -1;
  for (int row = 0; row < grid.rows(); ++row)
    if (grid.text(row, 0) == "Share Price") price_row = row;
  ASSERT_GE(price_row, 0);
  EXPECT_EQ(grid.text(price_row, 2), "n/a");
  testing::RecordingPageTarget pr;
  s.Print_Valuation_Data();
  ASSERT_FALSE(pr.sent.empty());
  EXPECT_NE(pr.sent[0].find("n/a"), nullptr);

  // The Sensitivity tab's prices.
  controls(s).SSTab1->setCurrentIndex(5);
  auto& t = controls(s.sensitivity());
  enter(t.txtNumberOfYears, "3");
  for (const QLineEdit* price :
       {t.txtCurrentSharePrice, t.txtNopatInc, t.txtCapitalInc, t.txtWACCInc, t.txtNewSharePrice})
    EXPECT_EQ(shares_test_text(price), "n/a") << price->objectName().toStdString();

  // The Target tab: no price to target, and every result says why.
  controls(s).SSTab1->setCurrentIndex(6);
  auto& g = controls(s.target());
  enter(g.txtTargetNumberOfYears, "3");
  EXPECT_EQ(shares_test_text(g.txtTargetCurrentPrice), "n/a");
  int projections = 0;
  s.projection_run = [&projections] { ++projections; };
  enter(g.txtTargetedPrice, "5");
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(projections, 0);
  EXPECT_EQ(shares_test_text(g.txtTargetedPrice), "5.00");
  EXPECT_EQ(shares_test_text(g.txtTargetIncrement), "n/a");
  EXPECT_EQ(shares_test_text(r.Text1[6]), "5.00");
  for (int i : {7, 8, 9, 10, 11}) {
    EXPECT_EQ(shares_test_text(r.Text1[i]), "n/a") << i;
    EXPECT_EQ(r.Text1[i]->toolTip().toStdString(), price_tabs::kNoTargetReason) << i;
  }
  for (QLineEdit* change : {g.txtTargetChangeNopat, g.txtTargetChangeCapital, g.txtTargetChangeWACC}) {
    EXPECT_EQ(shares_test_text(change), "");
    EXPECT_TRUE(testing::locked_red(*change));
    EXPECT_EQ(Red_Reason(*change).toStdString(), price_tabs::kNoTargetReason);
  }
  EXPECT_EQ(Status_Text().toStdString(), price_tabs::kNoTargetReason);
  // Saved: the targeted price, and no figure for the rest.
  const ValuationResults& kept = state_->company.ValResults;
  EXPECT_EQ(kept.tgprice, 5.0);
  EXPECT_FALSE(kept.vfg.has_value());
  EXPECT_FALSE(kept.vfgpercent.has_value());
  EXPECT_FALSE(kept.MVA.has_value());
  // An actual change is refused for the same reason, typed or stepped: the
  // status bar says why; the entry, which is not what is wrong, keeps its
  // text unframed.
  for (QLineEdit* box : {g.txtTargetActualNopat, g.txtTargetActualCapital}) {
    Show_Status_Text({});
    if (box == g.txtTargetActualNopat) {
      enter(box, "2");
    } else {
      box->setText("1");
      g.spnCapitalTarget->up_arrow()->click();
    }
    EXPECT_EQ(Status_Text().toStdString(), price_tabs::kNoTargetReason);
    EXPECT_FALSE(Is_Marked_Refused(box));
    EXPECT_EQ(shares_test_text(box), box == g.txtTargetActualNopat ? "2" : "1");
  }
  EXPECT_EQ(projections, 0);
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  s.projection_run = nullptr;
}

}  // namespace
}  // namespace qv

// The US balance-sheet sections shown as a table model over the company's
// document: Qt's model checks, what the current assets show, and what the
// model shows of the figures an edit commits and of the document's changes.

#include "statement_section_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>
#include <string>

#include "aus_balance_sections.h"
#include "aus_pl_sections.h"
#include "document_edit.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "statement_item.h"
#include "statement_table_test_support.h"
#include "us_balance_sections.h"
#include "us_pl_sections.h"

namespace qv {
namespace {

namespace bs = us::bs;

// A US company of four periods; the model shows periods 2 and 3.
class SectionModelFixture : public ::testing::Test {
 protected:
  // The model is given periods {2, 3} of the four, so column 0 is period 2 and column 1 is period
  // 3. Periods 1 and 4 exist in the company but have no column, which lets the tests check that
  // changes there stay unannounced.
  SectionModelFixture()
      : state_(testing::make_empty_company("US", 4)),
        model_(company_document(*state_), bs::kCurrentAssets, bs::kItems, {2, 3}) {}

  // Takes a column, not a period. An item outside the section has row -1, and a column past the
  // last shown one is out of range; either way the index that comes back is invalid.
  QModelIndex at(int16_t item, int column) const { return model_.index(model_.row_of(item), column); }
  // Reads the engine's balance sheet directly and takes a period, not a column, so a test can tell
  // what is stored from what the model shows: table(item, 3) matches at(item, 1).
  double table(int16_t item, int16_t period) const {
    return cell_leading_number(state_->engine.BSArr(item, period));
  }

  // Must stay declared before model_: members are initialised in declaration order and the model
  // is built over this state's document. Destruction runs in reverse, so the model goes before the
  // company it reads.
  std::unique_ptr<AppState> state_;
  StatementSectionModel model_;
};

// A section, a line of it typed into an edit and one written through the
// document.
struct ModelCheckCase {
  const char* name;
  SectionLines lines;
  // Written through a DocumentEdit into period 2. It must be a line of the section, because its
  // row is looked up to test the editable flag.
  int16_t typed_in_model;
  // Written straight through the document into periods 3 and 4. It need not be a row of the
  // section: the US summary case uses Cash, which reaches the summary only through its totals.
  int16_t typed_in_document;
  // The expected row count, worked-out and kept lines included: US current assets has 18 entries,
  // of which the last is the total.
  int rows;
  // Item numbers are row numbers that both statements use, so an item identifies a line only
  // together with its statement.
  Statement statement = Statement::BalanceSheet;
  // The layout's catalogue and country.
  StatementItems catalogue = bs::kItems;
  const char* country = "US";
  // Whether the first line is one the analyst types (a summary has none).
  bool takes_typed = true;
};

// Runs one table of sections through the same steps: build a model, attach Qt's tester, commit an
// edit, write through the document, then check the shape. The tester listens to the model's
// signals, so the writes matter as much as the final expectations.
TEST_F(SectionModelFixture, PassesQtsModelChecksThroughEditsOfEitherSide) {
  // A row that stops after the count takes the defaults: balance sheet, US catalogue, US, typed
  // first line. A US profit and loss row must name its statement and catalogue, and an Australian
  // row its country as well.
  const ModelCheckCase cases[] = {
      {"current assets", bs::kCurrentAssets, bs::Cash, bs::AccntRecvble, 18},
      {"current liabilities", bs::kCurrentLiabilities, bs::Accrual, bs::AccntPayable_CL, 18},
      {"other liabilities", bs::kOtherLiabilities, bs::OthCommitment, bs::AccntPayable_NCL, 18},
      {"US other income", us::pl::kOtherIncome, us::pl::CapInc, us::pl::OthInc, 10, Statement::ProfitLoss,
       us::pl::kItems},
      {"other assets", bs::kOtherAssets, bs::ProvDep, bs::Cap_WIP, 19},
      {"shareholders' equity", bs::kEquity, bs::Num_Shares, bs::CommonShares, 17},
      {"Australian current assets", aus::bs::kCurrentAssets, aus::bs::Cash, aus::bs::Debtors, 13,
       Statement::BalanceSheet, aus::bs::kItems, "AUS"},
      {"Australian current liabilities", aus::bs::kCurrentLiabilities, aus::bs::Accrual, aus::bs::Tr_Cred, 15,
       Statement::BalanceSheet, aus::bs::kItems, "AUS"},
      {"Australian non-current liabilities", aus::bs::kNonCurrentLiabilities, aus::bs::Cred, aus::bs::Oth_NCL, 13,
       Statement::BalanceSheet, aus::bs::kItems, "AUS"},
      {"Australian equity", aus::bs::kEquity, aus::bs::Iss_Cap, aus::bs::Min_In_BS, 13, Statement::BalanceSheet,
       aus::bs::kItems, "AUS"},
      {"Australian non-current assets", aus::bs::kNonCurrentAssets, aus::bs::Inv_Eqty, aus::bs::FITB, 16,
       Statement::BalanceSheet, aus::bs::kItems, "AUS"},
      {"stock", bs::kStock, bs::RM, bs::ProvObs, 7},
      {"Australian stock", aus::bs::kStock, aus::bs::FG, aus::bs::ProvObs, 7, Statement::BalanceSheet,
       aus::bs::kItems, "AUS"},
      {"receivables", bs::kReceivables, bs::Receivables, bs::AllowDbtfulLoan, 3},
      {"Australian intangibles", aus::bs::kIntangibles, aus::bs::Intang, aus::bs::Prov_Amort, 3,
       Statement::BalanceSheet, aus::bs::kItems, "AUS"},
      {"Australian other non-current assets", aus::bs::kOtherNonCurrentAssets, aus::bs::Prepay, aus::bs::OthNCA, 5,
       Statement::BalanceSheet, aus::bs::kItems, "AUS"},
      {"current provisions", bs::kCurrentProvisions, bs::WarrantyProv, bs::DivPayable_CL, 11},
      {"other provisions", bs::kOtherProvisions, bs::PostEmpBen_NCL, bs::Prov_DefTax_NCL, 8},
      {"Australian non-current provisions", aus::bs::kNonCurrentProvisions, aus::bs::Prov_Oth_NCL,
       aus::bs::Prov_Div_NCL, 6, Statement::BalanceSheet, aus::bs::kItems, "AUS"},
      {"Australian statutory P&L", aus::pl::kStatement, aus::pl::Tax, aus::pl::Prof_BTax, 11, Statement::ProfitLoss,
       aus::pl::kItems, "AUS"},
      {"US statutory P&L", us::pl::kStatement, us::pl::Tax, us::pl::MinorityInt_PL, 15, Statement::ProfitLoss,
       us::pl::kItems},
      {"other non-current assets", bs::kOtherNonCurrentAssets, bs::Prepay, bs::Oth_Inv, 4},
      {"pension", bs::kPension, bs::PlanAssetFairVal, bs::AnnuityPartAsset, 14},
      // The summaries: an amount of a section moves their lines.
      {"summary", bs::kSummary, bs::TCA, bs::Cash, 9, Statement::BalanceSheet, bs::kItems, "US", false},
      {"Australian summary", aus::bs::kSummary, aus::bs::TA, aus::bs::Tr_Cred, 9, Statement::BalanceSheet,
       aus::bs::kItems, "AUS", false},
      {"Australian other appropriation", aus::pl::kOtherAppropriation, aus::pl::OrdDiv, aus::pl::PrefDiv, 5,
       Statement::ProfitLoss, aus::pl::kItems, "AUS"},
      {"Australian interest", aus::pl::kInterest, aus::pl::STInt, aus::pl::CapInt, 6, Statement::ProfitLoss,
       aus::pl::kItems, "AUS"},
      {"US net interest", us::pl::kNetInterest, us::pl::CapInt, us::pl::ODInt, 8, Statement::ProfitLoss,
       us::pl::kItems},
      {"US discontinued operations", us::pl::kDiscontinuedOperations, us::pl::GrossIncome, us::pl::TerminBenefit, 16,
       Statement::ProfitLoss, us::pl::kItems},
      {"US extraordinary items", us::pl::kExtraordinaryItems, us::pl::OthExtInc, us::pl::Ext_Income, 7,
       Statement::ProfitLoss, us::pl::kItems},
      {"US sales", us::pl::kSales, us::pl::Sales10, us::pl::Sales1, 11, Statement::ProfitLoss, us::pl::kItems},
      {"US cumulative effect", us::pl::kCumulativeEffect, us::pl::FixExp_CumEffect, us::pl::Income_CumEffect, 4,
       Statement::ProfitLoss, us::pl::kItems},
      {"US cost of sales", us::pl::kCostOfSales, us::pl::Costs10, us::pl::FCS, 13, Statement::ProfitLoss,
       us::pl::kItems},
      {"US selling, general and admin.", us::pl::kSellGenAdmin, us::pl::SellGenAdmin_FixExp,
       us::pl::SellGenAdmin_VarExp, 3, Statement::ProfitLoss, us::pl::kItems},
      {"US variable expenses", us::pl::kVariableExpenses, us::pl::VarExp4, us::pl::OthTax_V, 8, Statement::ProfitLoss,
       us::pl::kItems},
      {"US fixed expenses", us::pl::kFixedExpenses, us::pl::DepExpense, us::pl::FixExp1, 9, Statement::ProfitLoss,
       us::pl::kItems},
      {"US pension and retirement", us::pl::kPensionRetirement, us::pl::PlanAssetRet, us::pl::ServiceCost_PR, 8,
       Statement::ProfitLoss, us::pl::kItems},
      {"US deferred compensation", us::pl::kDeferredCompensation, us::pl::Interest_DC, us::pl::ServiceCost_DC, 3,
       Statement::ProfitLoss, us::pl::kItems},
      {"US other expenses", us::pl::kOtherExpenses, us::pl::WOFurExp, us::pl::RestructCost, 8, Statement::ProfitLoss,
       us::pl::kItems},
      {"US unrealised and realised losses", us::pl::kUnrealisedLosses, us::pl::RealLoss_Invest,
       us::pl::UnrealLoss_PPE, 10, Statement::ProfitLoss, us::pl::kItems},
      {"Australian other expenses", aus::pl::kOtherCosts, aus::pl::LossAsset, aus::pl::Tax_Abn_NR_Loss, 11,
       Statement::ProfitLoss, aus::pl::kItems, "AUS"},
      {"Australian cost of goods sold", aus::pl::kCostOfGoodsSold, aus::pl::FCS, aus::pl::DepCOS, 4,
       Statement::ProfitLoss, aus::pl::kItems, "AUS"},
      {"Australian non-operating expenses", aus::pl::kNonOperatingExpenses, aus::pl::OthGains, aus::pl::OthLoss, 4,
       Statement::ProfitLoss, aus::pl::kItems, "AUS"},
      {"US non-operating expenses", us::pl::kNonOperatingExpenses, us::pl::NonOpInc, us::pl::OthLoss, 4,
       Statement::ProfitLoss, us::pl::kItems},
      {"Australian expenses", aus::pl::kExpenses, aus::pl::F_Costs, aus::pl::V_Costs, 7, Statement::ProfitLoss,
       aus::pl::kItems, "AUS"},
      {"Australian sales and other income", aus::pl::kSalesIncome, aus::pl::FEGains, aus::pl::Sales, 10,
       Statement::ProfitLoss, aus::pl::kItems, "AUS"},
      {"Australian extraordinary items", aus::pl::kExtraordinaryItems, aus::pl::Ext_Tax, aus::pl::Ext_Prof, 3,
       Statement::ProfitLoss, aus::pl::kItems, "AUS"},
  };
  // The cases share one company, so amounts written by earlier cases are still in the tables for
  // later ones. The checks therefore concern flags and shape, not figures.
  for (const ModelCheckCase& t : cases) {
    SCOPED_TRACE(t.name);
    // Set before the model is built and before any amount is written, so that the layout, the
    // catalogue and the company's country agree for the whole case.
    state_->company.CurrCountry = t.country;
    StatementSectionModel model(company_document(*state_), t.statement, t.lines, t.catalogue, {2, 3});
    // In Fatal mode a broken model rule ends the run at once instead of recording a test failure.
    // Declared after the model, the tester is destroyed before it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex typed = model.index(model.row_of(t.typed_in_model), 0);
    // The summaries expect false here: TCA is typed nowhere, and in the summary it is a kept line.
    EXPECT_EQ((model.flags(typed) & Qt::ItemIsEditable) != 0, t.takes_typed);
    DocumentEdit edit(company_document(*state_));
    edit.set_amount(t.statement, t.typed_in_model, 2, 400);
    edit.commit();
    company_document(*state_).set_amount(t.statement, t.typed_in_document, 3, 900);
    company_document(*state_).set_amount(t.statement, t.typed_in_document, 4, 900);  // a period the model does not show
    EXPECT_EQ(model.rowCount(), t.rows);
    EXPECT_EQ(model.columnCount(), 2);
    // A table has no children, so a valid parent index must report zero rows. Returning the full
    // count for every parent would make views see an endless tree.
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
  }
}

TEST_F(SectionModelFixture, ShowsTheColumnsPictureCaptionsAndHeadings) {
  // Written straight into the table, past the document, so nothing is announced or worked out. The
  // model still shows it because it reads the table when asked.
  writable(state_->engine.BSArr)(bs::Cash, 2) = Cell(1234567.5);
  EXPECT_EQ(model_.data(at(bs::Cash, 0)).toString(), "1,234,568");
  // The edit role gives the stored figure with its half; only the displayed text is rounded to
  // whole units and grouped by thousands.
  EXPECT_EQ(model_.data(at(bs::Cash, 0), Qt::EditRole).toDouble(), 1234567.5);
  EXPECT_EQ(model_.data(at(bs::Cash, 1)).toString(), "0");
  EXPECT_EQ(model_.headerData(0, Qt::Vertical).toString(), "Accounts Receivable");
  // The section's own caption for this line is "TOT. CURR. ASSETS", so the row heading is not
  // taken from the SectionLine entry.
  EXPECT_EQ(model_.headerData(model_.row_of(bs::TCA), Qt::Vertical).toString(), "*Total Current Assets");
  EXPECT_EQ(model_.headerData(0, Qt::Horizontal).toString(), "Dec - 2002");
  EXPECT_EQ(model_.headerData(1, Qt::Horizontal).toString(), "Dec - 2003");
  // The typed lines are editable; the worked-out and the kept ones are not.
  EXPECT_TRUE(model_.flags(at(bs::AllowDbtfulAccnt, 0)) & Qt::ItemIsEditable);
  // Two worked-out lines, NetAccntRecvble and TCA, and two that other schedules keep, NetStock and
  // PrepaidPension_CA.
  for (int16_t item : {bs::NetAccntRecvble, bs::TCA, bs::NetStock, bs::PrepaidPension_CA})
    EXPECT_FALSE(model_.flags(at(item, 0)) & Qt::ItemIsEditable) << item;
  // Intang is a balance-sheet item, but it belongs to the intangibles section, so this model has
  // no row for it.
  EXPECT_EQ(model_.row_of(bs::Intang), -1);
}

TEST_F(SectionModelFixture, AnEditCommittedShowsItsLinesAndTheTotalInTheModel) {
  QSignalSpy spy(&model_, &QAbstractItemModel::dataChanged);
  // A kept line, filled in directly as its schedule would leave it. It tells the model nothing,
  // yet the total worked out at the commit must include it.
  writable(state_->engine.BSArr)(bs::NetStock, 3) = Cell(300.0);
  DocumentEdit edit(company_document(*state_));
  edit.set_amount(Statement::BalanceSheet, bs::AccntRecvble, 3, 5000);
  edit.set_amount(Statement::BalanceSheet, bs::AllowDbtfulAccnt, 3, 200);
  // Held, nothing is written and the model tells nothing.
  EXPECT_EQ(table(bs::AccntRecvble, 3), 0);
  EXPECT_EQ(model_.data(at(bs::AccntRecvble, 1)).toString(), "0");
  EXPECT_TRUE(spy.isEmpty());
  edit.commit();
  EXPECT_EQ(table(bs::AccntRecvble, 3), 5000);
  // 5000 less the allowance of 200 gives 4800; the total then adds the net stock: 4800 + 300 =
  // 5100. The gross receivables and the allowance enter the total only through the net line.
  EXPECT_EQ(table(bs::NetAccntRecvble, 3), 4800);
  EXPECT_EQ(table(bs::TCA, 3), 5100);
  EXPECT_EQ(model_.data(at(bs::TCA, 1)).toString(), "5,100");
  EXPECT_EQ(table(bs::TCA, 2), 0);
  // Told once each: the two lines, the net and the total, in the edited
  // column.
  ASSERT_EQ(spy.size(), 4);
  for (const QList<QVariant>& told : spy) EXPECT_EQ(told[0].value<QModelIndex>().column(), 1);
  // The total comes last, after the lines it depends on; a change in the order of announcements
  // would break this check.
  EXPECT_EQ(spy[3][0].value<QModelIndex>(), at(bs::TCA, 1));
  // A worked-out line and a kept line take no figure.
  EXPECT_FALSE(model_.flags(at(bs::TCA, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model_.flags(at(bs::NetStock, 1)) & Qt::ItemIsEditable);
}

TEST_F(SectionModelFixture, AChangeMadeThroughTheDocumentShowsInTheModel) {
  QSignalSpy spy(&model_, &QAbstractItemModel::dataChanged);
  // Without a DocumentEdit the amount takes effect at once: line and total are both up to date
  // when the call returns.
  company_document(*state_).set_amount(bs::Cash, 2, 750);
  EXPECT_EQ(model_.data(at(bs::Cash, 0)).toString(), "750");
  EXPECT_EQ(model_.data(at(bs::TCA, 0)).toString(), "750");
  // One amount was typed, but the section also has two worked-out lines, NetAccntRecvble and TCA,
  // which accounts for a count of three. The typed line is told first.
  ASSERT_EQ(spy.size(), 3);
  EXPECT_EQ(spy[0][0].value<QModelIndex>(), at(bs::Cash, 0));
  // Periods and items the model does not show announce nothing to it.
  company_document(*state_).set_amount(bs::Cash, 1, 10);
  // The reverse of the call before it: period 2 is shown, but the item is not a line of this
  // section.
  company_document(*state_).set_amount(bs::Intang, 2, 10);
  EXPECT_EQ(spy.size(), 3);
}

// A heading written through the document: the model tells its views of
// the column that shows the period, and of no other; the document tells no
// one of a heading written as it stood.
TEST_F(SectionModelFixture, AHeadingWrittenThroughTheDocumentShowsInItsColumn) {
  QSignalSpy headers(&model_, &QAbstractItemModel::headerDataChanged);
  QSignalSpy announced(&company_document(*state_), &CompanyDocument::headings_changed);
  company_document(*state_).set_heading(3, "Jun - 2004");
  // Headings are stored in the Heading row of the profit and loss table, and a balance-sheet model
  // takes its column captions from there too.
  EXPECT_EQ(cell_text(state_->engine.StatPLArr(pl::Heading, 3)), "Jun - 2004");
  EXPECT_EQ(model_.headerData(1, Qt::Horizontal).toString(), "Jun - 2004");
  ASSERT_EQ(headers.size(), 1);
  EXPECT_EQ(headers[0][0].value<Qt::Orientation>(), Qt::Horizontal);
  // The signal's first and last section are both 1, the column of period 3. It carries columns,
  // whereas the document's headings_changed carries periods.
  EXPECT_EQ(headers[0][1].toInt(), 1);
  EXPECT_EQ(headers[0][2].toInt(), 1);
  ASSERT_EQ(announced.size(), 1);
  EXPECT_EQ(announced[0][0].value<QList<int>>(), QList<int>{3});
  company_document(*state_).set_heading(3, "Jun - 2004");  // as it stood
  company_document(*state_).set_heading(4, "Jun - 2005");  // a period not shown
  EXPECT_EQ(headers.size(), 1);
  // The two are for periods 3 and 4. The repeated text added none, and period 4 was announced by
  // the document but not passed on by the model.
  EXPECT_EQ(announced.size(), 2);
}

// A P&L section: its lines are rows of StatPLArr, which shares its row
// numbers with the balance sheet's.
TEST_F(SectionModelFixture, AProfitAndLossSectionShowsAndWorksOutItsOwnStatement) {
  namespace upl = us::pl;
  StatementSectionModel other_income(company_document(*state_), Statement::ProfitLoss, upl::kOtherIncome, upl::kItems,
                                     {2, 3});
  QSignalSpy spy(&other_income, &QAbstractItemModel::dataChanged);
  const auto cell = [&](int16_t item, int column) { return other_income.index(other_income.row_of(item), column); };
  Table& pl = writable(state_->engine.StatPLArr);
  // Both are set directly so that the totals have something to work with: FEGains enters this
  // section's total, and NetIntPaid is deducted further down the statement.
  pl(upl::FEGains, 3) = Cell(100.0);
  pl(upl::NetIntPaid, 3) = Cell(30.0);
  EXPECT_EQ(other_income.headerData(0, Qt::Vertical).toString(), "Other Income");
  EXPECT_EQ(other_income.headerData(other_income.row_of(upl::Tot_OthInc), Qt::Vertical).toString(),
            "*Total Oth.Inc.From Cont.Oper's");
  EXPECT_FALSE(other_income.flags(cell(upl::Tot_OthInc, 1)) & Qt::ItemIsEditable);
  // A line typed works out the section's total, then the column's totals.
  DocumentEdit edit(company_document(*state_));
  edit.set_amount(Statement::ProfitLoss, upl::RealGain_Inv, 3, 2500.5);
  edit.commit();
  EXPECT_EQ(cell_leading_number(pl(upl::RealGain_Inv, 3)), 2500.5);
  // 100 + 2500.5 = 2600.5, stored as 2601, so a half is rounded up and not to the even 2600. The
  // typed line keeps its half. The next total starts from the rounded figure: 2601 - 30 = 2571.
  EXPECT_EQ(cell_leading_number(pl(upl::Tot_OthInc, 3)), 2601);
  EXPECT_EQ(cell_leading_number(pl(upl::IncContOperBT, 3)), 2571);
  EXPECT_EQ(other_income.data(cell(upl::Tot_OthInc, 1)).toString(), "2,601");
  // The typed line and the section's total. IncContOperBT changed as well, but this model does not
  // announce it.
  ASSERT_EQ(spy.size(), 2);
  EXPECT_EQ(spy[1][0].value<QModelIndex>(), cell(upl::Tot_OthInc, 1));
  // The balance sheet's rows of the same numbers are other items.
  static_assert(upl::OthInc == bs::Leases_NCL);
  // Same row number as OthInc, other statement. The model must compare the statement as well as
  // the row, or it would announce a change to a line that did not move.
  company_document(*state_).set_amount(bs::Leases_NCL, 3, 10);
  EXPECT_EQ(other_income.data(cell(upl::OthInc, 1), Qt::EditRole).toDouble(), 0);
  EXPECT_EQ(spy.size(), 2);
}

// Replacing works on the tables in bulk, so the model is told once by a reset instead of cell by
// cell. It remembers the periods it was asked for and shows those the company holds at the time.
TEST_F(SectionModelFixture, AReplacedTableResetsTheModelToThePeriodsTheCompanyHolds) {
  QAbstractItemModelTester tester(&model_, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy resets(&model_, &QAbstractItemModel::modelReset);
  QSignalSpy cells(&model_, &QAbstractItemModel::dataChanged);
  CompanyDocument& document = company_document(*state_);
  // The company keeps two periods: the model's second column goes.
  document.replace([this] {
    // Period 3 is now beyond the company's last, so of the periods {2, 3} only the first keeps a
    // column.
    state_->company.NumYrs = 2;
    writable(state_->engine.BSArr)(bs::Cash, 2) = Cell(640.0);
  });
  EXPECT_EQ(resets.size(), 1);
  EXPECT_EQ(model_.columnCount(), 1);
  EXPECT_EQ(model_.data(at(bs::Cash, 0)).toString(), "640");
  EXPECT_FALSE(at(bs::Cash, 1).isValid());
  // Held again, the period shows again; a replace inside another resets once.
  document.replace([&] {
    // The inner call must leave the reset to the outermost one; otherwise views would reread
    // tables that the outer change is still writing.
    document.replace([this] { state_->company.NumYrs = 4; });
    writable(state_->engine.BSArr)(bs::TCA, 3) = Cell(90.0);
  });
  EXPECT_EQ(resets.size(), 2);
  EXPECT_EQ(model_.columnCount(), 2);
  // The 90 written by hand survives although no line of period 3 adds up to it: replace shows the
  // tables as left and does not work out the totals.
  EXPECT_EQ(model_.data(at(bs::TCA, 1)).toString(), "90");
  EXPECT_EQ(model_.headerData(1, Qt::Horizontal).toString(), "Dec - 2003");
  EXPECT_EQ(cells.size(), 0);
  // A change that fails part way still resets: the tables may differ by then.
  EXPECT_THROW(document.replace([this] {
    // Changed before the throw and not rolled back. The exception still reaches the caller, and
    // with one period held neither 2 nor 3 has a column, hence the count of zero.
    state_->company.NumYrs = 1;
    throw std::runtime_error("failed");
  }),
               std::runtime_error);
  EXPECT_EQ(resets.size(), 3);
  EXPECT_EQ(model_.columnCount(), 0);
}

}  // namespace
}  // namespace qv

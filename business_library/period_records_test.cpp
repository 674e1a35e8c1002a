/*
 * Runs PeriodReader and PeriodWriter against a database file that the fixture fills through
 * insert_row. The reader half resolves a column once and then reads it inside the fill callback,
 * on whichever row the fill has reached. The writer half looks for error codes and checks that
 * stored rows come through a refused store unchanged.
 */
#include "period_records.h"

#include <gtest/gtest.h>

#include "database.h"
#include "period_record_fixture.h"
#include "qv_error.h"
#include "test_errors.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::period_records::PeriodReader;
using qv::period_records::PeriodWriter;
using qv::testing::error_of;

class PeriodRecordsFrameTest : public qv::testing::PeriodRecordTest {};

TEST_F(PeriodRecordsFrameTest, ReaderGivesStoredValuesOrAmountsOfTheRowItStandsOn) {
  // Period 2 goes in before period 1, yet the checks below expect period 1 first: the fill follows
  // period order, not insertion order.
  insert_row("CostOfEqty", kAus, 0, Cell(int32_t{2}), {{"MK_Rate", Cell(1.25)}});
  insert_row("CostOfEqty", kAus, 0, Cell(int32_t{1}));
  qv::Database db = qv::Database::open(path_);
  PeriodReader reader(db, "CostOfEqty", {kAus, 0});
  const int beta = reader.column("mk_rate");
  std::vector<Cell> values, amounts;
  const auto fill = reader.fill_columns(44, [&](int16_t) {
    values.push_back(reader.value(beta));
    // On a null field, value keeps the null while amount gives integer 0.
    amounts.push_back(reader.amount(beta));
  });
  EXPECT_TRUE(fill.any_row);
  EXPECT_EQ(fill.columns, 2);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_TRUE(values[0].is_null());  // period 1 has no rate
  EXPECT_EQ(amounts[0], Cell(int32_t{0}));
  EXPECT_EQ(values[1].number(), 1.25);
  EXPECT_EQ(error_of([&] { reader.column("NoSuchField"); }), qv::kEngine);
}

TEST_F(PeriodRecordsFrameTest, WriterRefusesAWrongValueCountAndBadNames) {
  insert_row("ChangeSHEqty", kUs, 0, Cell(int32_t{1}), {{"PrefStock", Cell(int32_t{5})}});
  const auto before = all_rows("ChangeSHEqty");
  qv::Database db = qv::Database::open(path_);
  PeriodWriter writer(db, "ChangeSHEqty", {kUs, 0}, {"CommonShares", "PrefStock"});
  Table pl = stat_pl();
  EXPECT_EQ(error_of([&] {
              writer.store(pl, 2, [](int16_t k, std::vector<Cell>& v) {
                v.emplace_back(int32_t{k});
                if (k == 1) v.emplace_back(int32_t{0});  // period 2 gives one value too few
              });
            }),
            qv::kInvalidCall);
  // Period 1 had supplied both its values before period 2 failed, so PrefStock must still be 5
  // here, not 0.
  EXPECT_EQ(all_rows("ChangeSHEqty")[0].fields, before[0].fields);

  EXPECT_EQ(error_of([&] { PeriodWriter(db, "ChangeSHEqty", {kUs, 0}, {"NoSuchField"}); }), qv::kEngine);
  EXPECT_EQ(error_of([&] { PeriodWriter(db, "ChangeSHEqty", {kUs, 0}, {"PrefStock\" = 1 --"}); }), qv::kEngine);
  EXPECT_EQ(error_of([&] { PeriodReader(db, "StatBSheet; DROP TABLE StatPL", {kUs, 0}); }), qv::kEngine);
}

}  // namespace

/*
 * Checks the loading and saving of the carried-forward row against a working database, mostly by
 * comparing single named fields with entries of AccumCF_Arr. Test values are built from the entry
 * number, so a mix-up between entries or columns shows in the figure itself. A parameterised suite
 * turns on one switch at a time and checks which entries receive an adjustment. The failure tests
 * cover the two styles of error: saving reports a message and sets ErrorFlag, loading throws.
 */
#include "carried_forward_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core_test_support.h"

namespace qv {
namespace {

class CarriedForward : public testing::WorkingDbTest {
 protected:
  // Entry k's field holds 10 * k.
  void store_row(int32_t ccode, int32_t scode) {
    testing::FieldValues v{{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}};
    for (int k = 1; k <= kAccumCFEntries; ++k)
      v.emplace_back(std::string(AccumCF_Entry_Def(k).field), Cell(int32_t{10 * k}));
    insert("AccumCF_Table", v);
  }
};

TEST_F(CarriedForward, NoRowLoadsZerosAndSavingAddsIt) {
  // Nonzero leftovers, so the zeros expected afterwards prove that the load cleared the array even
  // though it found no row.
  for (AccumCF_Entry& e : engine().AccumCF_Arr) e = {5, 5};
  company().ErrorFlag = kTrue;
  Load_AccumCF_Table(state(), 1, 0);
  for (const AccumCF_Entry& e : engine().AccumCF_Arr) {
    EXPECT_EQ(e.Amount, 0);
    EXPECT_EQ(e.Adjustment, 0);
  }
  EXPECT_EQ(company().ErrorFlag, kFalse);

  engine().AccumCF_Arr[16].Amount = 77;
  company().ErrorFlag = kTrue;
  Save_AccumCF_Table(state(), 1, 0);
  EXPECT_EQ(company().ErrorFlag, kFalse);
  RecordSet row = rows("AccumCF_Table", 1, 0);
  ASSERT_EQ(row.record_count(), 1);
  EXPECT_EQ(row.field("Accum_RD").number(), 77);
  EXPECT_EQ(row.field("Accum_Exp").number(), 0);
  // The save sets only the entries' own fields; another column of a newly added row is left
  // without a value.
  EXPECT_TRUE(row.field("RetEarnBegYr").is_null());
}

TEST_F(CarriedForward, AmountsAreStoredAsWholeNumbersHalvesToEven) {
  // The two halves go to the even neighbour, 1234.5 down to 1234 and 1235.5 up to 1236, while -0.5
  // becomes 0 and 99.6 becomes 100.
  engine().AccumCF_Arr[1].Amount = 1234.5;
  engine().AccumCF_Arr[2].Amount = 1235.5;
  engine().AccumCF_Arr[3].Amount = -0.5;
  engine().AccumCF_Arr[48].Amount = 99.6;
  Save_AccumCF_Table(state(), 2, 0);
  RecordSet row = rows("AccumCF_Table", 2, 0);
  EXPECT_EQ(row.field("Accum_OthIncAdj").number(), 1234);
  EXPECT_EQ(row.field("Accum_FEGains").number(), 1236);
  EXPECT_EQ(row.field("Accum_RevalIncr").number(), 0);
  EXPECT_EQ(row.field("Accum_DecrESOP_FE").number(), 100);
}

TEST_F(CarriedForward, SaveRoundTripsEveryEntryToItsField) {
  for (int k = 1; k <= kAccumCFEntries; ++k) engine().AccumCF_Arr[k].Amount = 100 + k;
  Save_AccumCF_Table(state(), 3, 1);
  Clear_AccumCF_Arr(state());
  Load_AccumCF_Table(state(), 3, 1);
  for (int k = 1; k <= kAccumCFEntries; ++k) EXPECT_EQ(engine().AccumCF_Arr[k].Amount, 100 + k) << k;
  RecordSet row = rows("AccumCF_Table", 3, 1);
  // Reading fields by name catches a mapping that is wrong in the same way for load and save,
  // which the round trip alone would miss. Entry 16 was given 100 + 16 = 116.
  EXPECT_EQ(row.field("Accum_RD").number(), 116);
  EXPECT_EQ(row.field("Accum_Exp").number(), 117);
  EXPECT_EQ(row.field("Accum_FurExp").number(), 118);
  EXPECT_EQ(row.field("Accum_ProfAsset").number(), 124);
  EXPECT_EQ(row.field("Accum_DepCOS").number(), 130);
}

// A switch and the entries whose adjustment it governs; every other entry must keep an adjustment
// of 0.
struct PairingCase {
  const char* switch_name;
  std::set<int> entries;
};

class CarriedForwardPairing : public CarriedForward, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(CarriedForwardPairing, OnlyTheSwitchedEntriesGetTheirAdjustment) {
  store_row(1, 0);
  // Only this switch is turned on, here with -1; the transfer-pricing test below uses 1, and both
  // count as on.
  switch_ref(engine(), *find_switch(GetParam().switch_name)) = -1;
  Load_AccumCF_Table(state(), 1, 0);
  for (int k = 1; k <= kAccumCFEntries; ++k) {
    const AccumCF_Entry& e = engine().AccumCF_Arr[k];
    EXPECT_EQ(e.Amount, 10 * k);
    EXPECT_EQ(e.Adjustment, GetParam().entries.count(k) ? 10 * k : 0) << "entry " << k;
  }
}

// The cases touch all five loader sections. Entries 43 to 46 are paired crosswise, 43 with 45 and
// 44 with 46, so they can't be treated as one consecutive range.
INSTANTIATE_TEST_SUITE_P(Switches, CarriedForwardPairing,
                         ::testing::Values(PairingCase{"Gr_Abn_NR_Loss", {6, 7}},
                                           PairingCase{"GrssGainSaleDiscOper", {43, 45}},
                                           PairingCase{"GrssLossSaleDiscOper", {44, 46}},
                                           PairingCase{"TransPrice", {26, 27, 28, 29}},
                                           PairingCase{"RD_WO", {16}}, PairingCase{"WOExp", {18}},
                                           PairingCase{"Asset3", {21}}, PairingCase{"DepExp_COGS", {30}},
                                           PairingCase{"DecrESOPCompExp_Fix", {48}}));

TEST_F(CarriedForward, TransferPricingOffLoadsAmountsWithoutAdjustment) {
  store_row(1, 0);
  engine().Switches.TransPrice = 0;
  // A second switch is on so that the test shows the off switch affecting its own entries only:
  // entry 1 still gets its adjustment of 10.
  engine().Switches.OthIncAdj = 1;
  Load_AccumCF_Table(state(), 1, 0);
  for (int k = 26; k <= 29; ++k) {
    EXPECT_EQ(engine().AccumCF_Arr[k].Amount, 10 * k);
    EXPECT_EQ(engine().AccumCF_Arr[k].Adjustment, 0);
  }
  EXPECT_EQ(engine().AccumCF_Arr[1].Adjustment, 10);
}

TEST_F(CarriedForward, NullFieldReadsZero) {
  // Just one amount is given and the other fields hold no value. The negative amount must keep its
  // sign in both the total and the adjustment.
  insert("AccumCF_Table", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})},
                           {"Accum_IntCap", Cell(int32_t{-40})}});
  engine().Switches.CapInt = 1;
  Load_AccumCF_Table(state(), 1, 0);
  EXPECT_EQ(engine().AccumCF_Arr[9].Amount, -40);
  EXPECT_EQ(engine().AccumCF_Arr[9].Adjustment, -40);
  EXPECT_EQ(engine().AccumCF_Arr[1].Amount, 0);
}

TEST_F(CarriedForward, FailedSaveReports46AndLeavesTheRow) {
  store_row(1, 0);
  engine().AccumCF_Arr[1].Amount = 5;
  // Entries are set in ascending order, so the new value of entry 1 is already in the row being
  // edited when entry 48 fails. The stored 10 must survive that.
  engine().AccumCF_Arr[48].Amount = 3e9;  // beyond a 32-bit field
  Save_AccumCF_Table(state(), 1, 0);
  EXPECT_EQ(company().ErrorFlag, kTrue);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [46]. ", 0), 0u);
  EXPECT_EQ(rows("AccumCF_Table", 1, 0).field("Accum_OthIncAdj").number(), 10);

  refuse("AccumCF_Table", "INSERT");
  // Back to a storable amount, so that the refused insert is the only cause left for the second
  // failure. Codes 2, 0 have no row, which forces an insert.
  engine().AccumCF_Arr[48].Amount = 0;
  company().ErrorFlag = kFalse;
  Save_AccumCF_Table(state(), 2, 0);
  EXPECT_EQ(company().ErrorFlag, kTrue);
  EXPECT_EQ(rows("AccumCF_Table", 2, 0).record_count(), 0);
}

TEST_F(CarriedForward, LoadFailureRaisesNamingTheTable) {
  company().CurrDB = dir_.file("missing.mdb");
  company().ErrorFlag = kTrue;
  try {
    Load_AccumCF_Table(state(), 1, 0);
    ADD_FAILURE() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kEngine);
    EXPECT_NE(std::string(e.what()).find("AccumCF_Table"), std::string::npos);
  }
  // Loading clears the flag only after success, and it shows no message because the caller
  // receives the exception.
  EXPECT_EQ(company().ErrorFlag, kTrue);  // left as it was
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(CarriedForward, SavingUnderNewCodesKeepsTheOldRow) {
  store_row(1, 0);
  // The array is still all zeros, so the row added for company 8 holds 0 where company 1's row
  // keeps 10.
  Save_AccumCF_Table(state(), 8, 0);
  EXPECT_EQ(rows("AccumCF_Table", 1, 0).field("Accum_OthIncAdj").number(), 10);
  EXPECT_EQ(rows("AccumCF_Table", 8, 0).field("Accum_OthIncAdj").number(), 0);
}

TEST(CarriedForwardEntries, OutsideOneToFortyEightRaises9) {
  // Both neighbours of the valid range are tried, and entry 48 is then read to show that the upper
  // bound is included.
  EXPECT_THROW(AccumCF_Entry_Def(0), QvError);
  EXPECT_THROW(AccumCF_Entry_Def(49), QvError);
  EXPECT_EQ(AccumCF_Entry_Def(48).field, "Accum_DecrESOP_FE");
}

}  // namespace
}  // namespace qv

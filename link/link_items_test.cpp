/*
 * Checks that the hand-kept item counts and the caption lists agree for both country layouts. The
 * tests get their state from one helper that dimensions the tables and then loads the lists, and
 * read it back through the tables' captions. Spot checks pin chosen item numbers, and a sweep over
 * the tables looks for items left without a caption. The last test covers the list handed to a
 * list box.
 */
#include "link_items.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Dimensioning has to come first, since it sizes the tables the captions go into and leaves their
// entries empty.
LinkState loaded(const std::string& country) {
  LinkState link;
  Dimension_Link_Tables(link, country);
  Load_All_Item_Lists(link, country);
  return link;
}

TEST(LinkItems, CountsPerLayout) {
  const LinkState aus = loaded("AUS");
  EXPECT_EQ(aus.NumPLItems, 42);
  EXPECT_EQ(aus.NumBSItems, 81);
  EXPECT_EQ(aus.NumAdjItems, 15);
  EXPECT_EQ(aus.NumSHEqtyItems, 0);
  // Looks at one sign table as well, to see that it is sized by its item count.
  EXPECT_EQ(aus.SignBSArr.size(), 81);
  const LinkState us = loaded("US");
  EXPECT_EQ(us.NumPLItems, 100);
  EXPECT_EQ(us.NumBSItems, 105);
  EXPECT_EQ(us.NumAdjItems, 18);
  EXPECT_EQ(us.NumSHEqtyItems, 19);
}

struct CaptionCase {
  const char* country;
  int16_t data_type;
  int item;
  const char* caption;
};

// Many cases sit on the first or last item of a section, where a caption added or lost earlier in
// the list shows up as a shifted number.
TEST(LinkItems, Captions) {
  const CaptionCase cases[] = {
      {"AUS", kLinkPL, 1, "Year"},
      {"AUS", kLinkPL, 2, "No. Months"},
      {"AUS", kLinkPL, 3, "Statutory Sales"},
      {"AUS", kLinkPL, 32, "Tax Ben. Abn. NR Loss"},
      {"AUS", kLinkPL, 33, "Operating Profit"},
      {"AUS", kLinkPL, 36, "Extraord.Items Inc.Tax"},
      {"AUS", kLinkPL, 42, "Transfer to Reserves"},
      {"US", kLinkPL, 2, "No. Months"},
      {"US", kLinkPL, 26, "Selling,Gen.&Admin.(Fixed)"},
      {"US", kLinkPL, 66, "Realiz.Loss-to Invest.(OA)"},
      {"US", kLinkPL, 67, "Operating Income"},
      {"US", kLinkPL, 82, "Income Tax"},
      {"US", kLinkPL, 88, "Tax Ben.Sale Disc.oper's"},
      {"US", kLinkPL, 89, "Grss Loss Sale Disc.oper\u2019s"},
      {"US", kLinkPL, 90, "Tax Ben.Sale Disc.oper's"},
      {"US", kLinkPL, 99, "Prefrd Stock Dividend"},
      {"US", kLinkPL, 100, "Minority Interest"},
      {"AUS", kLinkBS, 15, "Other Current Assets"},
      {"AUS", kLinkBS, 37, "Owing-reld Co.-Eqty-NCA"},
      {"AUS", kLinkBS, 55, "Other Curr. Liabilities."},
      {"AUS", kLinkBS, 81, "No.Convertible Notes"},
      {"US", kLinkBS, 20, "Deferred Inc.Taxes(CA)"},
      {"US", kLinkBS, 70, "Other Curr.Liab.(CL)"},
      {"US", kLinkBS, 93, "Other commitments(OL)"},
      {"US", kLinkBS, 105, "No. of Common Stock Equiv."},
      {"AUS", kLinkAdj, 12, ">1 Yr  & <= 2 Yrs"},
      {"AUS", kLinkAdj, 15, "Discount Factor(%)"},
      {"US", kLinkAdj, 15, ">1 Yr  & <= 2 Yrs"},
      {"US", kLinkAdj, 18, "Discount Factor(%)"},
      {"US", kLinkSHEqty, 5, "Adjust.for Re-Organization"},
      {"US", kLinkSHEqty, 12, "Adjust.for Re-Organization"},
      {"US", kLinkSHEqty, 19, "Minimum Pension Liab.Adjust."},
  };
  // Both layouts are loaded once and only read in the loop, so the cases can't affect one another.
  const LinkState aus = loaded("AUS");
  const LinkState us = loaded("US");
  for (const CaptionCase& c : cases) {
    const LinkState& link = std::string(c.country) == "AUS" ? aus : us;
    // The data type serves as the index, so this order must match the values of the kLink
    // constants. Slot 0 is a null placeholder that no case may select.
    const LinkItemTable* table[] = {nullptr, &link.LinkPLItems, &link.LinkBSItems, &link.LinkAdjItems,
                                    &link.LinkSHEqtyItems};
    EXPECT_EQ(table[c.data_type]->caption(c.item), c.caption) << c.country << " type " << c.data_type << " item "
                                                               << c.item;
  }
}

// Finds a list shorter than its count, which would leave empty captions at the end, and gaps
// between the fixed balance-sheet ranges. The AUS equity table has no items and passes without a
// check.
TEST(LinkItems, EveryItemHasACaption) {
  for (const char* country : {"AUS", "US"}) {
    const LinkState link = loaded(country);
    for (const LinkItemTable* t : {&link.LinkPLItems, &link.LinkBSItems, &link.LinkAdjItems, &link.LinkSHEqtyItems})
      for (int n = 1; n <= t->items(); ++n) EXPECT_FALSE(t->caption(n).empty()) << country << " item " << n;
  }
}

TEST(LinkItems, ListBoxCaptions) {
  const LinkState link = loaded("AUS");
  EXPECT_TRUE(Item_Captions(link.LinkPLItems, 0).empty());
  const auto three = Item_Captions(link.LinkPLItems, 3);
  ASSERT_EQ(three.size(), 3u);
  // Index 2 is item 3, the first one after the two period items.
  EXPECT_EQ(three[2], "Statutory Sales");
}

}  // namespace
}  // namespace qv

#pragma once
// The linkable items of each data type and layout, and the procedures that
// write their captions into the link tables. An item's number is the key of
// its link; several items may share a caption.

#include <cstdint>
#include <string>
#include <vector>

#include "link_state.h"

namespace qv {

struct LinkItemCounts {
  int16_t PL;
  int16_t BS;
  int16_t Adj;
  int16_t SHEqty;
};
// AUS for "AUS" in any case, the US counts for every other code.
LinkItemCounts Link_Item_Counts(const std::string& country);

// Sets the four item counts for the country and dimensions the four link
// tables (columns 0 and 1) and the sign tables afresh, every entry empty.
void Dimension_Link_Tables(LinkState& link, const std::string& country);

// Captions into column 1 of a link table. The country "AUS" (any case)
// selects the Australian lists, any other the US lists.
void Load_PL_Item_List(LinkItemTable& items, const std::string& country);
void Load_BS_Item_List(LinkItemTable& items, const std::string& country);
void Load_BS_CA_Item_List(LinkItemTable& items, const std::string& country);
void Load_BS_NCA_Item_List(LinkItemTable& items, const std::string& country);
void Load_BS_CL_Item_List(LinkItemTable& items, const std::string& country);
void Load_BS_NCL_Item_List(LinkItemTable& items, const std::string& country);
void Load_BS_SE_Item_List(LinkItemTable& items, const std::string& country);
void Load_Adj_Item_List(LinkItemTable& items, const std::string& country);
// Items 1 to 19 whatever the country.
void Load_SHEqty_Item_List(LinkItemTable& items);

// P&L section builders: write their captions from `item` on and advance it.
void Load_PL_Sales_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_OthInc_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_COS_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_Interest_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_NonOp_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_VarExp_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_FixExp_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_OthCost_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_ExtItem_Items(LinkItemTable& items, const std::string& country, int16_t& item);
void Load_PL_DiscontOper_Items(LinkItemTable& items, const std::string& country, int16_t& item);

// Writes every caption list as the wizard does when it opens: for a US
// company the changes in equity first, then P&L, balance sheet and
// adjustments.
void Load_All_Item_Lists(LinkState& link, const std::string& country);

// The captions of items 1 to count, in item order (what a list box shows).
std::vector<std::string> Item_Captions(const LinkItemTable& items, int count);

}  // namespace qv

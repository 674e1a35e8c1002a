#pragma once
// Moving the outgoing period of the capitalised items and the adjusted assets
// into their depreciation histories when a 24-period company is rolled one
// year forward, and advancing every entry already there by one year.
//
// A history keeps the pooled diminishing-value state in entry 1 and a stack of
// straight-line entries in 2..TOS (at most 44). An entry's count is its age: a
// new entry gets 1, the pass of the roll-over that made it raises it to 2
// without charging it, and from then on each pass charges it a year.

#include <cstdint>
#include <string_view>

#include "app_state.h"

namespace qv {

// The year of the outgoing period's heading ("Jun - 2001" gives 2001): the
// numeric value of its year part, 0 when there is none.
int16_t Roll_Over_Start_Year(const Cell& heading);

// True when every history has room for the push a roll-over will make: each
// capitalised item and asset whose method is "SL" needs its TOS below 44.
// Otherwise shows "Stack is full." once (warning icon, empty title) and gives
// false; the roll-over command then refuses before it changes anything.
bool History_Room_For_Roll_Over(AppState& state);

// Moves the record's outgoing amount (period 1) into its history: a new
// straight-line entry for "SL", into the pool for "DIM"; then advances the
// history one year. When the push finds the stack full the history is left
// unadvanced.
void Roll_Over_Capital_History(AppState& state, const Cell& heading, CapExp_Record& record);

// The same for assets 1 to 5, then removes every straight-line entry whose
// statutory and value-based years are both used up. A full stack ends the
// asset roll-over there.
void Roll_Over_Asset_History(AppState& state, const Cell& heading);

// True when the record's history holds 44 entries.
bool History_Stack_Full(const CapExp_Record& record);

// Puts the entry on top of the record's stack (entry 2 on an empty history,
// else TOS + 1) and sets TOS. A capitalised item takes the fields up to
// count, an asset both parts without the month fields. On a full stack shows
// "Stack is full.", sets success false and changes nothing.
void Push_Capital_History(const History_Entry& entry, CapExp_Record& record, bool& success);
void Push_Asset_History(const History_Entry& entry, Asset_Record& asset, bool& success);

// Removes entry k from a history whose top is `top`: the entries above it
// move down one place and top drops by one; the entry at the old top is then
// cleared. With top 1 the single entry is cleared and top stays 1; with top 0
// nothing happens.
void Remove_History_Entry(HistoryArray& history, int16_t& top, int16_t k);

// One year of a capitalised item's straight-line entry `entry` (number b,
// life `life`): a count of 1 becomes 2; an entry with no years left is
// removed; one with years left is charged its yearly amount (its final-year
// fraction in its last year); one below 0 years is left as it is.
void Advance_SL_Capital_Entry(CapExp_Record& record, History_Entry& entry, int16_t life, int16_t b);

// One year of a capitalised item's pool (entry 1) at the record's rate, else
// the pool's own.
void Advance_DIM_Capital_Pool(CapExp_Record& record);

// One year of one side of an asset's straight-line entry b, worked on the
// copy `work` and copied back into the history. A side with no years left is
// taken below 0 while the other side still runs.
void Advance_SL_Asset_Entry_Stat(Asset_Record& asset, History_Entry& work, int16_t b);
void Advance_SL_Asset_Entry_VBA(Asset_Record& asset, History_Entry& work, int16_t b);

// One year of an asset's pool on both sides.
void Advance_DIM_Asset_Pool(Asset_Record& asset);

// Copies Original_Val and, for part "STAT", the statutory Amount_Amort,
// Open_WrittenDown, Years_Left, Mnth, MnthRem and count; for any other part
// the value-based amount, written-down value, years left and count, with
// VBA_Mnth and VBA_MnthRem taken from the source's Mnth and MnthRem.
void Copy_History_Part(const History_Entry& source, History_Entry& target, std::string_view part);

}  // namespace qv

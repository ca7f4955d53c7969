#pragma once

#include "account/CDBItem.h"

namespace game {

struct Data_ItemAbilityRow;
struct Data_ItemLevelRow;

/// What the tables say about an item of the inventory, and the orders in which lists show items.
namespace ItemFacts {

/// What enchanting costs and disassembly returns at the item's present level. May be null.
const Data_ItemLevelRow* LevelRow(const CDBItem& item);
/// Its stats now, or that many enchant levels on. May be null.
const Data_ItemAbilityRow* AbilityRow(const CDBItem& item, int levelsAhead = 0);

/// A line for each stat that the item has or is about to gain, with the next value in green where that is greater.
std::string StatText(const Data_ItemAbilityRow* row, const Data_ItemAbilityRow* rowNext);
/// A line with the new value of each stat that rises.
std::string IncreaseText(const Data_ItemAbilityRow* row, const Data_ItemAbilityRow* rowNext);

/// By type, then the best grade first, then by table id.
bool ByType(const ItemPtr& a, const ItemPtr& b);
/// The best grade first, then by type, then by table id.
bool ByGrade(const ItemPtr& a, const ItemPtr& b);

} // namespace ItemFacts

} // namespace game

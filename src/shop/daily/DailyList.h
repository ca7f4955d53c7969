#pragma once

#include "account/ShopRecords.h"

namespace game {

struct Data_Shop_Item_GroupRow;

/// The rules and the saves of the day's offers. All of them need the game clock.
namespace DailyList {

/// A row's `m_PriceType`.
inline constexpr int kForGold = 2, kFree = 10;
/// The group of Data_Shop_Mileage that purchases count toward.
inline constexpr int MileageGroup = 1001;

int Price(const Data_Shop_Item_GroupRow& row, bool isSale);

/// The stored record, or without one `InitData`.
ShopItemRecord Load(int slotCount);
void Save(const ShopItemRecord& record);
/// Whether the stored list was drawn today.
bool IsOfToday();
/// Draws and saves a new day's list.
ShopItemRecord InitData(int slotCount);
/// Uses up one of the day's refreshes, begins the wait for the next, and draws and saves another list.
void Refresh(ShopItemRecord& record, int waitMinutes);

/// Nothing if the table has no such reward.
std::optional<ShopItemMileageRecord> LoadMileage();
void Save(const ShopItemMileageRecord& mileage);

/// Any offer of the table, for a list that only shows what the shop is like.
const Data_Shop_Item_GroupRow* DrawPreview();

} // namespace DailyList

} // namespace game

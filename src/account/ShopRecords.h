#pragma once

#include "account/JSONDate.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

// What the shop saves and the backend keeps a copy of. Each is JSON in the plain store, under its `KEY`, and is
// written by `ShopRecords` alone; each write asks for its upload by itself.

namespace game {

/// The day's offers.
struct ShopItemRecord {
    static constexpr std::string_view KEY = "PanelLobbyShop_Item2";
    /// The day of the year on which the offers were drawn, and its whole date, "2026-03-05", so that the same day of a
    /// later year draws anew. A save without the date keeps to the day alone. Plain ints and texts beside the record.
    static constexpr std::string_view KEY_RESET_DAY = "SHOP_ITEM_RESET_DAY", KEY_RESET_DATE = "SHOP_ITEM_RESET_DATE";

    struct Slot {
        int tableIndex = 0;
        bool isSale = false;
        bool isGet = false;
        FIELDS(tableIndex, isSale, isGet)
    };

    std::vector<Slot> status;
    int refreshCount = 0;
    JSONDate dateReset, dateActive;
    FIELDS(status, refreshCount, dateReset, dateActive)
};

/// Purchases of daily offers, counted toward a reward.
struct ShopItemMileageRecord {
    static constexpr std::string_view KEY = "PanelLobbyShop_Mileage_Item";

    int Index = 0, Group = 0, Count = 0, MaxCount = 0;
    FIELDS(Index, Group, Count, MaxCount)

    bool IsFull() const { return Count >= MaxCount; }
    void Add() { Count = IsFull() ? MaxCount : Count + 1; }
};

/// Summons, counted toward a cycle of rewards.
struct ShopSummonMileageRecord {
    static constexpr std::string_view KEY = "PanelLobbyShop_Summon_Mileage";

    int Group = 0, Count = 0, MaxCount = 0;
    std::vector<int> CompleteNumber;
    int RewardCount = 0;
    FIELDS(Group, Count, MaxCount, CompleteNumber, RewardCount)

    bool IsFull() const { return Count >= MaxCount; }
    void Add() { Count = IsFull() ? MaxCount : Count + 1; }
    /// Rewards are numbered from 1.
    bool IsTaken(int number) const { return std::ranges::count(CompleteNumber, number) > 0; }
    bool IsComplete() const { return std::ssize(CompleteNumber) >= RewardCount; }
};

/// The packages that have been bought.
struct ShopPackageRecord {
    static constexpr std::string_view KEY = "PanelLobbyShop_Package";

    struct Purchase {
        int index = 0;
        int type = 0;        ///< 1 starter, 2 weekly
        JSONDate dateActive; ///< when a weekly one can be bought again
        FIELDS(index, type, dateActive)
    };

    std::vector<Purchase> listPurchase;
    FIELDS(listPurchase)
};

/// Reads and writes the shop's records. Each save asks for the upload of its kind.
namespace ShopRecords {

/// Nothing if none is stored, or it is damaged.
template <class Record>
std::optional<Record> Load() {
    return FromJson<Record>(Store::GetString(Record::KEY));
}

void Save(const ShopItemRecord& record);
/// Saves offers drawn just now, with the day of the game clock as theirs.
void SaveDrawn(const ShopItemRecord& record);
/// Whether the stored offers were drawn on the game clock's day.
bool AreDrawnToday();

void Save(const ShopItemMileageRecord& mileage);
void Save(const ShopSummonMileageRecord& mileage);
void Save(const ShopPackageRecord& packages);

} // namespace ShopRecords

} // namespace game

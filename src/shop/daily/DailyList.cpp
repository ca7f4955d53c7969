/*
 * Draws, prices and stores the day's offers and the mileage progress. The account level selects a
 * pool of table rows, a weighted draw fills the slots from it, and ShopRecords keeps the result.
 * InitData starts a fresh record, while Refresh redraws the caller's record and so carries its
 * refresh count on.
 */
#include "shop/daily/DailyList.h"

#include "account/Account.h"
#include "app/CChanceData.h"
#include "app/ServiceManager.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"

namespace game {
namespace {

using Picker = CChanceData<const Data_Shop_Item_GroupRow*>;

std::optional<int> PoolOfLevel(int level) {
    for (const auto& band : TableManager::_DATA_SHOP_ITEM()) {
        // The lower bound is exclusive: a band of 10 to 20 takes level 20 but not level 10, so
        // bands that share a border do not overlap.
        if (band.m_min_account_level < level && level <= band.m_max_account_level) return band.m_item_group_id;
    }
    return std::nullopt;
}

Picker Offers(int pool, int priceType) {
    Picker picker;
    for (const auto& row : TableManager::_DATA_SHOP_ITEM_GROUP()) {
        if (row.m_GroupIndex == pool && row.m_PriceType == priceType && row.m_Chance != 0)
            picker.AddData(&row, row.m_Chance);
    }
    return picker;
}

void Draw(std::vector<ShopItemRecord::Slot>& slots, int pool) {
    const Picker forGold = Offers(pool, DailyList::kForGold), free = Offers(pool, DailyList::kFree);
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slot 0 alone draws from the free offers, and takes one for gold if the pool has none.
        const auto* row = (i == 0 && free.Count() > 0 ? free : forGold).GetRandom();
        slots[i] = {.tableIndex = row ? row->m_UniqueIndex : 0};
    }
    // Starting at 1 keeps the sale off the slot that can be free, so a list of one slot gets no
    // sale.
    if (slots.size() > 1) slots[Random::Range(1, static_cast<int>(slots.size()))].isSale = true;
}

void ResetItemList(ShopItemRecord& record) {
    // If no band covers the level, the slots keep their content and the record is still saved.
    if (const auto pool = PoolOfLevel(GameManager::ACCOUNT::Lv())) Draw(record.status, *pool);
    ShopRecords::SaveDrawn(record);
}

} // namespace

int DailyList::Price(const Data_Shop_Item_GroupRow& row, bool isSale) {
    // The half is rounded down: 25 becomes 12.
    return isSale ? row.m_Price / 2 : row.m_Price;
}

ShopItemRecord DailyList::Load(int slotCount) {
    std::optional<ShopItemRecord> record = ShopRecords::Load<ShopItemRecord>();
    if (!record) return InitData(slotCount);
    // Callers index the slots by their own count, which the stored list need not match.
    record->status.resize(slotCount);
    return *record;
}

void DailyList::Save(const ShopItemRecord& record) {
    ShopRecords::Save(record);
}

bool DailyList::IsOfToday() {
    return ShopRecords::AreDrawnToday();
}

ShopItemRecord DailyList::InitData(int slotCount) {
    ShopItemRecord record;
    record.dateActive.SetDateTime(ServiceManager::TIME());
    record.status.resize(slotCount);
    ResetItemList(record);
    return record;
}

void DailyList::Refresh(ShopItemRecord& record, int waitMinutes) {
    const Date now = ServiceManager::TIME();
    record.dateActive.SetDateTime(now.AddMinutes(waitMinutes));
    // Only the day's first refresh sets the reset, to the coming midnight. Later ones leave it
    // alone.
    if (record.refreshCount++ == 0) record.dateReset.SetDateTime(now.Midnight().AddDays(1));
    ResetItemList(record);
}

std::optional<ShopItemMileageRecord> DailyList::LoadMileage() {
    if (const auto stored = ShopRecords::Load<ShopItemMileageRecord>()) return stored;
    const auto& rows = TableExtensions::GetRows(TableManager::_DATA_SHOP_MILEAGE(), MileageGroup);
    if (rows.empty()) return std::nullopt;
    return ShopItemMileageRecord{
        .Index = rows[0]->m_UniqueIndex, .Group = MileageGroup, .MaxCount = rows[0]->m_MilegeCount};
}

void DailyList::Save(const ShopItemMileageRecord& mileage) {
    ShopRecords::Save(mileage);
}

const Data_Shop_Item_GroupRow* DailyList::DrawPreview() {
    const auto& table = TableManager::_DATA_SHOP_ITEM_GROUP();
    Picker picker;
    for (int key = 1; key < table.Count(); ++key) {
        if (const auto* row = table.GetRow(key)) picker.AddData(row, 1);
    }
    return picker.GetRandom();
}

} // namespace game

// One item. The inventory is in CDBItemInventory.cpp.

#include "account/CDBItem.h"

#include "account/CheckedPrefs.h"
#include "account/RecordEvents.h"
#include "data/TableExtensions.h"
#include "engine/json/Serialize.h"

namespace game {

// Holds one item's record, its table row and its claim on a slot key. Equipping, enchanting and
// counting change the record in memory and then write it whole under the key made from the unique
// index. The row is not stored: SetTableIdx looks it up and Load goes through it, so an index
// without a row leaves itemRow null.
CDBItem::CDBItem(int uniqueIndex) : m_uniqueIndex(uniqueIndex) {
    Load();
}

eITEM_TYPE CDBItem::Type() const {
    return TableExtensions::GetItemType(itemRow);
}

std::string CDBItem::AnalyticsId() const {
    const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(data.tableIndex);
    return grant ? grant->m_analyticsId : std::string();
}

void CDBItem::SetTableIdx(int tableIndex) {
    data.tableIndex = tableIndex;
    itemRow = TableManager::_DATA_ITEM().GetRow(tableIndex);
}

void CDBItem::Save() const {
    CheckedPrefs::SetString(RecordKey(m_uniqueIndex), ToJson(data));
}

void CDBItem::Load() {
    const auto stored = FromJson<JSONClass>(CheckedPrefs::GetString(RecordKey(m_uniqueIndex)));
    if (!stored) return;
    data = *stored;
    SetTableIdx(data.tableIndex);
}

void CDBItem::EquipItem(eITEM_SLOT slot) {
    // Must run while equipSlot still holds the old slot, from which the key is built. Otherwise an
    // item moved from ACC_01 to ACC_02 would stay named by both Equip_3 and Equip_4.
    ReleaseSlotKey();
    data.equipSlot = slot;
    CheckedPrefs::SetInt(SlotKey(slot), m_uniqueIndex);
    RecordEvents::Counted().Fire("item", "item_equip", std::to_string(data.tableIndex));
    Save();
}

void CDBItem::UnEquipItem() {
    ReleaseSlotKey();
    data.equipSlot = eITEM_SLOT::UNKNOWN;
    Save();
}

void CDBItem::ReleaseSlotKey() const {
    const std::string key = SlotKey(data.equipSlot);
    // Another item may have claimed the slot since, and its key must stay.
    if (CheckedPrefs::FindInt(key) == m_uniqueIndex) CheckedPrefs::DeleteKey(key);
}

void CDBItem::Enchant() {
    ++data.enchant;
    Save();
    Events()._EventEnchant.Fire();
}

void CDBItem::AddItemcount(int count) {
    data.count = Math::SaturatingAdd(data.count, count);
    Save();
}

bool CDBItem::CheckNew() {
    if (!data.isNew) return false;
    data.isNew = false;
    Save();
    return true;
}

// Slots 1 to 3 keep their number, ACC_02 goes from 4 to 3, PET from 5 to 4 and COSTUME from 6 to
// 5. This needs eITEM_TYPE to follow the slots' order.
eITEM_TYPE CDBItem::GetItemType(eITEM_SLOT slot) {
    // Two slots hold accessories.
    return static_cast<eITEM_TYPE>(static_cast<int>(slot) - (slot > eITEM_SLOT::ACC_01));
}

bool CDBItem::CompareAbillity(const CDBItem& itemBase, const CDBItem& itemCompare) {
    // Pairs compare by grade first: grade 3 at level 0 beats grade 2 at level 9. Full equals are
    // not better, and a missing row ranks as grade 0.
    const auto rank = [](const CDBItem& item) {
        return std::pair(item.itemRow ? item.itemRow->m_Grade : 0, item.data.enchant);
    };
    return rank(itemCompare) > rank(itemBase);
}

std::string CDBItem::RecordKey(int uniqueIndex) {
    return fmt::format("{}{}", RECORD_KEY_PREFIX, uniqueIndex);
}

std::string CDBItem::SlotKey(eITEM_SLOT slot) {
    return fmt::format("{}{}", SLOT_KEY_PREFIX, static_cast<int>(slot));
}

CDBItem::JSONClass CDBItem::ChangeData(const NItemData& data) {
    return {.tableIndex = data.tableIdx, .count = data.count, .enchant = data.enchant};
}

std::optional<NItemData> CDBItem::Uploaded(int uniqueIndex) {
    // Reads the stored record, not the listed object. A missing one leaves the table index at 0.
    const CDBItem item(uniqueIndex);
    if (item.TableIdx() == 0 || item.IsRemove()) return std::nullopt;
    return NItemData{uniqueIndex, item.TableIdx(), item.Count(), item.EnchantLevel()};
}

} // namespace game

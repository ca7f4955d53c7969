// The static half of CDBItem: the inventory, and what is worn.

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/IndexList.h"
#include "data/TableManager.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"

namespace game {
namespace {

// Keeps the held items in profile state and mirrors them in storage as a list of unique indexes
// beside one record for each item. Build turns that list into objects and settles who wears what;
// adding or removing an item writes the list back, while using or equipping one touches its own
// record and slot key. Lucky-bag tallies borrow the item type, but sit in a second list under keys
// of their own.
constexpr IndexList kIndexes{CDBItem::TOTAL_LIST_KEY, CDBItem::KEY_NEXT_INDEX};
constexpr std::array kSlots{eITEM_SLOT::WEAPON, eITEM_SLOT::ARMOR, eITEM_SLOT::ACC_01,
                            eITEM_SLOT::ACC_02, eITEM_SLOT::PET,   eITEM_SLOT::COSTUME};

struct Inventory : ProfileState {
    std::vector<ItemPtr> m_itemList, m_luckyBagList;
};

std::vector<ItemPtr>& Items() {
    return State<Inventory>().m_itemList;
}

template <class Test>
ItemPtr FirstOf(const std::vector<ItemPtr>& items, Test test) {
    const auto found = std::ranges::find_if(items, [&](const ItemPtr& item) { return test(*item); });
    return found == items.end() ? nullptr : *found;
}

ItemPtr WithIndex(const std::vector<ItemPtr>& items, int uniqueIndex) {
    return FirstOf(items, [&](const CDBItem& item) { return item.UniqueIndex() == uniqueIndex; });
}

std::string NewItemKey(eITEM_TYPE category) {
    return fmt::format("{}{}", CDBItem::NEW_MARK_KEY_PREFIX, static_cast<int>(category));
}

} // namespace

void CDBItem::Build(bool rebuild) {
    if (!rebuild && !Items().empty()) return;
    // Empties the list but keeps the old objects alive, so that they can be found by index and
    // reused below.
    const std::vector<ItemPtr> before = std::exchange(Items(), {});
    for (const int index : kIndexes.Load()) {
        // The old object is filled anew, so that a screen which holds it cannot save an outdated record.
        ItemPtr item = WithIndex(before, index);
        if (!item) item = std::make_shared<CDBItem>();
        *item = CDBItem(index);
        // Without a readable record or a table row, itemRow is null and the item is left out,
        // which lets the rest of the code use the row unchecked. Its index goes from storage when
        // the list is next saved.
        if (item->itemRow) Items().push_back(std::move(item));
    }

    if (Items().empty()) {
        const ItemPtr weapon = MakeNewItem(kStartingWeapon, 1, 0);
        // For an unknown table id MakeNewItem returns a blank, unlisted item. Wearing that would
        // store a slot key for index 0.
        if (weapon->itemRow) weapon->EquipItem(eITEM_SLOT::WEAPON);
        return;
    }
    // Comes before the weapon check, which reads the slots in the records that this call corrects.
    RestoreSlots();
    // A slot key that names an item no longer held (its record was lost) counts as no weapon: a run without one
    // cannot be won.
    if (IsEquip(eITEM_SLOT::WEAPON)) return;
    const ItemPtr weapon = FirstOf(Items(), [](const CDBItem& item) { return item.Type() == eITEM_TYPE::WEAPON; });
    if (weapon) weapon->EquipItem(eITEM_SLOT::WEAPON);
}

// The slot keys decide, because records from the backend carry no slot. Without its key a slot goes by the records.
void CDBItem::RestoreSlots() {
    // The first pass lets the slot keys claim items; the second lets records fill the slots still
    // open and takes off the rest.
    std::map<eITEM_SLOT, ItemPtr> worn;
    for (const eITEM_SLOT slot : kSlots) {
        const ItemPtr named = WithIndex(Items(), CheckedPrefs::GetInt(SlotKey(slot)));
        if (!named) continue;
        // An item named by two keys keeps the later slot. If Equip_3 and Equip_4 both name item 7,
        // it ends in ACC_02, and ACC_01 is open to another item's record.
        std::erase_if(worn, [&](const auto& entry) { return entry.second == named; });
        worn[slot] = named;
        named->data.equipSlot = slot;
    }
    for (const ItemPtr& item : Items()) {
        if (!item->IsEquip()) continue;
        // A stored number may lie beyond the known slots. The test relies on kSlots ending with
        // the highest one.
        const bool isSlot = item->EquipSlot() <= kSlots.back();
        // emplace leaves an existing holder in place and returns it, so the first comer wins: if
        // items 7 and 9 both record ARMOR and no key decides, 7 keeps it and 9 is taken off.
        if (!isSlot || worn.emplace(item->EquipSlot(), item).first->second != item) item->UnEquipItem();
    }
}

const std::vector<ItemPtr>& CDBItem::GetItemList() {
    return Items();
}

// The comparison must be strict, returning false for equals, or the sort's behaviour is undefined.
void CDBItem::Tidy(bool (*comesFirst)(const ItemPtr&, const ItemPtr&)) {
    std::erase_if(Items(), [](const ItemPtr& item) { return item->Count() == 0; });
    std::ranges::stable_sort(Items(), comesFirst);
}

bool CDBItem::IsOnTab(eITEM_TYPE type, eTAB tab) {
    switch (tab) {
        // Counts on the equipment types being numbered in one run from WEAPON to ACCESSORY.
        case eTAB::EQUIP: return type >= eITEM_TYPE::WEAPON && type <= eITEM_TYPE::ACCESSORY;
        case eTAB::PET: return type == eITEM_TYPE::PET;
        case eTAB::COSTUME: return type == eITEM_TYPE::COSTUME;
        case eTAB::MATERIAL: return type == eITEM_TYPE::MATERIAL;
    }
    return false;
}

bool CDBItem::IsFull() {
    return Items().size() >= GameManager::ACCOUNT::INVENTORY_MAX;
}

void CDBItem::SaveItemListKey() {
    kIndexes.Save(Items());
}

ItemPtr CDBItem::MakeNewItem(int tableIndex, int count, int enchant) {
    const auto* row = TableManager::_DATA_ITEM().GetRow(tableIndex);
    if (!row) {
        Log::Error(fmt::format("error new item = {}", tableIndex));
        return std::make_shared<CDBItem>();
    }

    // A limit of 0 means that the item does not stack. With a limit of 99, a stack of 95 that
    // receives 10 becomes 105, and the next grant passes it over and makes a new item.
    ItemPtr item = FirstOf(Items(), [&](const CDBItem& held) {
        return held.TableIdx() == tableIndex && row->m_Countble > 0 && held.Count() < row->m_Countble;
    });
    if (!item) {
        // Not loaded: a record that lies under a new index is an orphan.
        item = Items().emplace_back(std::make_shared<CDBItem>());
        // The index must be set before AddItemcount below, which saves the record under it.
        item->m_uniqueIndex = kIndexes.NextIndex();
        item->SetTableIdx(tableIndex);
    }
    // These two are set ahead of AddItemcount so that its save stores them too. A stack that is
    // topped up takes on the new enchant level as well.
    item->data.isNew = true;
    item->data.enchant = enchant;
    item->AddItemcount(count);
    SetNewItem(row->m_Type, true);
    SaveItemListKey();
    return item;
}

void CDBItem::RemoveItem(int uniqueIndex) {
    const ItemPtr item = WithIndex(Items(), uniqueIndex);
    if (!item) return;
    // The mark is stored before the item leaves the list, so that Uploaded passes over the record
    // that remains.
    item->data.isRemove = true;
    item->Save();
    std::erase(Items(), item);
    SaveItemListKey();
    // Reads every listed record again, so changes made through the plain setters and not saved are
    // lost. If no weapon is worn afterwards, Build equips one, or makes one when nothing is left.
    Build(true);
}

void CDBItem::RemoveItemByTableIdx(int tableIdx) {
    std::erase_if(Items(), [&](const ItemPtr& item) { return item->TableIdx() == tableIdx; });
    SaveItemListKey();
    Build(true);
}

int CDBItem::GetItemCount(int idx) {
    int total = 0;
    for (const ItemPtr& item : Items()) {
        if (item->TableIdx() == idx) total = Math::SaturatingAdd(total, item->Count());
    }
    return total;
}

int CDBItem::GetItemCount(eTAB tab) {
    return static_cast<int>(
        std::ranges::count_if(Items(), [&](const ItemPtr& item) { return IsOnTab(item->Type(), tab); }));
}

// With stacks of 3 and 5, using 6 takes 3 from each and leaves 0 and 2. Emptied stacks are not
// erased here, which keeps the walk over the list valid.
void CDBItem::UseItemCount(int idx, int cnt) {
    for (const ItemPtr& item : Items()) {
        if (item->TableIdx() != idx) continue;
        const int taken = std::min(item->Count(), cnt);
        item->ConsumeItem(taken);
        cnt -= taken;
    }
}

bool CDBItem::IsNewItem(eITEM_TYPE category) {
    return Store::GetInt(NewItemKey(category)) == 1;
}

void CDBItem::SetNewItem(eITEM_TYPE category, bool tf) {
    Store::SetInt(NewItemKey(category), tf);
}

void CDBItem::EquipItem(ItemPtr item, eITEM_SLOT slot) {
    // Runs before the new item is put on, so that the old wearer's release cannot touch the new
    // claim. The item pushed out fires no _EventUnItemEquip; listeners hear only of the new one.
    for (const ItemPtr& held : Items()) {
        if (held->EquipSlot() == slot) held->UnEquipItem();
    }
    if (slot != eITEM_SLOT::UNKNOWN) item->EquipItem(slot);
    Events()._EventItemEquip.Fire(item);
}

void CDBItem::EquipItem(int tableIndex, eITEM_SLOT slot) {
    const ItemPtr item = FirstOf(Items(), [&](const CDBItem& held) { return held.TableIdx() == tableIndex; });
    if (item) EquipItem(item, slot);
}

void CDBItem::UnEquipItem(ItemPtr item) {
    item->UnEquipItem();
    Events()._EventUnItemEquip.Fire(item);
}

ItemPtr CDBItem::GetEquipItem(eITEM_SLOT slot) {
    return FirstOf(Items(), [&](const CDBItem& item) { return item.IsEquip() && item.EquipSlot() == slot; });
}

ItemPtr CDBItem::GetEquipItem(eITEM_TYPE type) {
    // Two accessories can be worn at once; the one earlier in the list is returned.
    return FirstOf(Items(), [&](const CDBItem& item) { return item.IsEquip() && item.Type() == type; });
}

std::vector<ItemPtr> CDBItem::GetEquipItems() {
    std::vector<ItemPtr> worn;
    std::ranges::copy_if(Items(), std::back_inserter(worn), [](const ItemPtr& item) { return item->IsEquip(); });
    return worn;
}

std::vector<ItemPtr> CDBItem::GetEquipItems(eITEM_TYPE type) {
    std::vector<ItemPtr> worn = GetEquipItems();
    std::erase_if(worn, [&](const ItemPtr& item) { return item->Type() != type; });
    return worn;
}

bool CDBItem::IsEquip(int itemIndex) {
    return FirstOf(Items(), [&](const CDBItem& item) { return item.IsEquip() && item.TableIdx() == itemIndex; }) !=
           nullptr;
}

void CDBItem::LoadLuckyBags() {
    auto& tallies = State<Inventory>().m_luckyBagList;
    tallies.clear();
    for (const int reward : ParseInts(CheckedPrefs::GetString(TOTAL_LUCKYBAG_LIST_KEY), ',')) {
        CDBItem& tally = *tallies.emplace_back(std::make_shared<CDBItem>());
        // Set directly, because the constructor that takes an index would load the inventory
        // record of that number.
        tally.m_uniqueIndex = reward;
        tally.SetCount(ParseInt(Store::GetString(fmt::format("{}{}", LUCKYBAG_KEY_PREFIX, reward))).value_or(0));
        Log::Info(fmt::format("m_luckyBagList index {}", reward));
        Log::Info(fmt::format("m_luckyBagList item {}", tally.Count()));
    }
}

const std::vector<ItemPtr>& CDBItem::GetLuckyBagList() {
    return State<Inventory>().m_luckyBagList;
}

// Call LoadLuckyBags before each tally. From an empty list the stored ids would be replaced by the
// won ones alone, and a second tally without a reload would start from the old counts and
// overwrite the first one's gains.
void CDBItem::TallyLuckyBags(const Rewards& won) {
    Rewards tallies;
    for (const ItemPtr& tally : GetLuckyBagList()) tallies.push_back({tally->UniqueIndex(), tally->Count()});
    // With 2 of reward 5 loaded, winning 1 of reward 8 and 3 of reward 5 stores the list "5,8,"
    // with counts of 5 and 1.
    for (const Reward& reward : won) AddReward(tallies, reward);

    std::string list;
    for (const Reward& tally : tallies) list += fmt::format("{},", tally.index);
    CheckedPrefs::SetString(TOTAL_LUCKYBAG_LIST_KEY, list);
    for (const Reward& tally : tallies) {
        // The other counts have not changed, so only the rewards won are written.
        if (std::ranges::count(won, tally.index, &Reward::index) > 0)
            Store::SetString(fmt::format("{}{}", LUCKYBAG_KEY_PREFIX, tally.index), std::to_string(tally.count));
    }
}

} // namespace game

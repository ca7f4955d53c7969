#pragma once

#include <memory>

#include "account/Rewards.h"
#include "app/Prelude.h"
#include "data/TableEnums.h"

namespace game {

class CDBItem;
struct Data_ItemRow;

/// Screens may keep one: it stays the inventory's own object through a rebuild, and outlives its removal.
using ItemPtr = std::shared_ptr<CDBItem>;

enum class eITEM_SLOT { UNKNOWN, WEAPON, ARMOR, ACC_01, ACC_02, PET, COSTUME };

/// The pages of the inventory. `EQUIP` holds weapons, armour and accessories.
enum class eTAB { EQUIP, PET, COSTUME, MATERIAL };

/// An item as the backend keeps it.
struct NItemData {
    int key = 0, tableIdx = 0, count = 0, enchant = 0;
    FIELDS(key, tableIdx, count, enchant)
};

/// One thing that the player owns: a piece of equipment or a stack. The static half is the inventory, which is empty
/// until `Build`. Every operation saves at once; only the plain setters do not.
class CDBItem {
public:
    static constexpr std::string_view TOTAL_LIST_KEY = "item_totalList_A";
    /// Of each item's record, which ends in its unique index.
    static constexpr std::string_view RECORD_KEY_PREFIX = "item_";
    /// What the device alone keeps: the next unique index, what is worn in each slot by number, and the marks of what
    /// the inventory has not shown yet, by item type.
    static constexpr std::string_view KEY_NEXT_INDEX = "smartUniqueIndex", SLOT_KEY_PREFIX = "Equip_",
                                      NEW_MARK_KEY_PREFIX = "IsNewItem_";
    static constexpr std::string_view TOTAL_LUCKYBAG_LIST_KEY = "luckybag_totalList_A";
    /// A lucky-bag tally is a number as text under this and the reward's id.
    static constexpr std::string_view LUCKYBAG_KEY_PREFIX = "luckybag_";
    /// What an empty inventory starts with.
    static constexpr int kStartingWeapon = 10102;

    struct JSONClass {
        int tableIndex = 0;
        int count = 0;
        int enchant = 0;
        eITEM_SLOT equipSlot = eITEM_SLOT::UNKNOWN;
        /// Until the inventory has shown it.
        bool isNew = false;
        /// Consumed: the record stays stored, but is no longer listed.
        bool isRemove = false;
        bool isFromLuckyBag = false;
        FIELDS(tableIndex, count, enchant, equipSlot, isNew, isRemove, isFromLuckyBag)
    };

    struct ChangeEvents {
        Event<ItemPtr> _EventItemEquip, _EventUnItemEquip;
        Event<> _EventEnchant;
    };

    /// Blank, and in no list.
    CDBItem() = default;
    /// With the record that is stored under that index, if there is one.
    explicit CDBItem(int uniqueIndex);

    int UniqueIndex() const { return m_uniqueIndex; }
    const JSONClass& GetData() const { return data; }
    /// Never null for an item of the inventory.
    const Data_ItemRow* ItemRow() const { return itemRow; }
    eITEM_TYPE Type() const;
    std::string AnalyticsId() const;

    int TableIdx() const { return data.tableIndex; }
    void SetTableIdx(int tableIndex);
    int Count() const { return data.count; }
    void SetCount(int count) { data.count = count; }
    int EnchantLevel() const { return data.enchant; }
    bool IsNew() const { return data.isNew; }
    bool IsRemove() const { return data.isRemove; }
    bool IsEquip() const { return data.equipSlot > eITEM_SLOT::UNKNOWN; }
    eITEM_SLOT EquipSlot() const { return data.equipSlot; }

    void Save() const;
    /// Keeps what it has if no sound record is stored.
    void Load();

    /// These two neither free the slot nor fire an event; the static forms do.
    void EquipItem(eITEM_SLOT slot);
    void UnEquipItem();
    /// One level up.
    void Enchant();
    /// Neither knows a limit.
    void AddItemcount(int count);
    void ConsumeItem(int count) { AddItemcount(-count); }
    /// Clears `IsNew`, and returns whether it was set.
    bool CheckNew();

    // The inventory

    static ChangeEvents& Events() { return State<ChangeEvents>(); }
    /// Loads the inventory; without `rebuild`, only if it is empty. One with nothing stored gets a weapon, worn.
    static void Build(bool rebuild);
    /// In stored order. Copy it to add or remove items while walking it.
    static const std::vector<ItemPtr>& GetItemList();
    /// Drops the emptied stacks and sorts the rest, keeping the order of equals. Stored with the list's next change.
    static void Tidy(bool (*comesFirst)(const ItemPtr&, const ItemPtr&));
    static bool IsOnTab(eITEM_TYPE type, eTAB tab);
    /// Callers keep to the limit; `MakeNewItem` does not.
    static bool IsFull();
    static void SaveItemListKey();

    /// Adds to the first stack that has room, which may overfill it, else makes an item. Returns the one that received
    /// them; for an unknown id, a blank one that is not listed. Rewards go through `GameManager::AddItem` instead.
    static ItemPtr MakeNewItem(int tableIndex, int count, int enchant);
    static void RemoveItem(int uniqueIndex);
    static void RemoveItemByTableIdx(int tableIdx);
    /// Units of one table id, over all stacks.
    static int GetItemCount(int idx);
    /// Items, not units.
    static int GetItemCount(eTAB tab);
    /// Takes from the stacks in order; emptied ones stay. Check `GetItemCount` first: a shortfall is not reported.
    static void UseItemCount(int idx, int cnt);
    /// Whether an item of that kind has come since its tab was last opened.
    static bool IsNewItem(eITEM_TYPE category);
    static void SetNewItem(eITEM_TYPE category, bool tf);

    // What is worn

    /// Takes off what is in the slot first.
    static void EquipItem(ItemPtr item, eITEM_SLOT slot);
    /// The first item of that table id, if there is one.
    static void EquipItem(int tableIndex, eITEM_SLOT slot);
    static void UnEquipItem(ItemPtr item);
    static ItemPtr GetEquipItem(eITEM_SLOT slot);
    static ItemPtr GetEquipItem(eITEM_TYPE type);
    static std::vector<ItemPtr> GetEquipItems();
    static std::vector<ItemPtr> GetEquipItems(eITEM_TYPE type);
    static bool IsEquip(eITEM_SLOT slot) { return GetEquipItem(slot) != nullptr; }
    /// By table id.
    static bool IsEquip(int itemIndex);
    /// The kind of item that a slot holds.
    static eITEM_TYPE GetItemType(eITEM_SLOT slot);
    /// Whether `itemCompare` is the better: by grade, then by enchant level.
    static bool CompareAbillity(const CDBItem& itemBase, const CDBItem& itemCompare);

    // Stored forms

    static std::string RecordKey(int uniqueIndex);
    static std::string SlotKey(eITEM_SLOT slot);
    /// The record for an item that comes from the backend, which knows no slots.
    static JSONClass ChangeData(const NItemData& data);
    /// The stored item as the backend's copy holds it; nothing for one that does not go up (missing, or used up).
    static std::optional<NItemData> Uploaded(int uniqueIndex);

    /// Tallies of every lucky-bag reward ever collected: the unique index is the reward's id.
    static void LoadLuckyBags();
    static const std::vector<ItemPtr>& GetLuckyBagList();
    /// Adds a run's lucky-bag rewards to the stored tallies, from those loaded last: rewards not yet tallied are
    /// listed after the others, in the order won. Grants nothing, and leaves the loaded list as it was.
    static void TallyLuckyBags(const Rewards& won);

private:
    /// Gives each slot to one item.
    static void RestoreSlots();
    /// Deletes the key of the slot it is in, if that names this item.
    void ReleaseSlotKey() const;

    int m_uniqueIndex = 0;
    JSONClass data;
    const Data_ItemRow* itemRow = nullptr;
};

} // namespace game

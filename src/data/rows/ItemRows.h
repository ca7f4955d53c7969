#pragma once

#include "data/BaseTableRow.h"
#include "data/TableEnums.h"

// Items, and everything else that can be granted.

namespace game {

/// Something that can lie in the inventory.
struct Data_ItemRow : BaseTableRow<Data_ItemRow> {
    int m_UniqueIndex = 0; ///< also its grant
    std::string m_Name;    ///< a text key
    std::string m_Info;
    std::string m_Icon;
    std::string m_Resource;     ///< its model in the lobby; a run adds "_ingame"
    std::string m_DropResource; ///< the name of its drop template
    int m_Countble = 0;         ///< stack limit; 0 does not stack
    eITEM_TYPE m_Type{};
    int m_Grade = 0;
    int m_linkAbility = 0; ///< a group of Data_ItemAbility
    int m_linkLevel = 0;   ///< a group of Data_ItemLevel
    int m_linkCostume = 0;
    int m_maxLevel = 0;
    int m_linkSkill = 0;
    int m_GoldPrice = 0;
    int m_LinkFusion = 0; ///< a row of Data_Item_Fusion; 0 cannot be composed
};

/// An item's stats at one enchant level. A pet's are its own, the others add to the character's.
struct Data_ItemAbilityRow : BaseTableRow<Data_ItemAbilityRow> {
    int m_index = 0;
    int m_group = 0;
    int m_level = 0;
    int m_damage = 0;
    int m_attSpeed = 0;    ///< only shown
    float m_BulletSpd = 0; ///< weapons
    float m_reload = 0;    ///< weapons: seconds
    float m_cri = 0;       ///< per cent
    int m_criDamage = 0;
    int m_health = 0;
    int m_defCombat = 0; ///< against contact
    int m_defNomal = 0;  ///< against shots
    int m_evasion = 0;
    int m_knockBack = 0;
    float m_damagePercent = 0;
    float m_resistPercent = 0;
    int m_healthPercent = 0;
    int m_recoveryPercent = 0;
    int m_coinPercent = 0;
    int m_petDamage = 0;
    float m_petAttSpeed = 0;
    float m_petDamagePercent = 0;
    int m_bulletCount = 0;        ///< weapons: shots in a burst
    float m_bulletCountDelay = 0; ///< and the seconds between them

    static constexpr auto kGroup = &Data_ItemAbilityRow::m_group;
};

/// What enchanting an item from one level costs, and what taking it apart returns.
struct Data_ItemLevelRow : BaseTableRow<Data_ItemLevelRow> {
    int m_UniqueIndex = 0;
    int m_Group = 0;
    int m_Level = 0;
    int m_CoinPrice = 0;
    int m_needItemIndex1 = 0;
    int m_needItemValue1 = 0; ///< 0 at the top level
    int m_ExchangePrice = 0;  ///< gold
    int m_ExchangeItem = 0;
    int m_ExchangeItemValue = 0;

    static constexpr auto kGroup = &Data_ItemLevelRow::m_Group;
};

/// Something that a box from the mail may hold.
struct Data_Item_BoxRow : BaseTableRow<Data_Item_BoxRow> {
    int m_UniqueIndex = 0;
    int m_GroupIndex = 0; ///< the box's grant
    int m_ItemId = 0;
    int m_ItemCount = 0;
    int m_Chance = 0; ///< weight

    static constexpr auto kGroup = &Data_Item_BoxRow::m_GroupIndex;
};

/// An exchange of one material for another.
struct Data_Item_Chip_TradeRow : BaseTableRow<Data_Item_Chip_TradeRow> {
    int m_UniqueIndex = 0;
    int m_group = 0; ///< the item given up
    int m_SetItemCount = 0;
    int m_GetItemId = 0;
    int m_GetItemCount = 0;

    static constexpr auto kGroup = &Data_Item_Chip_TradeRow::m_group;
};

/// What three items of one fusion group compose into.
struct Data_Item_FusionRow : BaseTableRow<Data_Item_FusionRow> {
    int m_UniqueIndex = 0;
    int m_ResultItem = 0;
};

/// One of several grants that are given together.
struct Data_RewardRow : BaseTableRow<Data_RewardRow> {
    int m_UniqueIndex = 0;
    int m_group = 0;
    int m_itemId = 0;
    int m_count = 0;

    static constexpr auto kGroup = &Data_RewardRow::m_group;
};

/// A grant: anything that can be given or paid. Items share their key with theirs.
struct Data_TotalIndexRow : BaseTableRow<Data_TotalIndexRow> {
    int m_UniqueIndex = 0;
    eTOTAL_TYPE m_Type{};
    std::string m_Icon;
    std::string m_analyticsId;
};

} // namespace game

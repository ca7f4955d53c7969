#pragma once

#include "data/BaseTableRow.h"

// The shop's offers.

namespace game {

/// The shop's box, in row 201.
struct Data_Shop_Treasure_BoxRow : BaseTableRow<Data_Shop_Treasure_BoxRow> {
    int m_UniqueIndex = 0;
    int m_type = 0;
    int m_boxItemGroup = 0; ///< a group of Data_Shop_BoxItem
    int m_reset_time = 0;   ///< minutes between free openings
    int m_price_ruby = 0;
    int m_price_ruby_reopen = 0;
    int m_price_ruby_10 = 0;
    int m_price_ruby_10_reopen = 0;
    int m_ticektIndex = 0; ///< the key that can pay instead
    int m_ticketCount = 0;
    int m_ticketCount10 = 0;
    int m_ad = 0;
    std::string m_icon;
    std::string m_name; ///< a text key
};

/// Something that the box or the summon may give.
struct Data_Shop_BoxItemRow : BaseTableRow<Data_Shop_BoxItemRow> {
    int m_UniqueIndex = 0;
    int m_GroupIndex = 0;
    int m_ItemId = 0;
    int m_ItemCount = 0;
    int m_Chance = 0; ///< weight

    static constexpr auto kGroup = &Data_Shop_BoxItemRow::m_GroupIndex;
};

/// The summon, in row 1.
struct Data_Shop_SummonRow : BaseTableRow<Data_Shop_SummonRow> {
    int m_index = 0;
    int m_item_list_id = 0; ///< a group of Data_Shop_BoxItem
    int m_reward_count = 0; ///< draws in one summon
    int m_RubyPrice = 0;
    int m_MileageGroup = 0;
};

/// A reward for a number of purchases.
struct Data_Shop_MileageRow : BaseTableRow<Data_Shop_MileageRow> {
    int m_UniqueIndex = 0;
    int m_EventIndex = 0; ///< its group; 1001 is the daily list's
    int m_GroupIndex = 0; ///< the summon's slot, from 1
    int m_MilegeCount = 0;
    int m_RewardItemIndex = 0;
    int m_RewardItemCount = 0;

    static constexpr auto kGroup = &Data_Shop_MileageRow::m_EventIndex;
};

/// Which goods the daily list draws from at an account level.
struct Data_Shop_ItemRow : BaseTableRow<Data_Shop_ItemRow> {
    int m_index = 0;
    int m_item_group_id = 0;
    int m_min_account_level = 0; ///< exclusive
    int m_max_account_level = 0; ///< inclusive
};

/// Something that the daily list may offer.
struct Data_Shop_Item_GroupRow : BaseTableRow<Data_Shop_Item_GroupRow> {
    int m_UniqueIndex = 0;
    int m_GroupIndex = 0;
    int m_ItemType = 0;
    int m_ItemId = 0;
    int m_ItemCount = 0;
    int m_Chance = 0;    ///< weight
    int m_PriceType = 0; ///< 2 for gold, 10 for the free first slot
    int m_Price = 0;
    int m_MileageGroup = 0;
};

/// Settings of a section; row 3 is the daily list's.
struct Data_Shop_CommoonRow : BaseTableRow<Data_Shop_CommoonRow> {
    int m_UniqueIndex = 0;
    int m_type = 0;
    std::string m_name;
    std::string m_reset_time;
    int m_buy_count = 0; ///< refreshes a day
    int m_reset_condition = 0;
    int m_advertise = 0;
    int m_ads_reset_timer = 0; ///< minutes between them
};

/// The gold card whose number is its key.
struct Data_Shop_GoldRow : BaseTableRow<Data_Shop_GoldRow> {
    int m_index = 0;
    std::string m_name;
    std::string m_icon;
    int m_isFree = 0; ///< it can also be had for an ad
    int m_freeCount = 0;
    int m_sell_gold_count = 0;
    int m_buy_gold_cash = 0; ///< rubies
    int m_buy_first_bonus = 0;
};

/// The ticket card whose number is its key.
struct Data_Shop_Dron_TicketRow : BaseTableRow<Data_Shop_Dron_TicketRow> {
    int m_index = 0;
    std::string m_name;
    std::string m_icon;
    int m_sell_dron_ticket_count = 0;
    int m_sell_type = 0;
    int m_sell_price = 0; ///< rubies
    int m_item_ID = 0;
};

/// Energy for rubies in row 1, for an ad in row 2.
struct Data_Shop_EnergyRow : BaseTableRow<Data_Shop_EnergyRow> {
    int m_UniqueIndex = 0;
    int m_Reward = 0;
    int m_Value = 0; ///< the day's first price
    int m_Limit = 0; ///< ads a day
    int m_ValueAdd = 0;
    int m_ValueMaximum = 0;
};

/// The rubies for a revive, in row 1.
struct Data_Shop_ReviveRow : BaseTableRow<Data_Shop_ReviveRow> {
    int m_UniqueIndex = 0;
    int m_Value = 0;
    int m_Limit = 0;
};

/// The rubies for drawing a level-up's choice again, in row 1.
struct Data_Shop_AbilityRow : BaseTableRow<Data_Shop_AbilityRow> {
    int m_UniqueIndex = 0;
    int m_Value = 0;
    int m_Limit = 0;
};

/// A store product. The ruby packs come first.
struct Data_Shop_RubyRow : BaseTableRow<Data_Shop_RubyRow> {
    std::string m_name; ///< also a text key
    std::string m_icon;
    int m_type = 0;   ///< 1 rubies, 2 package, 3 battle pass, 4 special package, 6 costume
    int m_reward = 0; ///< a group of Data_Reward
    int m_sell_ruby_count = 0;
    int m_buy_ruby_cash = 0;
    int m_buy_first_bonus = 0;
    std::string m_store_id_android;
    std::string m_store_id_ios;
    std::string m_localizedPriceString; ///< a text key
    std::string m_sale_start_date;      ///< "0" for none
    std::string m_sale_done_date;
    int m_goods_sale_type = 0;

    using Key = std::string_view;
};

/// A card of the package section.
struct Data_Shop_PackageRow : BaseTableRow<Data_Shop_PackageRow> {
    int m_index = 0;
    std::string m_name;  ///< equals m_shopKey
    std::string m_price; ///< a text key
    std::string m_priceFake;
    int m_type = 0;   ///< 1 once, 2 weekly
    int m_reward = 0; ///< a group of Data_Reward
    int m_dayReset = 0;
    std::string m_shopKey; ///< a row of Data_Shop_Ruby
    int m_sort = 0;
};

/// The special package's reward on the day that is its key.
struct Data_Shop_SpecialPackageRow : BaseTableRow<Data_Shop_SpecialPackageRow> {
    int m_UniqueIndex = 0;
    int m_RewardGroupIndex = 0;
};

} // namespace game

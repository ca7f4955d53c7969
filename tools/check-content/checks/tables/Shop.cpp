/*
 * Holds the shop's tables to the rules that link them: what a box, a summon, a daily good or a
 * product points to must exist and be able to give something. The three helpers share no state but
 * the problem list, so their order decides only the order of the messages. Rules that span rows,
 * such as the levels covered or the store ids used, keep a local tally that EachRow updates in
 * file order.
 */
#include "check-content/checks/tables/RowCheck.h"

// A mistake in these tables takes a player's payment and gives nothing.

namespace check {
namespace {

constexpr int kForGold = 2, kFreeSlot = 10;
constexpr int kRubyPack = 1, kPackage = 2, kCostume = 6;
constexpr int kDailyMileage = 1001;
constexpr int kTutorialDraw = 10000000;
/// As many as the layouts have room for.
constexpr int kSummonSlots = 3;
constexpr size_t kPackageCells = 4;

void CheckBoxes(Problems& problems) {
    RequireRows(problems, _DATA_SHOP_TREASURE_BOX(), {201});
    EachRow(problems, _DATA_SHOP_TREASURE_BOX(), [](const auto& row, const RowCheck& check) {
        // A group that exists is not enough here: NamesDraw also fails if all its rows have a
        // weight of 0, since a draw could then give nothing.
        check.NamesDraw(CELL(m_boxItemGroup), _DATA_SHOP_BOXITEM());
        check.Names(CELL(m_ticektIndex), _DATA_ITEM());
        if (row.m_UniqueIndex == 201) check.OneOf(CELL(m_ticektIndex), {21});
        check.Picture(CELL(m_icon));
        check.Text(CELL(m_name));
    });
    RequireRows(problems, _DATA_SHOP_SUMMON(), {1});
    EachRow(problems, _DATA_SHOP_SUMMON(), [](const auto& row, const RowCheck& check) {
        check.NamesDraw(CELL(m_item_list_id), _DATA_SHOP_BOXITEM());
        check.NamesGroup(CELL(m_MileageGroup), _DATA_SHOP_MILEAGE());
        check.Within(CELL(m_reward_count), 1, kSummonSlots);
    });
    RequireRows(problems, _DATA_SHOP_BOXITEM(), {kTutorialDraw});
    EachRow(problems, _DATA_SHOP_BOXITEM(), [](const auto& row, const RowCheck& check) {
        check.Names(CELL(m_ItemId), _DATA_ITEM());
        check.Positive(CELL(m_ItemCount));
        // The rules below are for the tutorial's row alone; a rule for all rows must go above this
        // line.
        if (row.m_UniqueIndex != kTutorialDraw) return;
        check.OneOf(CELL(m_ItemId), {10103});
        // With a second row in the group, a draw from it could give something other than the item
        // required above.
        check.That(CELL(m_GroupIndex), _DATA_SHOP_BOXITEM().Group(row.m_GroupIndex).size() == 1,
                   "the tutorial's row needs a group of its own");
    });
    EachRow(problems, _DATA_SHOP_MILEAGE(), [](const auto& row, const RowCheck& check) {
        check.Grant(CELL(m_RewardItemIndex));
        check.Positive(CELL(m_RewardItemCount));
    });
}

void CheckDailyList(Problems& problems) {
    RequireRows(problems, _DATA_SHOP_COMMOON(), {3});
    WholeTable(problems, _DATA_SHOP_MILEAGE())
        .That(!_DATA_SHOP_MILEAGE().Group(kDailyMileage).empty(), "the daily list needs the group 1001");

    // The level up to which the rows so far leave no gap. A row may start at or below it: after a
    // row that ends at 10, the next may start at 10 but not at 11. The first row must start at 0
    // or lower, and rows must stand in rising order.
    int covered = 0;
    EachRow(problems, _DATA_SHOP_ITEM(), [&](const auto& row, const RowCheck& check) {
        check.That(CELL(m_min_account_level), row.m_min_account_level <= covered, "that leaves a level without goods");
        // Raised only after the test above, or a row would count as covering its own start. The
        // max keeps a short range inside an earlier one from lowering it.
        covered = std::max(covered, row.m_max_account_level);
        // One and the same row must meet all three conditions. A gold row of weight 0 beside a
        // weighted row with another price type does not count.
        const auto sells = [&](const Data_Shop_Item_GroupRow& goods) {
            return goods.m_GroupIndex == row.m_item_group_id && goods.m_PriceType == kForGold && goods.m_Chance > 0;
        };
        check.That(CELL(m_item_group_id), std::ranges::any_of(_DATA_SHOP_ITEM_GROUP(), sells),
                   "Data_Shop_Item_Group has nothing for gold in that group");
    });
    // The comparison is strict, as a row's upper level is not itself covered: if Count() gives 50,
    // some row must reach 51.
    WholeTable(problems, _DATA_SHOP_ITEM()).That(covered > _DATA_ACCOUNTEXP().Count(), "cover every account level");

    EachRow(problems, _DATA_SHOP_ITEM_GROUP(), [](const auto& row, const RowCheck& check) {
        check.Grant(CELL(m_ItemId));
        check.Positive(CELL(m_ItemCount));
        check.OneOf(CELL(m_PriceType), {kForGold, kFreeSlot});
        if (row.m_PriceType == kFreeSlot) check.OneOf(CELL(m_Price), {0});
    });
}

void CheckProducts(Problems& problems) {
    RequireRows(problems, _DATA_SHOP_RUBY(),
                {"TXT_SHOP_PACKAGE_1", "TXT_SHOP_PACKAGE_2", "TXT_SHOP_PACKAGE_3", "TXT_SHOP_SPECIAL_PACKAGE",
                 "TXT_BATTLE_PASS"});
    // The ids seen so far. Inserting one that is already there yields false, so the first row with
    // an id passes and each later one is reported. Empty ids are compared like any other.
    std::set<std::string> storeIds;
    bool pastThePacks = false;
    EachRow(problems, _DATA_SHOP_RUBY(), [&](const auto& row, const RowCheck& check) {
        check.Text(CELL(m_name));
        check.Text(CELL(m_localizedPriceString));
        check.Picture(CELL(m_icon));
        check.Within(CELL(m_type), kRubyPack, kCostume);
        check.That(CELL(m_store_id_android), storeIds.insert(row.m_store_id_android).second, "an earlier row has it");
        // Once a row of another type has passed, the flag stays set: of the types 1, 1, 2, 1 the
        // fourth row is reported.
        check.That(row.m_type != kRubyPack || !pastThePacks, "the ruby packs must come first");
        pastThePacks |= row.m_type != kRubyPack;
        if (row.m_type == kPackage || row.m_type == kCostume) check.NamesGroup(CELL(m_reward), _DATA_REWARD());
        for (const auto& cell : {CELL(m_sale_start_date), CELL(m_sale_done_date)}) {
            if (!cell.IsNone()) check.Date(cell);
        }
    });

    EachRow(problems, _DATA_SHOP_PACKAGE(), [](const auto& row, const RowCheck& check) {
        check.Names(CELL(m_shopKey), _DATA_SHOP_RUBY());
        check.That(CELL(m_name), row.m_name == row.m_shopKey, "it must equal m_shopKey, or no purchase is recorded");
        check.Text(CELL(m_price));
        check.OneOf(CELL(m_type), {1, 2});
        // This sets only the upper limit, and an empty group passes it. The NamesGroup below
        // reports the empty one, so together they ask for 1 to 4 rewards.
        check.That(CELL(m_reward), _DATA_REWARD().Group(row.m_reward).size() <= kPackageCells,
                   "the card has no room for so many rewards");
        check.NamesGroup(CELL(m_reward), _DATA_REWARD());
    });
    const auto packages = [](int type) {
        return std::ranges::count(_DATA_SHOP_PACKAGE(), type, &Data_Shop_PackageRow::m_type);
    };
    // These counts belong to no single row, so they are reported at the table's header.
    WholeTable(problems, _DATA_SHOP_PACKAGE())
        .That(packages(1) <= 2 && packages(2) >= 1,
              "the section shows up to 2 starter packages, and needs a weekly one");

    RequireRows(problems, _DATA_BATTLEPASS(), {1});
    EachRow(problems, _DATA_BATTLEPASS(),
            [](const auto& row, const RowCheck& check) { check.Names(CELL(m_shopKey), _DATA_SHOP_RUBY()); });
}

} // namespace

CONTENT_CHECK(ShopTables) {
    CheckBoxes(problems);
    CheckDailyList(problems);
    CheckProducts(problems);

    RequireRows(problems, _DATA_SHOP_ENERGY(), {1, 2});
    RequireRows(problems, _DATA_SHOP_REVIVE(), {1});
    RequireRows(problems, _DATA_SHOP_ABILITY(), {1});
    // The third row must have key 3, so a removed or moved row is reported here as well as a wrong
    // number.
    RequireCounting(problems, _DATA_SHOP_GOLD());
    RequireCounting(problems, _DATA_SHOP_DRON_TICKET());
    const auto hasName = [](const auto& row, const RowCheck& check) { check.Text(CELL(m_name)); };
    EachRow(problems, _DATA_SHOP_GOLD(), hasName);
    EachRow(problems, _DATA_SHOP_DRON_TICKET(), hasName);
}

} // namespace check

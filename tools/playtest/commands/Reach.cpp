// unreached: the quest triggers, sounds and analytics events that play has not set off since the playtest began.

#include <regex>

#include "account/quests/QuestTrigger.h"
#include "data/TableManager.h"
#include "playtest/Command.h"

namespace playtest {
namespace {

using game::eQUEST_TRIGGER;
using game::Reached::Kind;

// Reports what play has not yet set off, by subtracting what the driver has recorded from what the
// game is expected to set off. Triggers and events are expected from the fixed lists here, sounds
// from the game's sound table. The driver's records are sets of strings, so each kind is first
// brought to the same spelling: triggers as the decimal text of their enum value, events with
// their numbers masked. Event names that are recorded but not listed are reported too.
struct Trigger {
    // Its number is the key looked up in the driver's record; the name beside it is only what the
    // answer shows.
    eQUEST_TRIGGER trigger;
    const char* name;
};

// The game fires every trigger but char_levelUp, accountLv and talentLv: a quest of those can never be done.
constexpr Trigger kTriggers[] = {
    {eQUEST_TRIGGER::equip_levelUp, "equip_levelUp"}, {eQUEST_TRIGGER::stage_play, "stage_play"},
    {eQUEST_TRIGGER::box_Open, "box_Open"},           {eQUEST_TRIGGER::item_buy, "item_buy"},
    {eQUEST_TRIGGER::cash_use, "cash_use"},           {eQUEST_TRIGGER::energy_get, "energy_get"},
    {eQUEST_TRIGGER::ads_count, "ads_count"},         {eQUEST_TRIGGER::login, "login"},
    {eQUEST_TRIGGER::talentMax, "talentMax"},         {eQUEST_TRIGGER::stage_clear, "stage_clear"},
    {eQUEST_TRIGGER::equip_compose, "equip_compose"}, {eQUEST_TRIGGER::character_enhance, "character_enhance"}};

// Every event and parameter that the game sends, with each run of digits written "#".
constexpr std::string_view kEvents[] = {"ads/ads_ability_additional",
                                        "ads/ads_ability_reset",
                                        "ads/ads_dron",
                                        "ads/ads_enery",
                                        "ads/ads_revive",
                                        "ads/ads_shop_box",
                                        "ads/ads_shop_gold",
                                        "ads/ads_shop_reset",
                                        "ads/ads_supplies_additional",
                                        "beta_minute/event_count_#",
                                        "buy_Energy_count/data",
                                        "buy_item/buy_Item_info",
                                        "chapterInfo/info",
                                        "clear_ch_#_#/hour_since_install",
                                        "clear_ch_#_#/hour_since_install_total",
                                        "clear_ch_#_#/try_count",
                                        "clear_ch_#_#/try_count_total",
                                        "day_gacha/day_gacha_count",
                                        "day_gacha/day_gacha_productIndex",
                                        "enchant/enchant_info",
                                        "evt_chris_#\u200B/evt_end",
                                        "evt_chris_#\u200B/reward_click",
                                        "evt_thxgv_#\u200B/evt_end",
                                        "evt_thxgv_#\u200B/reward_click",
                                        "item/item_equip",
                                        "item/item_get",
                                        "reset_ab/count",
                                        "shop_dron\u200B/buyitem",
                                        "talent/talent_upgrade",
                                        "tutorial/tutorial_lobby_#",
                                        "use_cash/use_cash_box",
                                        "use_cash/use_cash_coin",
                                        "use_cash/use_cash_coin_#",
                                        "use_cash/use_cash_continue",
                                        "use_coin/use_coin_enchant",
                                        "use_coin/use_coin_shop",
                                        "use_ticket/use_ticket_box"};

// Each run of digits becomes a single mark, however long it is: "clear_ch_3_12/try_count" gives
// "clear_ch_#_#/try_count". Other characters stay, including the zero-width spaces in some listed
// names, so those must match exactly.
std::string WithoutNumbers(const std::string& name) {
    // Static, so that the pattern is compiled once and not for every event.
    static const std::regex kDigits("[0-9]+");
    return std::regex_replace(name, kDigits, "#");
}

} // namespace

COMMAND("unreached") {
    // The three lists are made up front, so one with nothing left to report is still in the
    // answer, as an empty array. "unlisted" is created by its first entry and is otherwise absent.
    Answer answer{{"triggers", Answer::array()}, {"sounds", Answer::array()}, {"events", Answer::array()}};

    const auto& triggers = driver.Reached(Kind::QuestTrigger);
    // Goes through the list and not the enum, so a trigger that is not listed is never reported,
    // whether it was reached or not.
    for (const Trigger& trigger : kTriggers)
        if (!triggers.contains(std::to_string(static_cast<int>(trigger.trigger))))
            answer["triggers"].push_back(trigger.name);

    const auto& sounds = driver.Reached(Kind::Sound);
    // The rows come from the table itself, so a sound added there is covered without a change
    // here.
    for (const game::Data_SoundRow& row : game::TableManager::_DATA_SOUND())
        if (!sounds.contains(row.m_UniqueIndex)) answer["sounds"].push_back(row.m_UniqueIndex);

    // Masking makes many recorded names equal, and the set keeps one of each, so an unlisted event
    // is reported once whatever its numbers were. The transparent std::less<> lets contains take
    // the string_view entries of kEvents without building a string for each.
    std::set<std::string, std::less<>> events;
    for (const std::string& event : driver.Reached(Kind::Analytics)) events.insert(WithoutNumbers(event));
    for (const std::string_view event : kEvents)
        if (!events.contains(event)) answer["events"].push_back(event);
    // A name that the list lacks is an event added since; it belongs in the list.
    for (const std::string& event : events)
        if (std::ranges::find(kEvents, event) == std::end(kEvents)) answer["unlisted"].push_back(event);
    return answer;
}

} // namespace playtest

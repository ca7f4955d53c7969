#include "online/SyncedRecords.h"

#include "account/Account.h"
#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "account/Energy.h"
#include "account/PointOfChurn.h"
#include "account/Selection.h"
#include "account/ShopRecords.h"
#include "account/Talent.h"
#include "account/TutorialRecord.h"
#include "account/events/CDBDron.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/events/EventDungeon.h"
#include "account/missions/CDBMission.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "account/quests/CDBQuest.h"
#include "account/quests/QuestManager.h"
#include "app/NetworkBase.h"
#include "data/TableManager.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"
#include "online/Bounds.h"
#include "online/PushGifts.h"

namespace game {
namespace {

using namespace GameManager;
using enum SYNC_TYPE;
using enum Kept;
using enum Form;

template <class T>
std::string JsonText(const T& value) {
    return ToJsonValue(value).Dump();
}

/// The record as its own save would write it.
template <class Record>
std::optional<std::string> AsRecord(std::string_view text) {
    const auto json = Json::Parse(text);
    if (!json || !json->Get<Json::Members>()) return std::nullopt;
    Record record{};
    ReadJsonValue(*json, record);
    KeepInBounds(record);
    return ToJson(record);
}

/// The energy record's own form of a date.
std::optional<std::string> AsDate(std::string_view text) {
    return Date::Parse(text).value_or(Date()).ToString();
}

template <class T>
SyncedEntry RecordEntry(std::string_view name, std::string_view key, Kept kept) {
    return {.name = name, .key = key, .kept = kept, .form = Form::Record, .normalise = &AsRecord<T>};
}

SyncedEntry IntEntry(std::string_view name, std::string_view key, Kept kept, Json (*read)() = nullptr) {
    return {.name = name, .key = key, .kept = kept, .form = Int, .read = read};
}

SyncedEntry OwnEntry(std::string_view name, std::string_view key, Json (*read)()) {
    return {.name = name, .key = key, .read = read};
}

Json ItemList() {
    return JsonText(CheckedPrefs::GetString(CDBItem::TOTAL_LIST_KEY));
}

Json Items() {
    std::vector<NItemData> items;
    for (const int index : ParseInts(CheckedPrefs::GetString(CDBItem::TOTAL_LIST_KEY), ',')) {
        if (const auto item = CDBItem::Uploaded(index)) items.push_back(*item);
    }
    return JsonText(items);
}

Json Talents() {
    std::vector<int> levels;
    for (int talent = 1; talent <= TALENT::kCount; ++talent) levels.push_back(TALENT::GetLevel(talent));
    return JsonText(levels);
}

Json Quests() {
    std::vector<CDBQuest::JSONClass> quests;
    for (const auto& row : TableManager::_DATA_QUEST()) {
        CDBQuest quest(row.m_UniqueIndex);
        quest.Load();
        quests.push_back(quest.data);
    }
    return JsonText(quests);
}

Json Describe(const CDBMail& mail) {
    return Json::Object({{"title", mail.Title()},
                         {"body", mail.Body()},
                         {"expireTime", mail.ExpireTime().ToString()},
                         {"listItem", ToJsonValue(mail.ListItem())},
                         {"listItemCount", ToJsonValue(mail.ListItemCount())},
                         {"uniqueIndex", mail.UniqueIndex()},
                         {"randomResultUniqueIndex", mail.RandomResultUniqueIndex()}});
}

Json Mails() {
    Json::Array mails;
    for (const int index : ParseInts(CheckedPrefs::GetString(CDBMail::TOTAL_LIST_KEY), ',')) {
        CDBMail mail(index);
        mail.Load();
        mails.push_back(Describe(mail));
    }
    return Json(std::move(mails)).Dump();
}

/// The gifts that this mailbox holds or held and the backend has not dropped, so that a device that takes the mailbox
/// makes no second mail of them; "null" where none is stored.
Json HeldGifts() {
    std::string stored = Store::GetString(PushGifts::KEY);
    return Json::Parse(stored) ? std::move(stored) : "null";
}

Json Events() {
    std::vector<CDBEvent::JSONClass> events;
    for (const auto& row : TableManager::_DATA_EVENT()) {
        const std::string stored = CheckedPrefs::GetString(fmt::format("{}{}", CDBEvent::KEY, row.m_UniqueIndex));
        if (auto event = FromJson<CDBEvent::JSONClass>(stored)) events.push_back(std::move(*event));
    }
    return JsonText(events);
}

std::vector<SyncedKind> Declare() {
    std::vector<SyncedKind> kinds;
    const auto add = [&](SyncedKind kind) { kinds.push_back(std::move(kind)); };
    add({ACCOUNT,
         "ApplyAccountInfo",
         {{.name = "lv", .key = "ACCOUNT_Lv", .form = Int, .read = [] { return Json(ACCOUNT::Lv()); }, .least = 1},
          IntEntry("exp", "ACCOUNT_Exp", Plain, [] { return Json(ACCOUNT::Exp()); }),
          IntEntry("coin", "ACCOUNT_Coin", Plain, [] { return Json(ACCOUNT::Coin()); }),
          IntEntry("cash", "ACCOUNT_Cash", Plain, [] { return Json(ACCOUNT::Cash()); }),
          IntEntry("premiumCash", "ACCOUNT_PremiumCash", Plain, [] { return Json(ACCOUNT::PremiumCash()); }),
          {.name = "openStory",
           .key = "ACCOUNT_OpenStory",
           .form = Text,
           .read = [] { return Json(ACCOUNT::OpenStory()); }},
          {.name = "ads", .key = "ABS", .kept = Checked, .form = Int, .sent = false}}});
    add({ITEM,
         "ApplyItemInfo",
         {OwnEntry("itemKeyList", CDBItem::TOTAL_LIST_KEY, &ItemList), OwnEntry("listItemInfo", "item_", &Items)}});
    add({TALENT,
         "ApplyTalentInfo",
         {IntEntry("talentLevel", "talenLevel", Checked, [] { return Json(TALENT::Lv()); }),
          OwnEntry("listTalent", "lv_t", &Talents)}});
    add({CHAPTER,
         "ApplyChapterInfo",
         {RecordEntry<CHAPTER::JSONList>("chatperData", CHAPTER::CHAP_SAVE_NAME, Checked),
          IntEntry("chapterNormal", Selection::STAGE_CLEAR_NORMAL, Plain),
          IntEntry("chapterHard", Selection::STAGE_CLEAR_HARD, Plain)}});
    // Each stage group's stars go up on their own, from the mission manager and the queue's `MISSION`; the backend
    // keeps them as "missionData_" and the group.
    add({MISSION,
         "ApplyMissionInfo2",
         {OwnEntry("missionKey", "", nullptr), OwnEntry("missionData", CDBMission::KEY, nullptr)}});
    add({QUEST, "ApplyQuestInfo", {OwnEntry("questData", CDBQuest::KEY, &Quests)}});
    add({QUEST_DAY, "ApplyQuestDay", {IntEntry("questDay", QuestManager::KEY_DAY, Plain)}});
    add({BOX, "ApplyBox", {RecordEntry<CDBQuest::JSONBoxList>("boxData", CDBQuest::KEY_BOX, Plain)}});
    add({SHOP_ITEM,
         "ApplyShopItem",
         {RecordEntry<ShopItemRecord>("shopItemData", ShopItemRecord::KEY, Plain),
          IntEntry("shopItemResetDay", ShopItemRecord::KEY_RESET_DAY, Plain),
          {.name = "shopItemResetDate", .key = ShopItemRecord::KEY_RESET_DATE, .form = Text}}});
    add({SHOP_MILEAGE_SUMMON,
         "ApplyShopMileage_Summon",
         {RecordEntry<ShopSummonMileageRecord>("shopSummonMileageData", ShopSummonMileageRecord::KEY, Plain)}});
    add({SHOP_MILEAGE_ITEM,
         "ApplyShopMileage_Item",
         {RecordEntry<ShopItemMileageRecord>("shopItemMileageData", ShopItemMileageRecord::KEY, Plain)}});
    add({MAIL,
         "ApplyMail",
         {OwnEntry("mailKey", CDBMail::TOTAL_LIST_KEY,
                   [] { return Json(CheckedPrefs::GetString(CDBMail::TOTAL_LIST_KEY)); }),
          OwnEntry("mailData", "mail_data_", &Mails), OwnEntry("pushGiftsHeld", PushGifts::KEY, &HeldGifts)}});
    add({RECEIPT, "", {}});
    add({SPECIAL_PACKAGE,
         "ApplySpecialPackage",
         {RecordEntry<CDBSpecialPackage::JSONClass>("specialPackageData", CDBSpecialPackage::KEY, Checked)}});
    add({PACKAGE, "ApplyPackage", {RecordEntry<ShopPackageRecord>("packageData", ShopPackageRecord::KEY, Plain)}});
    add({PASS, "ApplyPass", {RecordEntry<CDBPass::JSONClass>("passData", CDBPass::KEY, Checked)}});
    // Reading the energy's time may write it, so it goes up only online.
    add({ENERGY,
         "ApplyEnergy",
         {IntEntry("energy", "SYSTEM_ENERGY_COUNT", Checked, [] { return Json(ENERGY::Energy()); }),
          {.name = "energyTime",
           .key = "SYSTEM_ENERGY",
           .kept = Checked,
           .form = Text,
           .normalise = &AsDate,
           .read = [] { return Json(ENERGY::EnergyTime().ToString()); }}},
         [] { return NetworkBase::isConnect(); }});
    add({ATTEND, "ApplyAttend", {RecordEntry<CDBAttendance::JSONClass>("attendData", CDBAttendance::KEY, Checked)}});
    add({DRON, "ApplyDron", {RecordEntry<CDBDron::JSONClass>("dronData", CDBDron::KEY, Checked)}});
    add({EVENT, "ApplyEvent", {OwnEntry("eventData", CDBEvent::KEY, &Events)}});
    add({CHAR_ENHANCE,
         "ApplyCharEnhance",
         {RecordEntry<CDBCharEnhance::JSONClass>("charEnhanceData", CDBCharEnhance::KEY, Checked)}});
    // Nothing goes up while the hunts are locked.
    add({WANTED,
         "ApplyWanted",
         {OwnEntry("wantedData", CDBWanted::KEY, [] { return Json(JsonText(CDBWanted::GetServerData())); }),
          IntEntry("wantedDay", CDBWanted::KEY_DAY, Plain, [] { return Json(CDBWanted::ResetDay()); })},
         [] { return !CDBWanted::isLock(); }});
    add({TUTORIAL,
         "ApplyTutorial",
         {RecordEntry<TutorialRecord>("tutorialLobby", TutorialRecord::KEY_LOBBY, Plain),
          RecordEntry<TutorialRecord>("tutorialBattle", TutorialRecord::KEY_BATTLE, Plain)}});
    // Only the backend keeps these between two starts.
    add({POINT_OF_CHURN,
         "ApplyPointOfChurnData",
         {OwnEntry("pointOfChurn", "", [] { return Json(ToJson(*GetPointOfChurn())); })},
         [] { return GetPointOfChurn() != nullptr; }});
    add({EVENT_DUNGEON, "ApplyEventDungeon", {OwnEntry("eventDungeonData", "", [] {
             return Json(JsonText(EventDungeonInfo()));
         })}});
    return kinds;
}

} // namespace

const SyncedEntry& SyncedKind::Entry(std::string_view keyOrName) const {
    const auto named = [&](const SyncedEntry& entry) {
        return entry.key.empty() ? entry.name == keyOrName : entry.key == keyOrName;
    };
    const auto entry = std::ranges::find_if(entries, named);
    if (entry == entries.end()) throw std::logic_error(fmt::format("No synced entry {}.", keyOrName));
    return *entry;
}

const std::vector<SyncedKind>& SyncedKinds() {
    static const std::vector<SyncedKind> kinds = Declare();
    return kinds;
}

const SyncedKind& Synced(SYNC_TYPE type) {
    const auto& kinds = SyncedKinds();
    const auto kind = std::ranges::find(kinds, type, &SyncedKind::type);
    if (kind == kinds.end()) throw std::logic_error(fmt::format("No synced kind {}.", static_cast<int>(type)));
    return *kind;
}

} // namespace game

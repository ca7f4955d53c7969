/*
 * Declares what the backend keeps a copy of: for each kind, the store keys that hold it, how each
 * value is read for an upload and the form it goes up in. `SyncedKinds` builds the table from the
 * `Declare` specialisations at its first call and holds each kind to the fields of its upload
 * function, throwing on a mismatch. `Synced` leads from a kind to its declaration, and
 * `SyncedKeyOf` from a written key back to the kind that has to go up. Beside the table stands the
 * list of keys that stay on the device, each with its reason, to which other code adds through
 * `NameDeviceOnly`.
 */
#include "online/SyncedRecords.h"

#include "account/Account.h"
#include "account/CDBBattle.h"
#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "account/DailyLimits.h"
#include "account/Energy.h"
#include "account/GameManager.h"
#include "account/LogItem.h"
#include "account/PointOfChurn.h"
#include "account/Record.h"
#include "account/Selection.h"
#include "account/ShopRecords.h"
#include "account/Talent.h"
#include "account/TutorialRecord.h"
#include "account/events/CDBDron.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/events/EventDungeon.h"
#include "account/missions/CDBMission.h"
#include "account/missions/CDBMissionBattleData.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBMonthPass.h"
#include "account/passes/CDBPass.h"
#include "account/passes/CDBSpecialPackage.h"
#include "account/quests/CDBQuest.h"
#include "account/quests/QuestManager.h"
#include "app/Consent.h"
#include "app/FrameRate.h"
#include "app/GameSetting.h"
#include "app/NetworkBase.h"
#include "app/audio/TamAudio.h"
#include "data/TableManager.h"
#include "data/text/KroString.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"
#include "online/Bounds.h"
#include "online/PushGifts.h"
#include "services/backend/Wire.h"

namespace game {
namespace {

using namespace GameManager;
using enum SYNC_TYPE;
using enum Kept;
using enum Form;
namespace wire = services::wire;

// The field that carries this gets a string with JSON in it, not a nested object.
template <class T>
std::string JsonText(const T& value) {
    return ToJsonValue(value).Dump();
}

/// The record as its own save would write it.
template <class Record>
std::optional<std::string> AsRecord(std::string_view text) {
    const auto json = Json::Parse(text);
    // JSON that is no object is refused too. That covers the "null" which an upload sends for a
    // record that is not stored: it parses, but has no members, and must not turn into a record of
    // defaults.
    if (!json || !json->Get<Json::Members>()) return std::nullopt;
    Record record{};
    ReadJsonValue(*json, record);
    // The bounds are applied between reading and writing, so the text returned is that of the
    // bounded record, not the one that came in.
    KeepInBounds(record);
    return ToJson(record);
}

/// The energy record's own form of a date.
std::optional<std::string> AsDate(std::string_view text) {
    // Text that is no date gives the default date, so unlike `AsRecord` this never returns an
    // empty optional.
    return Date::Parse(text).value_or(Date()).ToString();
}

// `T` has to be the type that the key's owner saves, since `AsRecord` reads the text into it and
// writes it out again. There is no `read`: the upload sends the stored text, or "null" if it does
// not parse.
template <class T>
SyncedEntry RecordEntry(wire::Field field, std::string_view key, Kept kept) {
    return {.field = field, .key = key, .kept = kept, .form = Form::Record, .normalise = &AsRecord<T>};
}

// Without a `read`, the upload takes the number from the store that `kept` names, so `kept` has to
// match the way the owner writes the key. With one, the upload asks that function instead and does
// not look at `kept`.
SyncedEntry IntEntry(wire::Field field, std::string_view key, Kept kept, Json (*read)() = nullptr) {
    return {.field = field, .key = key, .kept = kept, .form = Int, .read = read};
}

// Names no `kept` and no `form`: where a `read` is given, it alone decides what goes up.
SyncedEntry OwnEntry(wire::Field field, std::string_view key, Json (*read)()) {
    return {.field = field, .key = key, .read = read};
}

/// Records stored under the prefix and a number each.
SyncedEntry NumberedEntry(wire::Field field, std::string_view prefix, Json (*read)(),
                          std::vector<std::string_view> more = {}) {
    // `more` holds further prefixes whose numbered records belong to the same field. `SyncedKeyOf`
    // tries them after `prefix`, so a write under any of them asks for this kind's upload.
    return {.field = field, .key = prefix, .numbered = true, .moreNumbered = std::move(more), .read = read};
}

// The list is already text, and becomes a JSON string once more: a stored 3,7 goes up as "3,7"
// with the quotes as part of the value. The mail's list goes up without them.
Json ItemList() {
    return JsonText(CheckedPrefs::GetString(CDBItem::TOTAL_LIST_KEY));
}

Json Items() {
    std::vector<NItemData> items;
    for (const int index : ParseInts(CheckedPrefs::GetString(CDBItem::TOTAL_LIST_KEY), ',')) {
        // An index for which `Uploaded` gives nothing is passed over, so the list that goes up
        // beside this may name more items than are described here.
        if (const auto item = CDBItem::Uploaded(index)) items.push_back(*item);
    }
    return JsonText(items);
}

Json Talents() {
    std::vector<int> levels;
    // Talents count from 1 and the array from 0, so talent 1 stands at place 0. Every talent has
    // its place, whatever its level, because the place is all that tells which talent a level
    // belongs to.
    for (int talent = 1; talent <= TALENT::kCount; ++talent) levels.push_back(TALENT::GetLevel(talent));
    return JsonText(levels);
}

// Goes by the quest table, not by the stored keys: each row sends an entry, and a record whose row
// is gone from the table is not sent.
Json Quests() {
    std::vector<CDBQuest::JSONClass> quests;
    for (const auto& row : TableManager::_DATA_QUEST()) {
        CDBQuest quest(row.m_UniqueIndex);
        // Loaded into an object of its own, so that the upload carries what is stored and does not
        // depend on the quests in memory.
        quest.Load();
        quests.push_back(quest.data);
    }
    return JsonText(quests);
}

/// A mail as its record, with the texts as they are shown and its unique index, which is how the backend knows it.
Json Describe(const CDBMail& mail) {
    return ToJsonValue(CDBMail::JSONClass{.title = mail.Title(),
                                          .body = mail.Body(),
                                          .expireTime = mail.ExpireTime().ToString(),
                                          .listItem = mail.ListItem(),
                                          .listItemCount = mail.ListItemCount(),
                                          .uniqueIndex = mail.UniqueIndex()});
}

// Each index of the stored list gives one mail; none is passed over, unlike in `Items`. The mails
// are loaded afresh, in the order of the list.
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
    // The parse only tests the text. What goes up is the stored string itself, not a rewritten
    // one.
    return Json::Parse(stored) ? std::move(stored) : "null";
}

// Goes by the event table, but leaves out a row whose record is missing or does not parse, where
// `Quests` sends an entry for every row.
Json Events() {
    std::vector<CDBEvent::JSONClass> events;
    for (const auto& row : TableManager::_DATA_EVENT()) {
        // The key is the prefix with the row's index right after it, so a row 12 is read from
        // `CDBEvent::KEY` followed by 12. `SyncedKeyOf` takes such a key apart in the same way.
        const std::string stored = CheckedPrefs::GetString(fmt::format("{}{}", CDBEvent::KEY, row.m_UniqueIndex));
        if (auto event = FromJson<CDBEvent::JSONClass>(stored)) events.push_back(std::move(*event));
    }
    return JsonText(events);
}

/// Each kind's declaration. A kind of `SYNCED_KINDS` without one does not build.
template <SYNC_TYPE>
SyncedKind Declare() = delete;

template <>
SyncedKind Declare<ACCOUNT>() {
    using W = wire::ApplyAccountInfo;
    // The values that go up are read through the getters of `ACCOUNT`. `ads` has `sent` off:
    // uploads leave it out and the check against the function does not count it, but it remains an
    // entry, so its key is known as one of this kind.
    return {
        W::kName,
        {{.field = W::lv, .key = ACCOUNT::KEY_LV, .form = Int, .read = [] { return Json(ACCOUNT::Lv()); }, .least = 1},
         IntEntry(W::exp, ACCOUNT::KEY_EXP, Plain, [] { return Json(ACCOUNT::Exp()); }),
         IntEntry(W::coin, ACCOUNT::KEY_COIN, Plain, [] { return Json(ACCOUNT::Coin()); }),
         IntEntry(W::cash, ACCOUNT::KEY_CASH, Plain, [] { return Json(ACCOUNT::Cash()); }),
         IntEntry(W::premiumCash, ACCOUNT::KEY_PREMIUM_CASH, Plain, [] { return Json(ACCOUNT::PremiumCash()); }),
         {.field = W::openStory,
          .key = ACCOUNT::KEY_OPEN_STORY,
          .form = Text,
          .read = [] { return Json(ACCOUNT::OpenStory()); }},
         {.field = wire::SetByOperators::ads, .key = ACCOUNT::KEY_ADS, .kept = Checked, .form = Int, .sent = false}}};
}

template <>
SyncedKind Declare<ITEM>() {
    using W = wire::ApplyItemInfo;
    // The list and the records are stored under separate keys but describe one inventory. A write
    // to either asks for the whole kind, so a change to a single item sends the list and all items
    // again.
    return {W::kName,
            {OwnEntry(W::itemKeyList, CDBItem::TOTAL_LIST_KEY, &ItemList),
             NumberedEntry(W::listItemInfo, CDBItem::RECORD_KEY_PREFIX, &Items)}};
}

template <>
SyncedKind Declare<TALENT>() {
    using W = wire::ApplyTalentInfo;
    // The sum and the single levels go up in one call, whichever of their keys was written.
    return {W::kName,
            {IntEntry(W::talentLevel, TALENT::KEY_TOTAL, Checked, [] { return Json(TALENT::Lv()); }),
             NumberedEntry(W::listTalent, TALENT::KEY_LEVEL_PREFIX, &Talents)}};
}

// The announcement of a chapter opened goes up, as it comes with a gift, and beside it the mark of that gift mailed,
// which only rises, so that no device of the player mails it again.
template <>
SyncedKind Declare<CHAPTER>() {
    using W = wire::ApplyChapterInfo;
    // No entry here has a `read`, so each goes up straight from the store that its `kept` names.
    // The clear marks are `Plain` and the others `Checked`; an entry with the wrong one would be
    // looked up in the wrong place.
    return {
        W::kName,
        {RecordEntry<CHAPTER::JSONList>(W::chatperData, CHAPTER::CHAP_SAVE_NAME, Checked),
         IntEntry(W::chapterNormal, Selection::STAGE_CLEAR_NORMAL, Plain),
         IntEntry(W::chapterHard, Selection::STAGE_CLEAR_HARD, Plain),
         IntEntry(W::newChapter, CHAPTER::KEY_NEW_CHAPTER, Checked),
         {.field = W::newChapterGift, .key = CHAPTER::KEY_GIFT_MAILED, .kept = Checked, .form = Int, .rises = true}}};
}

// Each stage group's stars go up on their own, from the mission manager and the queue's `MISSION`; the backend
// keeps each as the entry of its group.
template <>
SyncedKind Declare<MISSION>() {
    using W = wire::ApplyMissionInfo2;
    // `Request::Upload` returns before it reads these, which is why neither has a `read`;
    // `Request::ApplyMissionInfo` fills both fields. They are declared for the check against the
    // function, and so that a write under `CDBMission::KEY` leads to its stage group. The first
    // has no key, so no write matches it and `SyncedKind::Entry` finds it by its field's name.
    return {W::kName, {OwnEntry(W::missionKey, "", nullptr), NumberedEntry(W::missionData, CDBMission::KEY, nullptr)}};
}

template <>
SyncedKind Declare<QUEST>() {
    using W = wire::ApplyQuestInfo;
    // One field carries all quests, so a write to a single quest's record sends every one of them.
    return {W::kName, {NumberedEntry(W::questData, CDBQuest::KEY, &Quests)}};
}

template <>
SyncedKind Declare<QUEST_DAY>() {
    using W = wire::ApplyQuestDay;
    return {W::kName,
            {IntEntry(W::questDay, QuestManager::KEY_DAY, Plain),
             {.field = W::questDate, .key = QuestManager::KEY_DATE, .form = Text}}};
}

template <>
SyncedKind Declare<BOX>() {
    using W = wire::ApplyBox;
    return {W::kName, {RecordEntry<CDBQuest::JSONBoxList>(W::boxData, CDBQuest::KEY_BOX, Plain)}};
}

template <>
SyncedKind Declare<SHOP_ITEM>() {
    using W = wire::ApplyShopItem;
    // The ads field covers two sets of numbered keys, the gold cards' and the ticket cards'. The
    // second prefix is passed as `more`: without it, a write to a ticket card would match no entry
    // here, and would ask for no upload.
    return {W::kName,
            {RecordEntry<ShopItemRecord>(W::shopItemData, ShopItemRecord::KEY, Plain),
             IntEntry(W::shopItemResetDay, ShopItemRecord::KEY_RESET_DAY, Plain),
             {.field = W::shopItemResetDate, .key = ShopItemRecord::KEY_RESET_DATE, .form = Text},
             NumberedEntry(W::shopAdsData, DailyLimits::KEY_GOLD_CARD,
                           [] { return Json(JsonText(DailyLimits::StoredCards())); }, {DailyLimits::KEY_TICKET_CARD}),
             RecordEntry<DailyLimits::FreeBoxRecord>(W::shopFreeBoxData, DailyLimits::FreeBoxRecord::KEY, Plain)}};
}

template <>
SyncedKind Declare<SHOP_MILEAGE_SUMMON>() {
    using W = wire::ApplyShopMileage_Summon;
    return {W::kName,
            {RecordEntry<ShopSummonMileageRecord>(W::shopSummonMileageData, ShopSummonMileageRecord::KEY, Plain)}};
}

template <>
SyncedKind Declare<SHOP_MILEAGE_ITEM>() {
    using W = wire::ApplyShopMileage_Item;
    return {W::kName, {RecordEntry<ShopItemMileageRecord>(W::shopItemMileageData, ShopItemMileageRecord::KEY, Plain)}};
}

template <>
SyncedKind Declare<MAIL>() {
    using W = wire::ApplyMail;
    // The gifts' entry ties `PushGifts::KEY` to this kind, so that holding or releasing a gift
    // asks for an upload of the mailbox as any change to a mail does. The burst of writes that one
    // new mail causes is gathered by `SyncManager` into a single call.
    return {W::kName,
            {OwnEntry(W::mailKey, CDBMail::TOTAL_LIST_KEY,
                      [] { return Json(CheckedPrefs::GetString(CDBMail::TOTAL_LIST_KEY)); }),
             NumberedEntry(W::mailData, CDBMail::RECORD_KEY_PREFIX, &Mails),
             OwnEntry(W::pushGiftsHeld, PushGifts::KEY, &HeldGifts)}};
}

template <>
SyncedKind Declare<SPECIAL_PACKAGE>() {
    using W = wire::ApplySpecialPackage;
    return {W::kName,
            {RecordEntry<CDBSpecialPackage::JSONClass>(W::specialPackageData, CDBSpecialPackage::KEY, Checked)}};
}

template <>
SyncedKind Declare<PACKAGE>() {
    using W = wire::ApplyPackage;
    return {W::kName, {RecordEntry<ShopPackageRecord>(W::packageData, ShopPackageRecord::KEY, Plain)}};
}

template <>
SyncedKind Declare<PASS>() {
    using W = wire::ApplyPass;
    return {W::kName, {RecordEntry<CDBPass::JSONClass>(W::passData, CDBPass::KEY, Checked)}};
}

// Reading the energy's time may write it, so it goes up only online, and before the count, which it can fill.
template <>
SyncedKind Declare<ENERGY>() {
    using W = wire::ApplyEnergy;
    // `Request::Upload` reads the entries from first to last, so their order here is the order of
    // reading. With `energy` above `energyTime`, the count could go up from before the refill and
    // the time from after it.
    return {W::kName,
            {{.field = W::energyTime,
              .key = ENERGY::KEY_TIME,
              .kept = Checked,
              .form = Text,
              .normalise = &AsDate,
              .read =
                  [] {
                      // Called only for what it does to the store; its result is dropped, and the
                      // next line sends the text as it is stored by then.
                      ENERGY::EnergyTime();
                      return Json(ENERGY::StoredEnergyTime());
                  }},
             IntEntry(W::energy, ENERGY::KEY_COUNT, Checked, [] { return Json(ENERGY::Energy()); }),
             {.field = W::energyBuyTime, .key = DailyLimits::KEY_ENERGY_DAY, .kept = Checked, .form = Text},
             IntEntry(W::energyBuyCount, DailyLimits::KEY_ENERGY_BOUGHT, Checked),
             IntEntry(W::energyAdsCount, DailyLimits::KEY_ENERGY_ADS, Checked)},
            [] { return NetworkBase::isConnect(); }};
}

template <>
SyncedKind Declare<ATTEND>() {
    using W = wire::ApplyAttend;
    return {W::kName, {RecordEntry<CDBAttendance::JSONClass>(W::attendData, CDBAttendance::KEY, Checked)}};
}

template <>
SyncedKind Declare<DRON>() {
    using W = wire::ApplyDron;
    return {W::kName, {RecordEntry<CDBDron::JSONClass>(W::dronData, CDBDron::KEY, Checked)}};
}

template <>
SyncedKind Declare<EVENT>() {
    using W = wire::ApplyEvent;
    return {W::kName, {NumberedEntry(W::eventData, CDBEvent::KEY, &Events)}};
}

template <>
SyncedKind Declare<CHAR_ENHANCE>() {
    using W = wire::ApplyCharEnhance;
    return {W::kName, {RecordEntry<CDBCharEnhance::JSONClass>(W::charEnhanceData, CDBCharEnhance::KEY, Checked)}};
}

// Nothing goes up while the hunts are locked.
template <>
SyncedKind Declare<WANTED>() {
    using W = wire::ApplyWanted;
    // The condition at the end is asked before any entry is read, so `GetServerData` is not called
    // for an upload while the hunts are locked.
    return {W::kName,
            {NumberedEntry(W::wantedData, CDBWanted::KEY, [] { return Json(JsonText(CDBWanted::GetServerData())); }),
             IntEntry(W::wantedDay, CDBWanted::KEY_DAY, Plain, [] { return Json(CDBWanted::ResetDay()); }),
             {.field = W::wantedDate, .key = CDBWanted::KEY_DATE, .form = Text}},
            [] { return !CDBWanted::isLock(); }};
}

template <>
SyncedKind Declare<TUTORIAL>() {
    using W = wire::ApplyTutorial;
    // Both keys hold the same type of record, and a write to either sends both.
    return {W::kName,
            {RecordEntry<TutorialRecord>(W::tutorialLobby, TutorialRecord::KEY_LOBBY, Plain),
             RecordEntry<TutorialRecord>(W::tutorialBattle, TutorialRecord::KEY_BATTLE, Plain)}};
}

// Only the backend keeps these between two starts.
template <>
SyncedKind Declare<POINT_OF_CHURN>() {
    using W = wire::ApplyPointOfChurnData;
    // With an empty key no write in the store can lead here, so this goes up only when some code
    // asks for the kind by name. The condition also guards the dereference in `read`: it is asked
    // first, and holds the upload back while there is no record.
    return {W::kName, {OwnEntry(W::pointOfChurn, "", [] { return Json(ToJson(*GetPointOfChurn())); })}, [] {
                return GetPointOfChurn() != nullptr;
            }};
}

template <>
SyncedKind Declare<EVENT_DUNGEON>() {
    using W = wire::ApplyEventDungeon;
    // Has no key either, so a change to it has to ask for the upload itself. There is no
    // condition, and each request is sent.
    return {W::kName, {OwnEntry(W::eventDungeonData, "", [] { return Json(JsonText(EventDungeonInfo())); })}};
}

/// The keys of the folders at or below this one that the device alone keeps. A folder above names its own with
/// `NameDeviceOnly`.
std::vector<DeviceOnlyKey> OwnDeviceOnlyKeys() {
    // Makes a pattern for `MatchesKeyPattern`. A prefix "a_" becomes "a_#", which stands for "a_"
    // and one number; with "#_#" as the end it becomes "a_#_#", for two numbers with an underscore
    // between them.
    const auto numbered = [](std::string_view prefix, std::string_view end = "#") {
        return std::string(prefix) + std::string(end);
    };
    // The patterns name bare keys. `DeviceOnlyReason` cuts the suffixes of `CheckedPrefs` off a
    // key before it compares, so a checked value needs no lines for them.
    std::vector<DeviceOnlyKey> keys = {
        {std::string(Store::kEnginePrefix) + "*", "the engine's own: the uptime clock, the disk's probe"},
        {std::string(KroString::KEY), "the device's language"},
        {std::string(TamAudio::KEY_MUSIC_VOLUME), "the device's sound"},
        {std::string(TamAudio::KEY_EFFECT_VOLUME), "the device's sound"},
        {std::string(GameSetting::kKey), "the device's graphics"},
        {std::string(FrameRate::kKey), "the device's frame rate"},
        {std::string(Consent::KEY), "the consent asked on each device"},
        {std::string(ACCOUNT::KEY_ACCOUNT_ID), "the sign-in: how this device finds its account"},
        {std::string(ACCOUNT::KEY_BACKEND_PLAYER_ID), "the sign-in"},
        {std::string(ACCOUNT::KEY_TYPE), "the sign-in"},
        {std::string(ACCOUNT::KEY_FIRST_LOGIN_SUCCESS), "the sign-in"},
        {std::string(ACCOUNT::KEY_DEVICE_ID), "the sign-in"},
        {std::string(ACCOUNT::KEY_ACCOUNT_NUM), "the older web client's sign-in"},
        {std::string(ACCOUNT::KEY_SERVER_TIME), "the older web client's sign-in"},
        {std::string(ACCOUNT::KEY_FIRST_START), "this device's first start"},
        {std::string(ACCOUNT::KEY_LUCKY_BAG_GOLD),
         "a tally of the gold that lucky bags gave here, which only the log reads; the gold goes up with the account"},
        {std::string(ACCOUNT::KEY_LUCKY_BAG_COUNT),
         "a tally of the lucky bags opened here, shown in the New Year popup; nothing is paid for it"},
        {std::string(ACCOUNT::KEY_LEFT_LUCKY_BAG_COUNT), "the run in progress"},
        {std::string(ACCOUNT::KEY_LAST_BATTLE_COIN),
         "the last run's gold while the lobby counts it in; the gold goes up with the account"},
        {std::string(ACCOUNT::KEY_USING_DRON_TICKET),
         "the drone's tickets spent here; the drone's record, which goes up, is saved home with them"},
        {std::string(CDBItem::TOTAL_LUCKYBAG_LIST_KEY),
         "the tally of what lucky bags gave, shown here; the goods go up with the items"},
        {numbered(CDBItem::LUCKYBAG_KEY_PREFIX), "the tally of what lucky bags gave"},
        {std::string(CDBBattle::SAVE_STR), "the run in progress"},
        {std::string(CDBMissionBattleData::SAVE_STR), "the run in progress"},
        {numbered(Selection::KEY_TRIES_PREFIX, "#_#"), "the runs started here, for the analytics"},
        {std::string(KEY_CHARACTER), "the choice for the next run"},
        {std::string(Selection::KEY_HARD), "the choice for the next run"},
        {std::string(Selection::KEY_CHAPTER), "the choice for the next run"},
        {std::string(Selection::KEY_CHAPTER_HARD), "the choice for the next run"},
        {std::string(Selection::KEY_STAGE), "the choice for the next run"},
        {std::string(Selection::KEY_STAGE_HARD), "the choice for the next run"},
        {std::string(Selection::KEY_STAGE_GROUP), "the choice for the next run"},
        {std::string(Selection::KEY_PREV), "the choice for the next run"},
        {std::string(Selection::KEY_HIGH_NORMAL), "how far runs came here, shown beside the clear marks that go up"},
        {std::string(Selection::KEY_HIGH_HARD), "how far runs came here, shown beside the clear marks that go up"},
        {numbered(RECORD::SAVE_NAME, "_#_#"), "a mission's latest run here, shown beside the stars that go up"},
        {std::string(CDBWanted::KEY_INFO), "a notice shown once here"},
        {numbered(CDBItem::NEW_MARK_KEY_PREFIX), "the marks of what this screen has not shown yet"},
        {numbered(CDBItem::SLOT_KEY_PREFIX),
         "what is worn; the backend knows no slots, and a new device wears what it holds"},
        {std::string(CDBItem::KEY_NEXT_INDEX), "a counter that the list it numbers raises again"},
        {std::string(CDBMail::KEY_NEXT_INDEX), "a counter that the list it numbers raises again"},
        {std::string(CDBDron::KEY_SELECT), "the drone's chapter, chosen again when it flies"},
        {std::string(MonthPassRecord::kKey), "a month pass that nothing sells or opens, so no play stores it"},
    };
    // Each code stands for two keys, its own and that of its count.
    for (const std::string_view code : LogItem::kCodes) {
        keys.push_back({std::string(code), "the currency ledger, for the log"});
        keys.push_back({LogItem::CountKey(code), "the currency ledger, for the log"});
    }
    return keys;
}

// A static within a function is built at the first call. Code in another file can therefore add to
// the list while globals are still being initialised, whatever the order of the files, and finds
// this file's keys already in it.
std::vector<DeviceOnlyKey>& DeviceOnly() {
    static std::vector<DeviceOnlyKey> keys = OwnDeviceOnlyKeys();
    return keys;
}

/// Holds the kind to its function: it sends each of the function's fields once, each entry of a plain form in the form
/// that its field goes up in.
void CheckAgainstItsFunction(const SyncedKind& kind) {
    // The pointer into the function's own declaration is the measure for all that follows; a kind
    // whose name is not among the uploads throws here.
    const wire::Upload* upload = wire::FindUpload(kind.function);
    if (!upload) throw std::logic_error(fmt::format("{} is no upload.", kind.function));
    std::set<std::string_view> sent;
    for (const SyncedEntry& entry : kind.entries) {
        // Skipped before the lookup, so that an entry which stays out of the upload is neither
        // sought among the function's fields nor counted at the end.
        if (!entry.sent) continue;
        const wire::Field* field = upload->Find(entry.field.name);
        // An entry of any other form is spared the comparison of forms, as its `read` makes the
        // value; its name is still checked.
        const bool plain = entry.form == Int || entry.form == Text || entry.form == Record;
        // Whatever is neither `Int` nor `Text` comes out as a record here. For entries that are
        // not plain this means nothing, since `plain` keeps `form` out of the test below.
        const wire::Form form = entry.form == Int    ? wire::Form::Number
                                : entry.form == Text ? wire::Form::Text
                                                     : wire::Form::Record;
        // The insertion does part of the checking: it fails for a field that an earlier entry has
        // already sent, so a duplicate throws just as an unknown name does.
        if (!field || !sent.insert(field->name).second || (plain && form != field->form))
            throw std::logic_error(fmt::format("{} of {} is not its field.", entry.field.name, kind.function));
    }
    // Comparing the counts is enough. Each name in `sent` is a different field of the function, so
    // equal numbers mean that none is missing; six names for a function of seven fields throw
    // here.
    if (sent.size() != upload->fields.size())
        throw std::logic_error(fmt::format("{} does not send every field of its function.", kind.function));
}

template <SYNC_TYPE type>
SyncedKind Declared() {
    SyncedKind kind = Declare<type>();
    // Set from the template argument, so that no declaration has to repeat its own kind or can
    // name another.
    kind.type = type;
    CheckAgainstItsFunction(kind);
    return kind;
}

} // namespace

// A `*` at the end takes any rest, even none; a `#` takes a run of digits, at least one; any other
// character takes itself, and the whole key has to be used up. "run#_#" matches "run12_3": the
// letters go one by one, the first `#` takes 12, the underscore itself, the second `#` takes 3.
// "run12_" fails because the last `#` finds no digit, and "run12_3x" because the x is left over.
bool MatchesKeyPattern(std::string_view pattern, std::string_view key) {
    // Looked for only at the end: a `*` elsewhere in a pattern stands for itself.
    if (pattern.ends_with('*')) return key.starts_with(pattern.substr(0, pattern.size() - 1));
    while (!pattern.empty()) {
        if (pattern.front() != '#') {
            if (key.empty() || key.front() != pattern.front()) return false;
            pattern.remove_prefix(1);
            key.remove_prefix(1);
            continue;
        }
        const size_t digits = key.find_first_not_of("0123456789");
        // No other character found means that the digits run to the end of the key.
        const size_t length = digits == std::string_view::npos ? key.size() : digits;
        // A key that is already used up ends here too, with a length of 0.
        if (length == 0) return false;
        pattern.remove_prefix(1);
        // The whole run goes at once, with no step back. A digit right after `#` in a pattern
        // could thus never match: "#5" fails on "15", as the `#` has taken both digits.
        key.remove_prefix(length);
    }
    return key.empty();
}

std::optional<std::string_view> DeviceOnlyReason(std::string_view key) {
    // A checked value's entries carry suffixes after the key. They are cut off, so that each such
    // entry gets the reason of the key it belongs to. Only the local view is shortened.
    for (const std::string_view suffix : CheckedPrefs::kEntrySuffixes) {
        if (key.ends_with(suffix)) key.remove_suffix(suffix.size());
    }
    // The first match wins. This file's own keys stand before the added ones, so an added pattern
    // does not change the reason for a key that is already listed.
    const auto found = std::ranges::find_if(
        DeviceOnly(), [&](const DeviceOnlyKey& each) { return MatchesKeyPattern(each.pattern, key); });
    // An empty result only says that no pattern names the key; whether it is a synced one is for
    // `SyncedKeyOf` to tell.
    return found == DeviceOnly().end() ? std::nullopt : std::optional(found->reason);
}

// A view of the live list: a later `NameDeviceOnly` can move its contents, so the span should be
// used at once and not kept.
std::span<const DeviceOnlyKey> DeviceOnlyKeys() {
    return DeviceOnly();
}

// The constant result lets a call initialise a variable at namespace scope, and so add a key
// before main. Nothing looks for duplicates.
bool NameDeviceOnly(DeviceOnlyKey key) {
    DeviceOnly().push_back(std::move(key));
    return true;
}

// An entry with a key answers only to that key, or to its prefix if it is numbered; one without a
// key answers only to its field's name. Asking for a keyed entry by its field's name throws,
// unless some entry goes by that very text.
const SyncedEntry& SyncedKind::Entry(std::string_view keyOrName) const {
    const auto named = [&](const SyncedEntry& entry) {
        return entry.key.empty() ? entry.field.name == keyOrName : entry.key == keyOrName;
    };
    const auto entry = std::ranges::find_if(entries, named);
    if (entry == entries.end()) throw std::logic_error(fmt::format("No synced entry {}.", keyOrName));
    // Refers into this kind's own entries, and so lives as long as the kind. For a kind from
    // `SyncedKinds` that is the rest of the run.
    return *entry;
}

const std::vector<SyncedKind>& SyncedKinds() {
// `SYNCED_KINDS` applies this to each of its names, which gives the initialiser list one checked
// declaration a kind.
#define SYNCED_KIND_DECLARED(name) Declared<SYNC_TYPE::name>(),
    // Built at the first call, which may well be a write to the store, by way of `SyncedKeyOf`. If
    // a check throws, the exception leaves that call and the static stays unbuilt, so the next
    // call tries again and throws again.
    static const std::vector<SyncedKind> kinds{SYNCED_KINDS(SYNCED_KIND_DECLARED)};
#undef SYNCED_KIND_DECLARED
    return kinds;
}

// Goes through the kinds in the order of the table and returns the first entry that the key
// belongs to. The number counts only for missions: `CDBMission::KEY` followed by 12 gives
// `MISSION` with the stage group 12, while a quest's key with 12 gives `QUEST` with 0, as all
// quests go up together.
std::optional<SyncedKey> SyncedKeyOf(std::string_view key) {
    // A checked value is written under suffixed keys, which no entry names; without this cut, such
    // a write would ask for no upload.
    for (const std::string_view suffix : CheckedPrefs::kEntrySuffixes) {
        if (key.ends_with(suffix)) key.remove_suffix(suffix.size());
    }
    const auto numberAfter = [&](std::string_view prefix) -> std::optional<int> {
        if (!key.starts_with(prefix)) return std::nullopt;
        const std::string_view rest = key.substr(prefix.size());
        // All that follows the prefix has to be digits, and there has to be at least one. With the
        // prefix "a_", the key "a_12" gives 12, while "a_" and "a_b12" give nothing, so a prefix
        // does not claim a longer key that merely begins like it.
        if (rest.empty() || !std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return ParseInt(rest);
    };
    for (const SyncedKind& kind : SyncedKinds()) {
        for (const SyncedEntry& entry : kind.entries) {
            // Entries without a key have nothing in the store. A numbered one with an empty prefix
            // would otherwise claim any key made up of digits alone.
            if (entry.key.empty()) continue;
            // A plain entry has to match the whole key, and is never tried as a prefix.
            if (!entry.numbered) {
                if (entry.key == key) return SyncedKey{kind.type};
                continue;
            }
            if (const auto number = numberAfter(entry.key))
                return SyncedKey{kind.type, kind.type == MISSION ? *number : 0};
            if (std::ranges::any_of(entry.moreNumbered,
                                    [&](std::string_view more) { return numberAfter(more).has_value(); }))
                return SyncedKey{kind.type};
        }
    }
    return std::nullopt;
}

// Throws instead of returning nothing, since a kind without a declaration is a mistake in the
// program and not a state of the game. The reference points into the static table, so callers may
// keep it.
const SyncedKind& Synced(SYNC_TYPE type) {
    const auto& kinds = SyncedKinds();
    const auto kind = std::ranges::find(kinds, type, &SyncedKind::type);
    if (kind == kinds.end()) throw std::logic_error(fmt::format("No synced kind {}.", static_cast<int>(type)));
    return *kind;
}

} // namespace game

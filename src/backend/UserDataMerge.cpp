/*
 * Merges the backend's copy of a player's data into the device's stores, key by key.
 * `MergeUserData` wraps the data in `Entries`, and the merge functions read named entries from it
 * and pass them to `Plain` or `Checked`, which differ in the store they use. Both let `Compare`
 * decide: the device's value stays if there is one, and the backend's fills a gap. The records
 * taken at the end skip that comparison.
 */
#include "backend/UserDataMerge.h"

#include "account/CDBCharEnhance.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "account/PointOfChurn.h"
#include "account/ShopRecords.h"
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
#include "backend/SyncManager.h"
#include "data/TableManager.h"
#include "engine/json/Record.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"

namespace game {
namespace {

using enum SYNC_TYPE;

/// Reads the backend's entries. Each reader gives nothing for one that is absent.
class Entries {
public:
    explicit Entries(const Json& data) : m_data(data) {}

    std::optional<std::string> Text(std::string_view name) const {
        const Json* entry = m_data.Find(name);
        // The content lies under `Value`, and a null entry counts as absent.
        return entry && !entry->IsNull() ? std::optional(entry->Text("Value")) : std::nullopt;
    }

    std::optional<std::string> NonEmptyText(std::string_view name) const {
        return Text(name).value_or("").empty() ? std::nullopt : Text(name);
    }

    std::optional<int> Int(std::string_view name) const {
        const auto text = Text(name);
        // Text that is no number gives 0, which counts as a present value.
        return text ? std::optional(ParseInt(*text).value_or(0)) : std::nullopt;
    }

    /// T is a record, or a vector of records or of numbers.
    template <class T>
    std::optional<T> Read(std::string_view name) const {
        const auto text = Text(name);
        if (!text) return std::nullopt;
        const auto json = Json::Parse(*text);
        // Text that does not parse or has the wrong shape is logged and then treated as absent, so
        // nothing is stored from it.
        if (!json || !HasShapeOf<T>(*json)) {
            Log::Info(fmt::format("The backend's {} holds no record.", name));
            return std::nullopt;
        }
        T value{};
        ReadJsonValue(*json, value);
        return value;
    }

    // An absent or unreadable list becomes an empty one, so callers can loop over it without a
    // check.
    template <class Element>
    std::vector<Element> List(std::string_view name) const {
        return Read<std::vector<Element>>(name).value_or(std::vector<Element>());
    }

    /// The record as its own save would write it.
    template <class Record>
    std::optional<std::string> RecordText(std::string_view name) const {
        // Reading and writing again evens out spacing and the like, which would otherwise look
        // like a difference when `Compare` sets the text against the device's.
        const auto record = Read<Record>(name);
        return record ? std::optional(ToJson(*record)) : std::nullopt;
    }

private:
    template <class T>
    static bool HasShapeOf(const Json& json) {
        // A record must be an object, a number a number, and a vector an array whose elements all
        // fit. The fields of a record are not looked at: for a vector of records `[{}]` and `[]`
        // pass, and `[1]` fails.
        if constexpr (HasFields<T>) {
            return json.Get<Json::Members>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return json.Number().has_value();
        } else {
            const auto* array = json.Get<Json::Array>();
            return array && std::ranges::all_of(*array, HasShapeOf<typename T::value_type>);
        }
    }

    // Only a reference, so the data must outlive this reader.
    const Json& m_data;
};

/// Returns whether the device should take the backend's value.
template <class T>
bool Compare(SYNC_TYPE type, const std::optional<T>& local, const std::optional<T>& remote) {
    // With 5 on the device and 7 on the backend, the 5 stays and its type is queued for upload. A
    // value that only the device has stays too, but queues nothing.
    if (local && remote && *local != *remote) SyncManager::Instance().AddUpdate(type);
    return remote && !local;
}

void Plain(SYNC_TYPE type, std::string_view key, std::optional<int> remote) {
    // The smallest int marks a missing key, so a stored 0 still counts as the device's own value.
    constexpr int kAbsent = std::numeric_limits<int>::min();
    const int local = Store::GetInt(key, kAbsent);
    // `remote` may be read here, because `Compare` returns true only when it holds a value.
    if (Compare(type, local == kAbsent ? std::nullopt : std::optional(local), remote)) Store::SetInt(key, *remote);
}

void Plain(SYNC_TYPE type, std::string_view key, const std::optional<std::string>& remote) {
    std::optional<std::string> local = Store::GetString(key);
    // Here an empty text counts as missing, unlike in the checked store below.
    if (local == "" || local == "null") local.reset();
    if (Compare(type, local, remote)) Store::SetString(key, *remote);
}

void Checked(SYNC_TYPE type, std::string_view key, std::optional<int> remote) {
    if (Compare(type, CheckedPrefs::FindInt(key), remote)) CheckedPrefs::SetInt(key, *remote);
}

/// An empty text counts as present: it is what a collected drone or an emptied mailbox leaves, and the backend's older
/// copy would be paid out again.
void Checked(SYNC_TYPE type, std::string_view key, const std::optional<std::string>& remote) {
    std::optional<std::string> local = CheckedPrefs::FindString(key);
    if (local == "null") local.reset();
    if (Compare(type, local, remote)) CheckedPrefs::SetString(key, *remote);
}

std::string Numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

void MergeAccount(const Entries& entries) {
    // Each value is merged by itself, so a device that lacks only its coins takes those and keeps
    // its own level.
    Plain(ACCOUNT, "ACCOUNT_Lv", entries.Int("lv"));
    Plain(ACCOUNT, "ACCOUNT_Exp", entries.Int("exp"));
    Plain(ACCOUNT, "ACCOUNT_Coin", entries.Int("coin"));
    Plain(ACCOUNT, "ACCOUNT_Cash", entries.Int("cash"));
    Plain(ACCOUNT, "ACCOUNT_PremiumCash", entries.Int("premiumCash"));
    Plain(ACCOUNT, "ACCOUNT_OpenStory", entries.NonEmptyText("openStory"));
}

void MergeItems(const Entries& entries) {
    // Cuts off the first and the last character, which wrap the list: `"3,5"` becomes 3,5. A text
    // shorter than two characters cannot have both and is skipped.
    if (const auto quoted = entries.Text("itemKeyList"); quoted && quoted->size() >= 2)
        Checked(ITEM, CDBItem::TOTAL_LIST_KEY, quoted->substr(1, quoted->size() - 2));

    const auto items = entries.Read<std::vector<NItemData>>("listItemInfo");
    // Must return here and not go on with an empty list, which would clear the slots below.
    if (!items) return;
    for (const NItemData& item : *items) Checked(ITEM, CDBItem::RecordKey(item.key), ToJson(CDBItem::ChangeData(item)));
    for (int slot = static_cast<int>(eITEM_SLOT::WEAPON); slot <= static_cast<int>(eITEM_SLOT::COSTUME); ++slot) {
        const std::string key = CDBItem::SlotKey(static_cast<eITEM_SLOT>(slot));
        // Deletes a slot's entry if the backend's list lacks its item. With items 3 and 5 listed,
        // a slot that holds 5 stays and one that holds 8 goes.
        if (std::ranges::count(*items, CheckedPrefs::GetInt(key), &NItemData::key) == 0) CheckedPrefs::DeleteKey(key);
    }
}

void MergeTalents(const Entries& entries) {
    // The key and the entry are spelled differently. A renamed key would no longer find what is
    // already stored under it.
    Checked(TALENT, "talenLevel", entries.Int("talentLevel"));
    int talent = 0;
    // The list carries no numbers, so the position gives them, from 1: the levels 4, 0, 2 go to
    // `lv_t1`, `lv_t2` and `lv_t3`.
    for (const int level : entries.List<int>("listTalent")) Checked(TALENT, Numbered("lv_t", ++talent), level);
}

void MergeChapters(const Entries& entries) {
    using GameManager::CHAPTER::JSONList;
    Checked(CHAPTER, GameManager::CHAPTER::CHAP_SAVE_NAME, entries.RecordText<JSONList>("chatperData"));
    Plain(CHAPTER, "STAGE_CLEAR_NORMAL", entries.Int("chapterNormal"));
    Plain(CHAPTER, "STAGE_CLEAR_HARD", entries.Int("chapterHard"));

    for (const auto& chapter : TableManager::_DATA_CHAPTER()) {
        // Both stage groups of a chapter have a mission record of their own. Group 12 is read from
        // `missionData_12` and stored under `CDBMission::KEY` with 12 after it.
        for (const int group : {chapter.m_LinkStageGroup, chapter.m_HardModGroup}) {
            Plain(MISSION, Numbered(CDBMission::KEY, group),
                  entries.RecordText<CDBMission::JSONClass>(Numbered("missionData_", group)));
        }
    }
}

void MergeQuests(const Entries& entries) {
    // Keyed by table index, so the order of the backend's list does not matter.
    for (const auto& quest : entries.List<CDBQuest::JSONClass>("questData"))
        Plain(QUEST, Numbered(CDBQuest::KEY, quest.tableIndex), ToJson(quest));
    Plain(QUEST_DAY, QuestManager::KEY_DAY, entries.Int("questDay"));
    Plain(BOX, CDBQuest::KEY_BOX, entries.RecordText<CDBQuest::JSONBoxList>("boxData"));
}

// For a record type that names its own `KEY`; the caller supplies the sync type and the entry's
// name.
template <class Record>
void MergeShopRecord(SYNC_TYPE type, const Entries& entries, std::string_view name) {
    Plain(type, Record::KEY, entries.RecordText<Record>(name));
}

void MergeShop(const Entries& entries) {
    MergeShopRecord<ShopItemRecord>(SHOP_ITEM, entries, "shopItemData");
    MergeShopRecord<ShopSummonMileageRecord>(SHOP_MILEAGE_SUMMON, entries, "shopSummonMileageData");
    MergeShopRecord<ShopItemMileageRecord>(SHOP_MILEAGE_ITEM, entries, "shopItemMileageData");
}

void MergeMail(const Entries& entries) {
    // Must come before the mails, since the list it leaves on the device decides which of them are
    // stored. A device without a list takes the backend's, while one with an emptied list keeps
    // that and gets no mail back.
    Checked(MAIL, CDBMail::TOTAL_LIST_KEY, entries.NonEmptyText("mailKey"));
    // A mail that the device's list does not name has been claimed.
    const std::vector<int> listed = ParseInts(CheckedPrefs::GetString(CDBMail::TOTAL_LIST_KEY), ',');
    for (CDBMail::JSONClass& mail : entries.List<CDBMail::JSONClass>("mailData")) {
        // Set before the check and the store, which both go by `key`.
        mail.key = mail.uniqueIndex;
        if (std::ranges::count(listed, mail.key) > 0) Plain(MAIL, CDBMail::RecordKey(mail.key), ToJson(mail));
    }
}

void MergePurchases(const Entries& entries) {
    Checked(ACCOUNT, "ABS", entries.Int("ads"));
    Checked(SPECIAL_PACKAGE, CDBSpecialPackage::KEY,
            entries.RecordText<CDBSpecialPackage::JSONClass>("specialPackageData"));
    MergeShopRecord<ShopPackageRecord>(PACKAGE, entries, "packageData");
    Checked(PASS, CDBPass::KEY, entries.RecordText<CDBPass::JSONClass>("passData"));
}

void MergeEnergy(const Entries& entries) {
    Checked(ENERGY, "SYSTEM_ENERGY_COUNT", entries.Int("energy"));
    // Rewritten in the form that `Date` gives. A time that does not parse becomes the default
    // date, and is still stored if the device has none.
    if (const auto time = entries.Text("energyTime"))
        Checked(ENERGY, "SYSTEM_ENERGY", Date::Parse(*time).value_or(Date()).ToString());
}

void MergeActivities(const Entries& entries) {
    Checked(ATTEND, CDBAttendance::KEY, entries.RecordText<CDBAttendance::JSONClass>("attendData"));
    Checked(DRON, CDBDron::KEY, entries.RecordText<CDBDron::JSONClass>("dronData"));
    // Every event has its own key, so one that the device lacks is added while its copies of the
    // others stay.
    for (const auto& event : entries.List<CDBEvent::JSONClass>("eventData"))
        Checked(EVENT, Numbered(CDBEvent::KEY, event.Index), ToJson(event));
    Checked(CHAR_ENHANCE, CDBCharEnhance::KEY, entries.RecordText<CDBCharEnhance::JSONClass>("charEnhanceData"));
    for (const auto& hunt : entries.List<CDBWanted::JSONClass>("wantedData"))
        Checked(WANTED, Numbered(CDBWanted::KEY, hunt.tableIndex), ToJson(hunt));
    Plain(WANTED, CDBWanted::KEY_DAY, entries.Int("wantedDay"));
}

/// Only the backend keeps these between two starts.
void TakeUnsavedRecords(const Entries& entries) {
    // Runs also when the entry is absent, and before the load, so that loaded values come last.
    GameManager::initPointOfChurn();
    if (const auto churn = entries.Read<GameManager::PointOfChurn>("pointOfChurn"))
        GameManager::LoadPointOfChurn(*churn);
    // An absent or unreadable list leaves the present plays as they are.
    if (const auto plays = entries.Read<std::vector<GameManager::EventDungeon>>("eventDungeonData"))
        GameManager::LoadEventDungeonData(*plays);
}

} // namespace

// Differences are only queued here; their uploads wait for `SyncManager::StartUpdate`.
void MergeUserData(const Json& data) {
    const Entries entries(data);
    MergeAccount(entries);
    MergeItems(entries);
    MergeTalents(entries);
    MergeChapters(entries);
    MergeQuests(entries);
    MergeShop(entries);
    MergeMail(entries);
    MergePurchases(entries);
    MergeEnergy(entries);
    MergeActivities(entries);
    TakeUnsavedRecords(entries);
}

} // namespace game

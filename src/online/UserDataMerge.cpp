#include "online/UserDataMerge.h"

#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "account/CheckedPrefs.h"
#include "account/DailyLimits.h"
#include "account/PointOfChurn.h"
#include "account/Talent.h"
#include "account/events/CDBEvent.h"
#include "account/events/CDBWanted.h"
#include "account/events/EventDungeon.h"
#include "account/missions/CDBMission.h"
#include "account/quests/CDBQuest.h"
#include "data/TableManager.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"
#include "online/Bounds.h"
#include "online/PushGifts.h"
#include "online/SyncManager.h"
#include "online/SyncedRecords.h"

namespace game {
namespace {

using enum SYNC_TYPE;
namespace wire = services::wire;

/// The backend's copy of a record: the text that went up, and the record read from it, written as the device writes it.
/// An upload sends "null" for a record that the device does not hold.
struct RemoteRecord {
    std::optional<std::string> text, record;
};

/// Reads the backend's entries. Each reader gives nothing for one that is absent.
class Entries {
public:
    explicit Entries(const Json& data) : m_data(data) {}

    std::optional<std::string> Text(std::string_view name) const {
        const Json* entry = m_data.Find(name);
        return entry && !entry->IsNull() ? std::optional(entry->Text(wire::GetUserAllData::Value)) : std::nullopt;
    }

    std::optional<std::string> NonEmptyText(std::string_view name) const {
        return Text(name).value_or("").empty() ? std::nullopt : Text(name);
    }

    /// Never below `least`.
    std::optional<int> Int(std::string_view name, int least = 0) const {
        const auto text = Text(name);
        return text ? std::optional(std::max(ParseInt(*text).value_or(0), least)) : std::nullopt;
    }

    /// T is a record, or a vector of records or of numbers.
    template <class T>
    std::optional<T> Read(std::string_view name) const {
        const auto text = Text(name);
        if (!text) return std::nullopt;
        const auto json = Json::Parse(*text);
        if (!json || !HasShapeOf<T>(*json)) {
            Log::Info(fmt::format("The backend's {} holds no record.", name));
            return std::nullopt;
        }
        T value{};
        ReadJsonValue(*json, value);
        KeepInBounds(value);
        return value;
    }

    template <class Element>
    std::vector<Element> List(std::string_view name) const {
        return Read<std::vector<Element>>(name).value_or(std::vector<Element>());
    }

    /// The record as its own save would write it.
    template <class Record>
    std::optional<std::string> RecordText(std::string_view name) const {
        const auto record = Read<Record>(name);
        return record ? std::optional(ToJson(*record)) : std::nullopt;
    }

    /// A record's entry both as it was sent and as the record's own save would write it.
    template <class Record>
    RemoteRecord Copy(std::string_view name) const {
        return {Text(name), RecordText<Record>(name)};
    }

    RemoteRecord Copy(const SyncedEntry& entry) const {
        const auto text = Text(entry.field.name);
        if (!text || *text == "null") return {text, std::nullopt};
        auto record = entry.normalise(*text);
        if (!record) Log::Info(fmt::format("The backend's {} holds no record.", entry.field.name));
        return {text, std::move(record)};
    }

private:
    template <class T>
    static bool HasShapeOf(const Json& json) {
        if constexpr (HasFields<T>) {
            return json.Get<Json::Members>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return json.Number().has_value();
        } else {
            const auto* array = json.Get<Json::Array>();
            return array && std::ranges::all_of(*array, HasShapeOf<typename T::value_type>);
        }
    }

    const Json& m_data;
};

enum class Verdict { Same, Take, Upload };

/// The device wins: it takes the backend's value only where it has none, and what it holds and the backend lacks or
/// holds differently goes up again.
template <class T>
Verdict Judge(const std::optional<T>& local, const std::optional<T>& remote) {
    if (!local) return remote ? Verdict::Take : Verdict::Same;
    return local == remote ? Verdict::Same : Verdict::Upload;
}

Verdict Judge(const std::optional<std::string>& local, const RemoteRecord& remote) {
    if (!local) return remote.record ? Verdict::Take : Verdict::Same;
    const bool sent = local == remote.text || local == remote.record || (!Json::Parse(*local) && remote.text == "null");
    return sent ? Verdict::Same : Verdict::Upload;
}

/// Returns whether the device should take the backend's value.
template <class Local, class Remote>
bool Compare(SYNC_TYPE type, const Local& local, const Remote& remote) {
    const Verdict verdict = Judge(local, remote);
    if (verdict == Verdict::Upload) SyncManager::Instance().AddUpdate(type);
    return verdict == Verdict::Take;
}

std::optional<int> PlainInt(std::string_view key) {
    constexpr int kAbsent = std::numeric_limits<int>::min();
    const int local = Store::GetInt(key, kAbsent);
    return local == kAbsent ? std::nullopt : std::optional(local);
}

std::optional<std::string> PlainText(std::string_view key) {
    std::optional<std::string> local = Store::GetString(key);
    if (local == "" || local == "null") local.reset();
    return local;
}

/// An empty text counts as present: it is what a collected drone or an emptied mailbox leaves, and the backend's older
/// copy would be paid out again.
std::optional<std::string> CheckedText(std::string_view key) {
    std::optional<std::string> local = CheckedPrefs::FindString(key);
    if (local == "null") local.reset();
    return local;
}

void Plain(SYNC_TYPE type, std::string_view key, std::optional<int> remote) {
    if (Compare(type, PlainInt(key), remote)) Store::SetInt(key, *remote);
}

void Plain(SYNC_TYPE type, std::string_view key, const std::optional<std::string>& remote) {
    if (Compare(type, PlainText(key), remote)) Store::SetString(key, *remote);
}

void Plain(SYNC_TYPE type, std::string_view key, const RemoteRecord& remote) {
    if (Compare(type, PlainText(key), remote)) Store::SetString(key, *remote.record);
}

void Checked(SYNC_TYPE type, std::string_view key, std::optional<int> remote) {
    if (Compare(type, CheckedPrefs::FindInt(key), remote)) CheckedPrefs::SetInt(key, *remote);
}

void Checked(SYNC_TYPE type, std::string_view key, const std::optional<std::string>& remote) {
    if (Compare(type, CheckedText(key), remote)) CheckedPrefs::SetString(key, *remote);
}

void Checked(SYNC_TYPE type, std::string_view key, const RemoteRecord& remote) {
    if (Compare(type, CheckedText(key), remote)) CheckedPrefs::SetString(key, *remote.record);
}

std::string Numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

/// The entry of that kind, as the declaration names it.
const SyncedEntry& Entry(SYNC_TYPE type, std::string_view keyOrName) {
    return Synced(type).Entry(keyOrName);
}

/// The higher of the two is kept: what the backend holds above the device's value is taken, and what the device holds
/// above the backend's goes up.
void MergeRising(SYNC_TYPE type, const SyncedEntry& entry, std::optional<int> remote) {
    const bool checked = entry.kept == Kept::Checked;
    const std::optional<int> local = checked ? CheckedPrefs::FindInt(entry.key) : PlainInt(entry.key);
    if (remote && (!local || *remote > *local)) {
        checked ? CheckedPrefs::SetInt(entry.key, *remote) : Store::SetInt(entry.key, *remote);
    } else if (local != remote) {
        SyncManager::Instance().AddUpdate(type);
    }
}

/// A declared entry that its kind's own code does not handle.
void MergeEntry(SYNC_TYPE type, const SyncedEntry& entry, const Entries& entries) {
    const bool checked = entry.kept == Kept::Checked;
    if (!entry.sent) {
        // No upload carries it: it is only taken.
        const auto remote = entries.Int(entry.field.name, entry.least);
        const auto local = checked ? CheckedPrefs::FindInt(entry.key) : PlainInt(entry.key);
        if (Judge(local, remote) == Verdict::Take)
            checked ? CheckedPrefs::SetInt(entry.key, *remote) : Store::SetInt(entry.key, *remote);
        return;
    }
    switch (entry.form) {
        case Form::Int:
            if (entry.rises) return MergeRising(type, entry, entries.Int(entry.field.name, entry.least));
            return checked ? Checked(type, entry.key, entries.Int(entry.field.name, entry.least))
                           : Plain(type, entry.key, entries.Int(entry.field.name, entry.least));
        case Form::Text: {
            auto remote = entries.NonEmptyText(entry.field.name);
            if (remote && entry.normalise) remote = entry.normalise(*remote);
            return checked ? Checked(type, entry.key, remote) : Plain(type, entry.key, remote);
        }
        case Form::Record: {
            const RemoteRecord remote = entries.Copy(entry);
            return checked ? Checked(type, entry.key, remote) : Plain(type, entry.key, remote);
        }
        case Form::Own: return;
    }
}

/// Whether an item goes up as the backend holds it. The backend knows no slots and no new-item marks.
bool SameItem(const NItemData& a, const NItemData& b) {
    return std::tie(a.key, a.tableIdx, a.count, a.enchant) == std::tie(b.key, b.tableIdx, b.count, b.enchant);
}

void MergeItems(const Entries& entries) {
    const auto quoted = entries.Text(Entry(ITEM, CDBItem::TOTAL_LIST_KEY).field.name);
    Checked(ITEM, CDBItem::TOTAL_LIST_KEY,
            quoted && quoted->size() >= 2 ? std::optional(quoted->substr(1, quoted->size() - 2)) : std::nullopt);

    const std::vector<NItemData> items = entries.List<NItemData>(Entry(ITEM, CDBItem::RECORD_KEY_PREFIX).field.name);
    for (const NItemData& item : items) {
        const std::string key = CDBItem::RecordKey(item.key);
        if (!CheckedText(key)) {
            CheckedPrefs::SetString(key, ToJson(CDBItem::ChangeData(item)));
            continue;
        }
        const auto held = CDBItem::Uploaded(item.key);
        if (!held || !SameItem(*held, item)) SyncManager::Instance().AddUpdate(ITEM);
    }

    // What the device holds is what its list names; a slot whose item it does not hold would leave the lobby without a
    // weapon to give.
    const std::vector<int> listed = ParseInts(CheckedPrefs::GetString(CDBItem::TOTAL_LIST_KEY), ',');
    const auto holds = [&](int index) { return std::ranges::count(listed, index) > 0 && CDBItem::Uploaded(index); };
    for (const int index : listed) {
        if (holds(index) && std::ranges::count(items, index, &NItemData::key) == 0)
            SyncManager::Instance().AddUpdate(ITEM);
    }
    for (int slot = static_cast<int>(eITEM_SLOT::WEAPON); slot <= static_cast<int>(eITEM_SLOT::COSTUME); ++slot) {
        const std::string key = CDBItem::SlotKey(static_cast<eITEM_SLOT>(slot));
        if (!holds(CheckedPrefs::GetInt(key))) CheckedPrefs::DeleteKey(key);
    }
}

void MergeTalents(const Entries& entries) {
    const SyncedEntry& levels = Entry(TALENT, GameManager::TALENT::KEY_LEVEL_PREFIX);
    int talent = 0;
    for (const int level : entries.List<int>(levels.field.name)) Checked(TALENT, Numbered(levels.key, ++talent), level);
}

/// Each stage group's record goes up on its own.
void MergeMissions(const Entries& entries) {
    const SyncedEntry& missions = Entry(MISSION, CDBMission::KEY);
    for (const auto& chapter : TableManager::_DATA_CHAPTER()) {
        for (const int group : {chapter.m_LinkStageGroup, chapter.m_HardModGroup}) {
            const std::string key = Numbered(missions.key, group);
            const RemoteRecord remote = entries.Copy<CDBMission::JSONClass>(wire::ApplyMissionInfo2::Entry(group));
            switch (Judge(PlainText(key), remote)) {
                case Verdict::Take: Store::SetString(key, *remote.record); break;
                case Verdict::Upload: SyncManager::Instance().AddMissionUpdate(group); break;
                case Verdict::Same: break;
            }
        }
    }
}

void MergeQuests(const Entries& entries) {
    const SyncedEntry& entry = Entry(QUEST, CDBQuest::KEY);
    const auto quests = entries.List<CDBQuest::JSONClass>(entry.field.name);
    for (const auto& quest : quests) Plain(QUEST, Numbered(entry.key, quest.tableIndex), ToJson(quest));
    // The upload sends every quest of the table.
    for (const auto& row : TableManager::_DATA_QUEST()) {
        if (PlainText(Numbered(entry.key, row.m_UniqueIndex)) &&
            std::ranges::count(quests, row.m_UniqueIndex, &CDBQuest::JSONClass::tableIndex) == 0)
            SyncManager::Instance().AddUpdate(QUEST);
    }
}

/// Whether a mail goes up as the backend holds it: the backend keeps the texts as they were shown, and no marks.
bool SameMail(const CDBMail::JSONClass& remote) {
    CDBMail mail(remote.key);
    mail.Load();
    return mail.Title() == remote.title && mail.Body() == remote.body &&
           mail.ExpireTime().ToString() == remote.expireTime && mail.ListItem() == remote.listItem &&
           mail.ListItemCount() == remote.listItemCount;
}

/// Every device holds the gifts that any device of the account has mailed, its own mailbox or not, so that the
/// backend's next offer of one makes no second mail. No gift is mailed while the save cannot be written, so a held id
/// that went up was on the disk of the device that mailed it: a device whose mail was lost before its frame's commit
/// never sent it, holds nothing and is offered the gift again.
void MergeHeldGifts(const Entries& entries) {
    const auto remote = entries.Read<PushGifts::Record>(Entry(MAIL, PushGifts::KEY).field.name);
    const std::vector<std::string> theirs = remote ? remote->listUniqueIndex : std::vector<std::string>();
    for (const std::string& id : theirs) PushGifts::Hold(id);
    // What this device holds and the backend does not know goes up.
    if (std::ranges::any_of(PushGifts::Held(), [&](const std::string& id) { return !std::ranges::count(theirs, id); }))
        SyncManager::Instance().AddUpdate(MAIL);
}

void MergeMail(const Entries& entries) {
    MergeHeldGifts(entries);
    // An empty list goes up as it is, but is not taken.
    const auto remote = entries.Text(Entry(MAIL, CDBMail::TOTAL_LIST_KEY).field.name);
    if (Compare(MAIL, CheckedText(CDBMail::TOTAL_LIST_KEY), remote) && !remote->empty())
        CheckedPrefs::SetString(CDBMail::TOTAL_LIST_KEY, *remote);
    // A mail that the device's list does not name has been claimed.
    const std::vector<int> listed = ParseInts(CheckedPrefs::GetString(CDBMail::TOTAL_LIST_KEY), ',');
    for (CDBMail::JSONClass& mail :
         entries.List<CDBMail::JSONClass>(Entry(MAIL, CDBMail::RECORD_KEY_PREFIX).field.name)) {
        mail.key = mail.uniqueIndex;
        const std::string key = CDBMail::RecordKey(mail.key);
        if (std::ranges::count(listed, mail.key) == 0) continue;
        if (!PlainText(key)) {
            Store::SetString(key, ToJson(mail));
        } else if (!SameMail(mail)) {
            SyncManager::Instance().AddUpdate(MAIL);
        }
    }
}

void MergeEvents(const Entries& entries) {
    const SyncedEntry& entry = Entry(EVENT, CDBEvent::KEY);
    const auto events = entries.List<CDBEvent::JSONClass>(entry.field.name);
    for (const auto& event : events) Checked(EVENT, Numbered(entry.key, event.Index), ToJson(event));
    // The upload sends each event whose record reads.
    for (const auto& row : TableManager::_DATA_EVENT()) {
        if (FromJson<CDBEvent::JSONClass>(CheckedPrefs::GetString(Numbered(entry.key, row.m_UniqueIndex))) &&
            std::ranges::count(events, row.m_UniqueIndex, &CDBEvent::JSONClass::Index) == 0)
            SyncManager::Instance().AddUpdate(EVENT);
    }
}

void MergeHunts(const Entries& entries) {
    const SyncedEntry& entry = Entry(WANTED, CDBWanted::KEY);
    const auto hunts = entries.List<CDBWanted::JSONClass>(entry.field.name);
    for (const auto& hunt : hunts) Checked(WANTED, Numbered(entry.key, hunt.tableIndex), ToJson(hunt));
    // Nothing goes up while the hunts are locked.
    for (const auto& row : TableManager::_DATA_STAGE_WANTED()) {
        if (!CDBWanted::isLock() && CheckedText(Numbered(entry.key, row.m_UniqueIndex)) &&
            std::ranges::count(hunts, row.m_UniqueIndex, &CDBWanted::JSONClass::tableIndex) == 0)
            SyncManager::Instance().AddUpdate(WANTED);
    }
}

/// A card's ads that the device has not counted are taken; what it counts otherwise goes up.
void MergeCardAds(const Entries& entries) {
    using DailyLimits::CardRecord;
    const auto cards = entries.List<CardRecord>(Entry(SHOP_ITEM, DailyLimits::KEY_GOLD_CARD).field.name);
    const std::vector<CardRecord> held = DailyLimits::StoredCards();
    for (const CardRecord& card : cards) {
        const bool known = card.card == static_cast<int>(DailyLimits::Card::Gold) ||
                           card.card == static_cast<int>(DailyLimits::Card::DroneTicket);
        if (known && !DailyLimits::StoredCard(static_cast<DailyLimits::Card>(card.card), card.index))
            DailyLimits::SaveCard(card);
    }
    if (std::ranges::any_of(held, [&](const CardRecord& card) { return std::ranges::count(cards, card) == 0; }))
        SyncManager::Instance().AddUpdate(SHOP_ITEM);
}

/// Only the backend keeps these between two starts.
void TakeChurn(const Entries& entries) {
    GameManager::initPointOfChurn();
    if (const auto churn = entries.Read<GameManager::PointOfChurn>(wire::ApplyPointOfChurnData::pointOfChurn.name))
        GameManager::LoadPointOfChurn(*churn);
}

void TakeDungeonPlays(const Entries& entries) {
    const std::string_view name = wire::ApplyEventDungeon::eventDungeonData.name;
    if (const auto plays = entries.Read<std::vector<GameManager::EventDungeon>>(name))
        GameManager::LoadEventDungeonData(*plays);
}

/// The entries that a kind's own code reads. Every kind of `SYNCED_KINDS` is named, and the compiler refuses a switch
/// that leaves one out, so that a new kind's own entries cannot be forgotten here.
void MergeOwn(SYNC_TYPE type, const Entries& entries) {
    switch (type) {
        case ITEM: return MergeItems(entries);
        case TALENT: return MergeTalents(entries);
        case MISSION: return MergeMissions(entries);
        case QUEST: return MergeQuests(entries);
        case MAIL: return MergeMail(entries);
        case EVENT: return MergeEvents(entries);
        case WANTED: return MergeHunts(entries);
        case POINT_OF_CHURN: return TakeChurn(entries);
        case EVENT_DUNGEON: return TakeDungeonPlays(entries);
        case SHOP_ITEM: return MergeCardAds(entries);
        case ACCOUNT:
        case CHAPTER:
        case QUEST_DAY:
        case BOX:
        case SHOP_MILEAGE_SUMMON:
        case SHOP_MILEAGE_ITEM:
        case SPECIAL_PACKAGE:
        case PACKAGE:
        case PASS:
        case ENERGY:
        case ATTEND:
        case DRON:
        case CHAR_ENHANCE:
        case TUTORIAL: return;
    }
}

} // namespace

void MergeUserData(const Json& data) {
    const SyncManager::UnheardWrites fromTheBackend;
    const Entries entries(data);
    for (const SyncedKind& kind : SyncedKinds()) {
        for (const SyncedEntry& entry : kind.entries) MergeEntry(kind.type, entry, entries);
        MergeOwn(kind.type, entries);
    }
}

} // namespace game

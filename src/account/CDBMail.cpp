// The mailbox, and sending. Claiming is in CDBMailClaim.cpp.

#include "account/CDBMail.h"

#include "account/IndexList.h"
#include "app/ServiceManager.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"
#include "engine/time/Clock.h"

namespace game {
namespace {

// Keeps the mailbox in profile state, with a stored record for each mail and a stored list of
// their indexes. Mails sent from within the game pass through Compose, which checks the expiry and
// finds a free index, then Attach, then Post, which lists and saves them. A message that arrives
// as a text map brings its own index, so it skips Compose and may replace a listed mail. Contents
// are two parallel lists, ids and counts, matched by position.
constexpr IndexList kIndexes{CDBMail::TOTAL_LIST_KEY, CDBMail::KEY_NEXT_INDEX};
constexpr int kPushMessageDays = 7;

struct Mailbox : ProfileState {
    std::vector<MailPtr> m_queue;
};

std::vector<MailPtr>& Mails() {
    return State<Mailbox>().m_queue;
}

MailPtr Listed(int uniqueIndex) {
    const auto found = std::ranges::find(Mails(), uniqueIndex, &CDBMail::UniqueIndex);
    return found == Mails().end() ? nullptr : *found;
}

/// Reads "100_50,200_1000". Nothing if any piece is bad.
std::optional<std::vector<std::pair<int, int>>> ParseGrants(std::string_view text) {
    // "100_50" becomes the pair 100 and 50. A lone "100" has no count and voids the whole text, so
    // a damaged message cannot grant just a part.
    std::vector<std::pair<int, int>> grants;
    for (const std::string_view piece : Split(text, ',')) {
        const auto parts = Split(piece, '_');
        const auto id = ParseInt(parts.front());
        const auto count = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!id || !count) return std::nullopt;
        grants.emplace_back(*id, *count);
    }
    return grants;
}

} // namespace

std::string CDBMail::Title() const {
    // A push mail holds its final text, while the others hold what STR::To turns into text at each
    // call.
    return data.isPush ? data.title : STR::To(data.title);
}

std::string CDBMail::Body() const {
    return data.isPush ? data.body : STR::To(data.body);
}

Date CDBMail::ExpireTime() const {
    const auto stored = Date::Parse(data.expireTime);
    // For an unreadable date the fallback is worked out anew at each call and always lies ahead of
    // the clock, so such a mail does not expire.
    return stored ? *stored : InAMonth();
}

bool CDBMail::IsExpired() const {
    return ExpireTime() < Clock::Uptime();
}

void CDBMail::SetClear() {
    // The mailbox may hold the last reference.
    const MailPtr self = weak_from_this().lock();
    data.isClear = true;
    Store::DeleteKey(RecordKey(m_uniqueIndex));
    // Looks the mail up by index, not by object, so it also works for one that was held across a
    // rebuild. If none is listed, nothing is erased.
    std::erase(Mails(), Listed(m_uniqueIndex));
    SaveMailListKey();
}

void CDBMail::Save() const {
    Store::SetString(RecordKey(m_uniqueIndex), ToJson(data));
}

void CDBMail::Load() {
    if (auto stored = FromJson<JSONClass>(Store::GetString(RecordKey(m_uniqueIndex)))) data = std::move(*stored);
    // A grant without a count is skipped.
    const size_t pairs = std::min(data.listItem.size(), data.listItemCount.size());
    data.listItem.resize(pairs);
    data.listItemCount.resize(pairs);
}

void CDBMail::Build(bool rebuild) {
    if (!rebuild && !Mails().empty()) return;
    // A rebuild makes new objects: a mail that a caller still holds is then no longer the listed
    // one.
    Mails().clear();
    for (const int index : kIndexes.Load()) Mails().emplace_back(std::make_shared<CDBMail>(index))->Load();
}

const std::vector<MailPtr>& CDBMail::GetMails() {
    return Mails();
}

void CDBMail::SaveMailListKey() {
    kIndexes.Save(Mails());
}

std::string CDBMail::RecordKey(int uniqueIndex) {
    return fmt::format("{}{}", RECORD_KEY_PREFIX, uniqueIndex);
}

int CDBMail::SetData(std::string title, std::string body, std::string expireTime, int itemIndex, int itemCount,
                     bool isRequest) {
    const MailPtr mail = Compose(std::move(title), std::move(body), std::move(expireTime), false);
    // 0 tells the caller that the mail was refused because its expiry was unreadable or past.
    if (!mail) return 0;
    mail->Attach(itemIndex, itemCount);
    mail->Post();
    return mail->m_uniqueIndex;
}

void CDBMail::SetData(std::string title, std::string body, std::string expireTime, const std::vector<int>& itemList,
                      const std::vector<int>& itemCount) {
    const MailPtr mail = Compose(std::move(title), std::move(body), std::move(expireTime), true);
    if (!mail) return;
    for (size_t i = 0; i < std::min(itemList.size(), itemCount.size()); ++i) mail->Attach(itemList[i], itemCount[i]);
    mail->Post();
}

void CDBMail::SetData(const std::map<std::string, std::string>& message) {
    const auto entry = [&](const char* name) { return message.contains(name) ? message.at(name) : std::string(); };
    const auto key = ParseInt(entry("key"));
    const auto grants = ParseGrants(entry("item"));
    // A message without an item entry is a mail with text only. One whose entry cannot be read is
    // dropped whole, before it can replace anything.
    if (!key || (message.contains("item") && !grants)) return;

    const MailPtr mail =
        SetMail(*key, entry("title"), entry("body"), Clock::Uptime().AddDays(kPushMessageDays).ToString(), true);
    // The sender chose the index. A mail that already has it is replaced, and hands on its contents.
    if (const MailPtr replaced = Listed(*key)) {
        // If the old mail held 50 of item 100 and the message brings 1 of item 200, the new mail
        // holds both.
        mail->data.listItem = replaced->ListItem();
        mail->data.listItemCount = replaced->ListItemCount();
        // Must come before Post. Both mails share one index, so clearing the old one later would
        // delete the new one's record.
        replaced->SetClear();
    }
    if (grants) {
        for (const auto& [id, count] : *grants) mail->Attach(id, count);
    }
    mail->Post();
}

MailPtr CDBMail::SetMail(int key, std::string title, std::string body, std::string expireTime, bool isPush) {
    // Has to be owned by a shared pointer, because Post calls shared_from_this. Until Post the
    // mail is neither listed nor stored.
    auto mail = std::make_shared<CDBMail>(key);
    mail->data.key = key;
    mail->data.title = std::move(title);
    mail->data.body = std::move(body);
    mail->data.expireTime = std::move(expireTime);
    mail->data.isPush = isPush;
    return mail;
}

MailPtr CDBMail::Compose(std::string title, std::string body, std::string expireTime, bool isPush) {
    const auto expiry = Date::Parse(expireTime);
    if (!expiry) {
        Log::Error(fmt::format("A mail's expiry is no date: {}", expireTime));
        return nullptr;
    }
    if (Clock::Uptime() > *expiry) {
        Log::Info(fmt::format("{}_{}", Clock::Uptime().ToString(), expireTime));
        Log::Info("alreadyExpired");
        return nullptr;
    }

    // If the counter gives 12 and a push message already holds 12, the mail gets the next free
    // index. The bound in the loop ends the search at the largest int.
    int index = kIndexes.NextIndex();
    // Push messages take indexes without moving the counter.
    while (Listed(index) && index < std::numeric_limits<int>::max()) index = kIndexes.NextIndex();
    return SetMail(index, std::move(title), std::move(body), std::move(expireTime), isPush);
}

void CDBMail::Attach(int itemIndex, int itemCount) {
    data.listItem.push_back(itemIndex);
    data.listItemCount.push_back(itemCount);
}

void CDBMail::Post() {
    Mails().push_back(shared_from_this());
    Save();
    SaveMailListKey();
}

Date CDBMail::InAMonth() {
    // The month starts from the service's time, but expiry is judged by Clock::Uptime, which may
    // run ahead. If the service says 1 January and the clock noon on 31 January, 1 February is
    // less than a day off, so the month is counted from the clock instead.
    const Date expiry = ServiceManager::TIME().AddMonths(1);
    return expiry > Clock::Uptime().AddDays(1) ? expiry : Clock::Uptime().AddMonths(1);
}

void CDBMail::SendGrant(const std::string& name, int itemIndex, int itemCount) {
    Log::Info(fmt::format("Add Mail : {}", itemIndex));
    SetData(name, name, InAMonth().ToString(), itemIndex, itemCount, true);
}

void CDBMail::SendBoxes(const Data_ItemRow& box, int count) {
    // Each box travels in a mail of its own: a count of 3 sends three mails with one box each.
    for (int i = 0; i < count; ++i) SendGrant(TableExtensions::GetName(&box), box.m_UniqueIndex, 1);
}

void CDBMail::GetPackage(const Data_Shop_RubyRow& row) {
    for (const auto* reward : TableExtensions::GetRows(TableManager::_DATA_REWARD(), row.m_reward)) {
        const auto* grant = TableManager::_DATA_TOTALINDEX().GetRow(reward->m_itemId);
        // A reward without an index row is skipped and the rest of the package still goes out. A
        // box needs an item row as well.
        if (!grant) continue;
        if (grant->m_Type != eTOTAL_TYPE::BOX) {
            SendGrant(TableExtensions::GetName(grant), reward->m_itemId, reward->m_count);
        } else if (const auto* box = TableManager::_DATA_ITEM().GetRow(reward->m_itemId)) {
            SendBoxes(*box, reward->m_count);
        }
    }
}

} // namespace game

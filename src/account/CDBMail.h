#pragma once

#include <map>
#include <memory>

#include "app/Prelude.h"
#include "engine/time/Date.h"

namespace game {

class CDBMail;
struct Data_ItemRow;
struct Data_Shop_RubyRow;

/// A claimed mail leaves the mailbox, and can still be read through one of these.
using MailPtr = std::shared_ptr<CDBMail>;

/// Rewards that wait to be claimed. The static half is the mailbox, which is empty until `Build`.
class CDBMail : public std::enable_shared_from_this<CDBMail> {
public:
    static constexpr std::string_view TOTAL_LIST_KEY = "mail_totalList_A";
    /// Of each mail's record, which ends in its unique index.
    static constexpr std::string_view RECORD_KEY_PREFIX = "mail_data_";
    /// The next unique index, which the device alone keeps.
    static constexpr std::string_view KEY_NEXT_INDEX = "CDBMail.smartUniqueIndex";

    struct JSONClass {
        int key = 0;
        std::string title, body;
        std::string expireTime;
        bool isClear = false, isRewardGet = false, isValid = false;
        /// Title and body are shown as they are, not looked up as text keys.
        bool isPush = false;
        int stack = 0;
        /// Grants and their counts, pairwise.
        std::vector<int> listItem, listItemCount;
        /// Set only in records that come from the backend.
        int uniqueIndex = 0;
        FIELDS(key, title, body, expireTime, isClear, isRewardGet, isValid, isPush, stack, listItem, listItemCount,
               uniqueIndex)
    };

    /// What one box turned out to hold.
    struct Draw {
        int itemId = 0, count = 0;
    };

    /// Blank; `Load` reads its record.
    explicit CDBMail(int uniqueIndex) : m_uniqueIndex(uniqueIndex) {}

    int UniqueIndex() const { return m_uniqueIndex; }
    const JSONClass& Data() const { return data; }
    /// As they are shown.
    std::string Title() const;
    std::string Body() const;
    /// Always a month ahead if the stored text is no date.
    Date ExpireTime() const;
    /// By the uptime clock.
    bool IsExpired() const;
    const std::vector<int>& ListItem() const { return data.listItem; }
    const std::vector<int>& ListItemCount() const { return data.listItemCount; }
    /// After the claim: one draw for each box that the mail held, and the grant of the last (0 without one).
    const std::vector<Draw>& Draws() const { return m_draws; }

    /// Grants the contents, opens the boxes and deletes the mail. With `getAll` the caller shows what was drawn.
    /// Returns false, having paid nothing, for a mail that is already claimed or has to stay: a pass while offline, or
    /// a box with nothing to draw.
    bool GetReward(bool getAll);
    /// Fires with a claimed costume's id, for the mail's screen to offer to wear it and answer with `WearCostume`.
    static Event<int>& _EventCostumeClaimed();
    /// Puts the costume on if `wear`; either way fires `_EventWearCostume`.
    static void WearCostume(int id, bool wear);
    /// Fires with the player's answer when a claimed costume was offered to wear: true once it is worn.
    static Event<bool>& _EventWearCostume();
    /// Deletes it.
    void SetClear();

    void Save() const;
    /// Keeps what it has if no sound record is stored.
    void Load();

    // The mailbox

    /// Loads the mailbox; without `rebuild`, only if it is empty.
    static void Build(bool rebuild);
    /// Oldest first. Copy it to claim mails while walking it.
    static const std::vector<MailPtr>& GetMails();
    static void SaveMailListKey();
    static std::string RecordKey(int uniqueIndex);

    /// Sends one grant. Returns the mail's index, or 0 if `expireTime` is no date or is past.
    static int SetData(std::string title, std::string body, std::string expireTime, int itemIndex, int itemCount,
                       bool isRequest);
    /// Sends a gift from the backend.
    static void SetData(std::string title, std::string body, std::string expireTime, const std::vector<int>& itemList,
                        const std::vector<int>& itemCount);
    /// Sends the gift of a push message, whose entries are "key", "title", "body" and "item" ("100_50,200_1000").
    static void SetData(const std::map<std::string, std::string>& message);
    /// A mail without contents, neither listed nor saved.
    static MailPtr SetMail(int key, std::string title, std::string body, std::string expireTime, bool isPush);

    /// The usual expiry: a month on by the game clock, or by the uptime clock if that would already call it past.
    static Date InAMonth();
    /// Sends one grant for a month, under its name.
    static void SendGrant(const std::string& name, int itemIndex, int itemCount);
    /// Each in a mail of its own.
    static void SendBoxes(const Data_ItemRow& box, int count);
    /// Sends the contents of a shop package, a mail for each.
    static void GetPackage(const Data_Shop_RubyRow& row);

private:
    /// Null if the expiry rules the mail out.
    static MailPtr Compose(std::string title, std::string body, std::string expireTime, bool isPush);
    void Attach(int itemIndex, int itemCount);
    /// Lists and saves it.
    void Post();

    void Claim(int id, int count, bool getAll);
    void OpenBoxes(int id, int count, bool getAll);

    int m_uniqueIndex;
    JSONClass data;
    std::vector<Draw> m_draws;
};

} // namespace game

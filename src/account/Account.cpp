/*
 * Turns each account value into a read or write of the store, with checked preferences for the ads
 * flag and a private file for the password. Experience and currency setters store first and fire
 * their event second, so a listener that reads back finds the new value. Adding and spending are
 * built from those getters and setters, which gives them the same events and the same floor of
 * zero. Spending looks at the balance before it writes anything.
 */
#include "account/Account.h"

#include "account/CheckedPrefs.h"
#include "account/GameManager.h"
#include "account/LogItem.h"
#include "account/quests/QuestManager.h"
#include "app/audio/Sound.h"
#include "data/TableManager.h"
#include "engine/store/PrivateFile.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"
#include "engine/time/Clock.h"

namespace game::GameManager::ACCOUNT {
namespace {

// What a store without these keys reads as. A new account has them without anything being written.
constexpr int kFirstLevel = 1, kStartingCoin = 100, kStartingCash = 1000;
constexpr std::string_view kPasswordFile = "ACCOUNT_PW";

bool IsStoryRecorded(int story) {
    return OpenStory().find(std::to_string(story)) != std::string::npos;
}

} // namespace

// A value that is only stored.
#define STORED_INT(Name, key, fallback)      \
    int Name() {                             \
        return Store::GetInt(key, fallback); \
    }                                        \
    void Set##Name(int value) {              \
        Store::SetInt(key, value);           \
    }
#define STORED_TEXT(Name, key)                   \
    std::string Name() {                         \
        return Store::GetString(key);            \
    }                                            \
    void Set##Name(std::string value) {          \
        Store::SetString(key, std::move(value)); \
    }

// Each line defines a getter and its setter, so `STORED_INT(Lv, ...)` is where both `Lv` and
// `SetLv` come from. The last argument is what a missing key reads as: level 1, but 0 for the
// counters.
STORED_TEXT(BackendPlayerID, KEY_BACKEND_PLAYER_ID)
STORED_TEXT(AccountID, KEY_ACCOUNT_ID)
STORED_TEXT(DeviceID, KEY_DEVICE_ID)
STORED_TEXT(ServerTime, KEY_SERVER_TIME)
STORED_TEXT(UsingDronTicket, KEY_USING_DRON_TICKET)
STORED_INT(AccountNum, KEY_ACCOUNT_NUM, 0)
STORED_INT(Lv, KEY_LV, kFirstLevel)
STORED_INT(LuckyBagGold, KEY_LUCKY_BAG_GOLD, 0)
STORED_INT(LuckyBagCount, KEY_LUCKY_BAG_COUNT, 0)
STORED_INT(LeftLuckyBagCount, KEY_LEFT_LUCKY_BAG_COUNT, 0)

ChangeEvents& Events() {
    return State<ChangeEvents>();
}

bool IsFristLoginSuccess() {
    return Store::GetInt(KEY_FIRST_LOGIN_SUCCESS) == 1;
}

void SetIsFristLoginSuccess(bool value) {
    Store::SetInt(KEY_FIRST_LOGIN_SUCCESS, value);
}

// The store holds the enumerator's number, so reordering `eAccountType` would change what existing
// saves mean.
eAccountType AccountType() {
    return static_cast<eAccountType>(Store::GetInt(KEY_TYPE));
}

void SetAccountType(eAccountType value) {
    Store::SetInt(KEY_TYPE, static_cast<int>(value));
}

// Text that does not parse counts as missing. Until a date is kept, the answer moves on with the
// clock from call to call.
Date DateFirstStart() {
    return Date::Parse(Store::GetString(KEY_FIRST_START)).value_or(Clock::Uptime());
}

void KeepFirstStart() {
    if (!Store::HasKey(KEY_FIRST_START)) Store::SetString(KEY_FIRST_START, Clock::Uptime().ToString());
}

int ADS() {
    return CheckedPrefs::GetInt(KEY_ADS);
}

void SetADS(int value) {
    CheckedPrefs::SetInt(KEY_ADS, value);
}

std::string AccountPW() {
    return PrivateFile::Read(kPasswordFile);
}

// A failed write is only logged; the caller is not told.
void SetAccountPW(std::string_view value) {
    if (!PrivateFile::Write(kPasswordFile, value)) Log::Error("The account's password file cannot be written.");
}

int Exp() {
    return Store::GetInt(KEY_EXP);
}

void SetExp(int value) {
    Store::SetInt(KEY_EXP, value);
    Events()._EventChangeEXP.Fire(value);
}

int NeedExp() {
    const auto* row = TableManager::_DATA_ACCOUNTEXP().GetRow(Lv());
    return row ? row->m_NeedExp : std::numeric_limits<int>::max();
}

// If level 1 needs 100 and level 2 needs 150, adding 200 to 80 gives 280, then 180 at level 2,
// then 30 at level 3. The experience event fires for each of the three values, not just for the
// last.
void AddExp(int exp) {
    SetExp(Math::SaturatingAdd(Exp(), exp));
    const auto* level = TableManager::_DATA_ACCOUNTEXP().GetRow(Lv());
    // A need of 0 has to end the loop, since it would take nothing off and raise levels on and on.
    // Past the table's last row the rest of the experience stays as it is.
    while (level && level->m_NeedExp > 0 && Exp() >= level->m_NeedExp) {
        // The need belongs to the level being left, so it is paid before the level rises.
        // Listeners to this event still see the old level.
        SetExp(Exp() - level->m_NeedExp);
        SetLv(Lv() + 1);
        level = TableManager::_DATA_ACCOUNTEXP().GetRow(Lv());
        if (level) PlayFX("Eff_levelup");
    }
}

// Only a damaged save holds a balance below zero. It reads as zero, since differences with it would overflow.
int Coin() {
    return std::max(Store::GetInt(KEY_COIN, kStartingCoin), 0);
}

void SetCoin(int value) {
    Store::SetInt(KEY_COIN, value);
    Events()._EventChangeCoin.Fire(value);
}

// The sum starts from `Coin`, so a damaged negative balance counts as zero here too.
void AddCoin(int value) {
    LogItem::AddRecord(LogItem::Code::AddCoin, value);
    SetCoin(Math::SaturatingAdd(Coin(), value));
}

bool UseCoin(int value) {
    if (Coin() < value) return false;
    // Cannot fall below zero for a price of zero or more, as the balance was just compared with
    // it.
    SetCoin(Coin() - value);
    LogItem::AddRecord(LogItem::Code::UseCoin, value);
    return true;
}

int LastBattleCoin() {
    return std::max(Store::GetInt(KEY_LAST_BATTLE_COIN), 0);
}

void SetLastBattleCoin(int value) {
    Store::SetInt(KEY_LAST_BATTLE_COIN, value);
    Events()._EventChangeBattleCoin.Fire(value);
}

int Cash() {
    return std::max(Store::GetInt(KEY_CASH, kStartingCash), 0);
}

void SetCash(int value) {
    Store::SetInt(KEY_CASH, value);
    Events()._EventChangeCash.Fire(value);
}

void AddCash(int value) {
    LogItem::AddRecord(LogItem::Code::AddCash, value);
    SetCash(Math::SaturatingAdd(Cash(), value));
}

int PremiumCash() {
    return std::max(Store::GetInt(KEY_PREMIUM_CASH), 0);
}

void SetPremiumCash(int value) {
    Store::SetInt(KEY_PREMIUM_CASH, value);
    Events()._EventChangeCash.Fire(value);
}

void AddPremiumCash(int value) {
    LogItem::AddRecord(LogItem::Code::AddPremiumCash, value);
    SetPremiumCash(Math::SaturatingAdd(PremiumCash(), value));
}

// Each balance may be near the largest int by itself, so a plain sum could overflow.
int CashTotal() {
    return Math::SaturatingAdd(Cash(), PremiumCash());
}

// With 300 free and 500 premium rubies, a price of 450 leaves -150. That shortfall is added to the
// premium balance, which drops to 350, and the free one ends at 0.
bool UseCash(int value) {
    if (Cash() < value && CashTotal() < value) return false;
    const int left = Math::SaturatingAdd(Cash(), -value);
    SetCash(left);
    if (left >= 0) {
        LogItem::AddRecord(LogItem::Code::UseCash, value);
    } else {
        SetPremiumCash(PremiumCash() + left);
        SetCash(0);
    }
    // Reached only when the price was paid, from whichever balance.
    QuestManager::Instance().UpdateQuest(eQUEST_TRIGGER::cash_use);
    return true;
}

std::string OpenStory() {
    return Store::GetString(KEY_OPEN_STORY);
}

void SetOpenStory(std::string value) {
    Store::SetString(KEY_OPEN_STORY, std::move(value));
}

bool AddOpenStory(int value) {
    if (IsStoryRecorded(value)) return false;
    // The ";" goes after the id, not between ids: "3;5;" becomes "3;5;7;". `GetOpenStory` splits
    // at the same sign.
    SetOpenStory(fmt::format("{}{};", OpenStory(), value));
    return true;
}

std::vector<int> GetOpenStory() {
    return ParseInts(OpenStory(), ';');
}

// The first row of the chapter decides, and a chapter without a story row counts as not recorded.
bool CheckStroy(int chapter) {
    for (const auto& story : TableManager::_DATA_STAGE_CHAPTER_STORY()) {
        if (story.m_ChapterIndex == chapter) return IsStoryRecorded(story.m_UniqueIndex);
    }
    return false;
}

void ResetStoryData() {
    SetOpenStory({});
}

} // namespace game::GameManager::ACCOUNT

#pragma once

#include "app/Prelude.h"
#include "engine/time/Date.h"

namespace game::GameManager {

/// How the player logged in.
enum class eAccountType { UNKNOWN, GUEST, ANDROID, IOS };

/// Who the player is, their level and their currencies. Nothing is cached: every value is read from the store and
/// written to it at once. Setters of what the backend keeps a copy of ask for the upload.
namespace ACCOUNT {

/// From this many items on, granted equipment goes to the mail.
inline constexpr int INVENTORY_MAX = 180;

/// The stored keys, which the backend's copy names too. Kept as they have always been spelled.
inline constexpr std::string_view KEY_LV = "ACCOUNT_Lv", KEY_EXP = "ACCOUNT_Exp", KEY_COIN = "ACCOUNT_Coin",
                                  KEY_CASH = "ACCOUNT_Cash", KEY_PREMIUM_CASH = "ACCOUNT_PremiumCash",
                                  KEY_OPEN_STORY = "ACCOUNT_OpenStory", KEY_ADS = "ABS";
/// The keys that the device alone keeps: the sign-in, the older web client's, the run in progress, the first start.
inline constexpr std::string_view KEY_BACKEND_PLAYER_ID = "BackendPlayerID", KEY_ACCOUNT_ID = "AccountID",
                                  KEY_TYPE = "ACCOUNT_Type", KEY_FIRST_LOGIN_SUCCESS = "isFristLoginSuccess",
                                  KEY_DEVICE_ID = "DEVICE_ID", KEY_ACCOUNT_NUM = "ACCOUNT_Num",
                                  KEY_SERVER_TIME = "ServerTime", KEY_USING_DRON_TICKET = "ACCOUNT_UsingDronTicket",
                                  KEY_LUCKY_BAG_GOLD = "ACCOUNT_LuckyBagGold",
                                  KEY_LUCKY_BAG_COUNT = "ACCOUNT_LuckyBagCount",
                                  KEY_LEFT_LUCKY_BAG_COUNT = "ACCOUNT_LeftLuckyBagCount",
                                  KEY_LAST_BATTLE_COIN = "ACCOUNT_LastBattleCoin", KEY_FIRST_START = "DATE_FIRST_START";

/// Each fires after its value is stored, with that value.
struct ChangeEvents {
    Event<int> _EventChangeEXP, _EventChangeCoin, _EventChangeBattleCoin;
    /// For free and premium rubies alike, so the argument is not the total.
    Event<int> _EventChangeCash;
    /// After grants that may have changed several values, and the energy, at once.
    Event<> _EventChangeAll;
};
ChangeEvents& Events();

// Identity

/// Set by the first login with a platform account. Tutorials then count as finished.
bool IsFristLoginSuccess();
void SetIsFristLoginSuccess(bool value);
std::string BackendPlayerID();
void SetBackendPlayerID(std::string value);
/// What the player logs in with: a guest's generated identifier, or the platform account's.
std::string AccountID();
void SetAccountID(std::string value);
eAccountType AccountType();
void SetAccountType(eAccountType value);
/// When the lobby first opened on this device, by the uptime clock; now, until it has.
Date DateFirstStart();
/// Keeps the present moment as the first start, unless one is kept already.
void KeepFirstStart();
/// Above 0 once ads are removed.
int ADS();
void SetADS(int value);

// Kept for the older web client

std::string DeviceID();
void SetDeviceID(std::string value);
int AccountNum();
void SetAccountNum(int value);
/// Lives in a file that only its owner can read, not in the store. Never log it. Setting it empty deletes the file.
std::string AccountPW();
void SetAccountPW(std::string_view value);
std::string ServerTime();
void SetServerTime(std::string value);

// Level

int Lv();
void SetLv(int value);
/// Gathered toward the next level.
int Exp();
void SetExp(int value);
/// What the present level takes to leave; the largest int past the table's end.
int NeedExp();
/// Gains as many levels as that pays for.
void AddExp(int exp);

// Currencies. Sums stop at the largest int.

/// Gold.
int Coin();
void SetCoin(int value);
void AddCoin(int value);
/// False, with nothing changed, if the player cannot pay.
bool UseCoin(int value);
/// The gold of the last run, which the lobby counts down to 0. It is already part of `Coin`.
int LastBattleCoin();
void SetLastBattleCoin(int value);

/// Free rubies. A change asks for no upload: in a battle the run asks for it (`BattleReferee`), elsewhere it goes with
/// the account's next one.
int Cash();
void SetCash(int value);
void AddCash(int value);
/// Rubies from paid products.
int PremiumCash();
void SetPremiumCash(int value);
void AddPremiumCash(int value);
/// What prices are compared with.
int CashTotal();
/// Takes free rubies first. False, with nothing changed, if the player cannot pay.
bool UseCash(int value);

// Stories

/// The ids of the chapter stories already shown, each followed by ";".
std::string OpenStory();
void SetOpenStory(std::string value);
/// False if the story is recorded already, which it is when any recorded id contains its digits.
bool AddOpenStory(int value);
std::vector<int> GetOpenStory();
/// Whether the story of that chapter is recorded.
bool CheckStroy(int chapter);
void ResetStoryData();

// Counters that screens keep here

std::string UsingDronTicket();
void SetUsingDronTicket(std::string value);
int LuckyBagGold();
void SetLuckyBagGold(int value);
int LuckyBagCount();
void SetLuckyBagCount(int value);
int LeftLuckyBagCount();
void SetLeftLuckyBagCount(int value);

} // namespace ACCOUNT
} // namespace game::GameManager

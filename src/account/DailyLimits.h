#pragma once

#include "account/JSONDate.h"

/// What the shop allows only so often: goods for an ad, the box free for an ad, energy bought or watched for in a day.
/// The backend keeps a copy, so that a new device does not start them afresh.
namespace game::DailyLimits {

/// How often a card's goods were had for an ad in the 24 hours since the first time. Plain JSON under its card's key.
struct AdsCycle {
    JSONDate dateReset;
    int count = 0;
    FIELDS(dateReset, count)

    bool operator==(const AdsCycle&) const = default;
};

enum class Card { Gold, DroneTicket };
/// Each card's key is the prefix and the index of its row.
inline constexpr std::string_view KEY_GOLD_CARD = "UIShopGoldItem_", KEY_TICKET_CARD = "UIShopDronTicketItem_";
std::string CardKey(Card card, int index);
/// Starts and saves a new cycle if none is running.
AdsCycle CardAds(Card card, int index);
/// Counts one ad, and saves.
void CountCardAd(Card card, int index);

/// One card's cycle, as the backend keeps it.
struct CardRecord {
    int card = 0; ///< 0 gold, 1 drone tickets
    int index = 0;
    AdsCycle cycle;
    FIELDS(card, index, cycle)

    bool operator==(const CardRecord&) const = default;
};
/// Every card's stored cycle, in the order of their keys.
std::vector<CardRecord> StoredCards();
/// Null where the device has none.
std::optional<AdsCycle> StoredCard(Card card, int index);
void SaveCard(const CardRecord& record);

/// When the box is free again for an ad. Plain JSON.
struct FreeBoxRecord {
    static constexpr std::string_view KEY = "PanelLobbyShop_Box";

    JSONDate dateActive;
    FIELDS(dateActive)
};
/// Seconds until the box is free for an ad; where no time is stored it is free now, and that is stored.
double SecondsToFreeBox();
void SetFreeBoxTime(Date time);

/// The day of the energy offer's counts, "2026-3-5", and the counts of that day. Checked.
inline constexpr std::string_view KEY_ENERGY_DAY = "ENERGY_BUY_TIME", KEY_ENERGY_ADS = "ENERGY_ADS_COUNT",
                                  KEY_ENERGY_BOUGHT = "ENERGY_BUY_COUNT";
/// Starts the counts afresh on a day that is not theirs.
void StartEnergyDay();
int EnergyAdsWatched();
int EnergyBought();
void CountEnergyAd();
void CountEnergyBought();

} // namespace game::DailyLimits

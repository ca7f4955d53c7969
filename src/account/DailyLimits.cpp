/*
 * Keeps three kinds of limit, all by the time of `ServiceManager`. Card cycles and the free box
 * are plain JSON records, while the energy counts are checked values. Looking can also write:
 * `CardAds` and `SecondsToFreeBox` store a fresh record where none serves. The energy counters do
 * not look at the day, so `StartEnergyDay` has to run before they are read or raised.
 */
#include "account/DailyLimits.h"

#include "account/CheckedPrefs.h"
#include "app/ServiceManager.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"

namespace game::DailyLimits {
namespace {

// `StoredCards` finds only the cards listed here, so a new one needs an entry, and a prefix in
// `PrefixOf`.
constexpr Card kCards[] = {Card::Gold, Card::DroneTicket};

std::string_view PrefixOf(Card card) {
    return card == Card::Gold ? KEY_GOLD_CARD : KEY_TICKET_CARD;
}

void Save(const AdsCycle& cycle, Card card, int index) {
    Store::SetString(CardKey(card, index), ToJson(cycle));
}

void Count(std::string_view key) {
    // A count that is missing or fails its check reads as 0, so this makes it 1.
    CheckedPrefs::SetInt(key, CheckedPrefs::GetInt(key) + 1);
}

} // namespace

std::string CardKey(Card card, int index) {
    return fmt::format("{}{}", PrefixOf(card), index);
}

std::optional<AdsCycle> StoredCard(Card card, int index) {
    return FromJson<AdsCycle>(Store::GetString(CardKey(card, index)));
}

AdsCycle CardAds(Card card, int index) {
    const auto stored = StoredCard(card, index);
    // A cycle ends at its reset time exactly; a missing or unreadable one is replaced in the same
    // way.
    if (stored && stored->dateReset.GetDateTime() > ServiceManager::TIME()) return *stored;
    Save(AdsCycle(), card, index);
    return {};
}

void CountCardAd(Card card, int index) {
    AdsCycle cycle = CardAds(card, index);
    // Only the first ad sets the reset. Ads at 10:00 and 15:00 give a count of 2 that lapses at
    // 10:00 the next day.
    if (cycle.count++ == 0) cycle.dateReset.SetDateTime(ServiceManager::TIME().AddDays(1));
    Save(cycle, card, index);
}

std::vector<CardRecord> StoredCards() {
    std::vector<CardRecord> records;
    for (const std::string& key : Store::Keys()) {
        for (const Card card : kCards) {
            const std::string_view prefix = PrefixOf(card);
            if (!key.starts_with(prefix)) continue;
            const auto index = ParseInt(std::string_view(key).substr(prefix.size()));
            // The key must be the one that `CardKey` would build. An ending such as "07" would
            // otherwise pass for card 7, whose record has another key.
            if (!index || CardKey(card, *index) != key) continue;
            if (const auto cycle = StoredCard(card, *index))
                records.push_back({static_cast<int>(card), *index, *cycle});
        }
    }
    return records;
}

void SaveCard(const CardRecord& record) {
    Save(record.cycle, static_cast<Card>(record.card), record.index);
}

void SetFreeBoxTime(Date time) {
    FreeBoxRecord record;
    record.dateActive.SetDateTime(time);
    Store::SetString(FreeBoxRecord::KEY, ToJson(record));
}

double SecondsToFreeBox() {
    const auto record = FromJson<FreeBoxRecord>(Store::GetString(FreeBoxRecord::KEY));
    // Negative once the time has passed: five minutes later it is -300.
    if (record) return (record->dateActive.GetDateTime() - ServiceManager::TIME()).TotalSeconds();
    SetFreeBoxTime(ServiceManager::TIME());
    return 0;
}

void StartEnergyDay() {
    const Date now = ServiceManager::TIME();
    const std::string today = fmt::format("{}-{}-{}", now.Year(), now.Month(), now.Day());
    if (today == CheckedPrefs::GetString(KEY_ENERGY_DAY)) return;
    CheckedPrefs::SetString(KEY_ENERGY_DAY, today);
    CheckedPrefs::SetInt(KEY_ENERGY_ADS, 0);
    CheckedPrefs::SetInt(KEY_ENERGY_BOUGHT, 0);
}

int EnergyAdsWatched() {
    return CheckedPrefs::GetInt(KEY_ENERGY_ADS);
}

int EnergyBought() {
    return CheckedPrefs::GetInt(KEY_ENERGY_BOUGHT);
}

void CountEnergyAd() {
    Count(KEY_ENERGY_ADS);
}

void CountEnergyBought() {
    Count(KEY_ENERGY_BOUGHT);
}

} // namespace game::DailyLimits

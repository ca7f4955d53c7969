/*
 * Writes the shop's records as JSON to the plain store, and tells by the game clock whether the
 * stored daily offers are still today's.
 */
#include "account/ShopRecords.h"

#include "app/ServiceManager.h"

namespace game::ShopRecords {
namespace {

// Dates are compared as text, so a change of this format would make stored dates differ and
// today's offers count as old.
std::string TodaysDate() {
    return ServiceManager::TIME().ToString("yyyy-MM-dd");
}

// The write asks for the record's upload by itself.
template <class Record>
void Put(const Record& record) {
    Store::SetString(Record::KEY, ToJson(record));
}

} // namespace

void Save(const ShopItemRecord& record) {
    Put(record);
}

void SaveDrawn(const ShopItemRecord& record) {
    Store::SetInt(ShopItemRecord::KEY_RESET_DAY, ServiceManager::TIME().DayOfYear());
    Store::SetString(ShopItemRecord::KEY_RESET_DATE, TodaysDate());
    // The record goes last, so the day and date are already stored when its write asks for the
    // upload.
    Save(record);
}

bool AreDrawnToday() {
    const std::string date = Store::GetString(ShopItemRecord::KEY_RESET_DATE);
    return Store::GetInt(ShopItemRecord::KEY_RESET_DAY) == ServiceManager::TIME().DayOfYear() &&
           (date.empty() || date == TodaysDate());
}

void Save(const ShopItemMileageRecord& mileage) {
    Put(mileage);
}

void Save(const ShopSummonMileageRecord& mileage) {
    Put(mileage);
}

void Save(const ShopPackageRecord& packages) {
    Put(packages);
}

} // namespace game::ShopRecords

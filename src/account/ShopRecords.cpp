#include "account/ShopRecords.h"

#include "account/RecordEvents.h"
#include "app/ServiceManager.h"

namespace game::ShopRecords {
namespace {

std::string TodaysDate() {
    return ServiceManager::TIME().ToString("yyyy-MM-dd");
}

template <class Record>
void Put(const Record& record, SYNC_TYPE kind) {
    Store::SetString(Record::KEY, ToJson(record));
    RecordChanged(kind);
}

} // namespace

void Save(const ShopItemRecord& record) {
    Put(record, SYNC_TYPE::SHOP_ITEM);
}

void SaveDrawn(const ShopItemRecord& record) {
    Store::SetInt(ShopItemRecord::KEY_RESET_DAY, ServiceManager::TIME().DayOfYear());
    Store::SetString(ShopItemRecord::KEY_RESET_DATE, TodaysDate());
    Save(record);
}

bool AreDrawnToday() {
    const std::string date = Store::GetString(ShopItemRecord::KEY_RESET_DATE);
    return Store::GetInt(ShopItemRecord::KEY_RESET_DAY) == ServiceManager::TIME().DayOfYear() &&
           (date.empty() || date == TodaysDate());
}

void Save(const ShopItemMileageRecord& mileage) {
    Put(mileage, SYNC_TYPE::SHOP_MILEAGE_ITEM);
}

void Save(const ShopSummonMileageRecord& mileage) {
    Put(mileage, SYNC_TYPE::SHOP_MILEAGE_SUMMON);
}

void Save(const ShopPackageRecord& packages) {
    Put(packages, SYNC_TYPE::PACKAGE);
}

} // namespace game::ShopRecords

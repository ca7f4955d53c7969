/*
 * Offers starter and weekly packages and records what was bought. The lists are built from the
 * table once; each update then applies the purchase record to them and chooses the layout. A
 * purchase comes back through CBBuy, which extends the record, saves it and updates the panel. The
 * record is shared state reached through Load, which returns null until it has first been read
 * online, so its callers check for that.
 */
#include "shop/packages/PanelLobbyShop_Package.h"

#include "account/ShopRecords.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "shop/packages/ClassPackage.h"
#include "shop/packages/PanelLobbyShop_Package_Group.h"

namespace game {
namespace {

using Purchase = ShopPackageRecord::Purchase;

struct Purchases : ProfileState {
    std::optional<ShopPackageRecord> jsonData;
};

/// Reads the record on its first use online. Null before that.
ShopPackageRecord* Load() {
    std::optional<ShopPackageRecord>& record = State<Purchases>().jsonData;
    if (!record && NetworkBase::isConnect()) {
        record = ShopRecords::Load<ShopPackageRecord>();
        // With no stored record, an empty one is created and saved at once.
        if (!record) ShopRecords::Save(record.emplace());
        // Drops weekly purchases whose return date has come, which puts those packages on sale
        // again. This happens in memory; storage gets the shortened list with the next save.
        std::erase_if(record->listPurchase, [](const Purchase& purchase) {
            return purchase.type == ClassPackage::kWeekly &&
                   purchase.dateActive.GetDateTime() <= ServiceManager::TIME();
        });
    }
    return record ? &*record : nullptr;
}

// Midnight at the start of the next Monday, never today. Counting Sunday as 0, a Sunday adds (7 -
// 0) % 7 + 1 = 1 day, a Monday 7 and a Saturday 2.
Date NextMonday(Date now) {
    constexpr int kWeek = 7;
    return now.Midnight().AddDays((kWeek - now.DayOfWeek()) % kWeek + 1);
}

} // namespace

REGISTER(PanelLobbyShop_Package, packageGroupStart, packageGroupWeek, packageGroupWeekSolo, txtTitle);

void PanelLobbyShop_Package::UpdateUI() {
    if (!std::exchange(m_built, true)) BuildLists();
    // Has to come before the check below, since it removes bought starters and may empty that
    // list.
    MarkPurchases();

    const bool hasStarters = !listPackage.empty();
    packageGroupStart->SetActive(hasStarters);
    packageGroupWeek->SetActive(hasStarters);
    // The weekly group has a second layout for when it stands alone, so exactly one of the two is
    // active.
    packageGroupWeekSolo->SetActive(!hasStarters);
    const auto onBought = [this](std::string key) { CBBuy(key); };
    if (hasStarters) packageGroupStart->Set(listPackage, onBought);
    (hasStarters ? packageGroupWeek : packageGroupWeekSolo)->Set(listPackageWeek, onBought);
}

void PanelLobbyShop_Package::BuildLists() {
    for (const auto& row : TableManager::_DATA_SHOP_PACKAGE()) {
        // The package points at the table's row, which must stay in place as long as the lists do.
        const auto package = std::make_shared<ClassPackage>(ClassPackage{&row, RewardsOfGroup(row.m_reward)});
        if (row.m_type == ClassPackage::kStarter) listPackage.push_back(package);
        if (row.m_type == ClassPackage::kWeekly) listPackageWeek.push_back(package);
    }
}

void PanelLobbyShop_Package::MarkPurchases() {
    const ShopPackageRecord* record = Load();
    // Without a record the lists stay as they are, and the flag tells that state from having
    // bought nothing.
    m_knowsPurchases = record != nullptr;
    if (!record) return;
    for (const Purchase& purchase : record->listPurchase) {
        const auto isIt = [&](const auto& package) { return package->row->m_index == purchase.index; };
        // A bought starter leaves the list for good, while a bought weekly package stays, marked
        // with the date it returns.
        std::erase_if(listPackage, isIt);
        if (const auto weekly = std::ranges::find_if(listPackageWeek, isIt); weekly != listPackageWeek.end()) {
            (*weekly)->isPurchased = true;
            (*weekly)->dateActive = purchase.dateActive.GetDateTime();
        }
    }
}

void PanelLobbyShop_Package::CBBuy(const std::string& stStoreKey) {
    const auto& rows = TableManager::_DATA_SHOP_PACKAGE();
    // The store key is matched against m_name, whereas the record identifies a package by m_index.
    const auto row = std::ranges::find(rows, stStoreKey, &Data_Shop_PackageRow::m_name);
    ShopPackageRecord* record = Load();
    if (row == rows.end() || !record) return;

    // The reference is valid only until the list next grows, so the date is filled in right away.
    Purchase& purchase = record->listPurchase.emplace_back(Purchase{row->m_index, row->m_type});
    // Only a weekly package comes back; a starter gets the default date, which the expiry in Load
    // ignores because it checks the type first.
    purchase.dateActive.SetDateTime(row->m_type == ClassPackage::kWeekly ? NextMonday(ServiceManager::TIME()) : Date());
    // Up with the goods, or a new device would offer the package again.
    ShopRecords::Save(*record);
    UpdateUI();
}

void PanelLobbyShop_Package::RemovePackage(int index) {
    ShopPackageRecord* record = Load();
    if (!record) return;
    // Removes all entries with this index, should a package have been recorded more than once.
    std::erase_if(record->listPurchase, [index](const Purchase& purchase) { return purchase.index == index; });
    ShopRecords::Save(*record);
}

} // namespace game

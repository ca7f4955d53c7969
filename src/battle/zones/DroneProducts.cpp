/*
 * Picks what the drone's shop puts on sale by weighted draws from one group of shop rows. A draw
 * that lands on nothing, or on something of no use to the player, is thrown away and repeated.
 * HasOffer guards that loop: it walks the same running sums as the draw and lets it go on only if
 * some draw can succeed.
 */
#include "battle/zones/DroneProducts.h"

#include "data/TableExtensions.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

using Product = Data_Drone_StageShopRow;

constexpr int kAllShares = 100000;
constexpr int kAbilityProduct = 2;
constexpr size_t kOffered = 2;

bool CanOffer(const Product* row) {
    if (!row || row->m_UniqueIndex <= 0) return false;
    // Only ability rows can be refused here, once that ability is at its highest level.
    return row->m_itemtype != kAbilityProduct || !AbilityManager::IsMaxLv(static_cast<eABILITY_TYPE>(row->m_ItemIndex));
}

/// Null when the shares add up to less than the draw.
const Product* GetRandomDroneProduct(const Rows<Product>& rows) {
    // The first row whose running sum reaches the draw wins. With shares of 30000 and 70000, a
    // draw of 30000 takes the first row and 30001 the second.
    int left = Random::Range(0, kAllShares);
    for (const Product* row : rows) {
        left -= row->m_Chance;
        if (left <= 0) return row;
    }
    return nullptr;
}

/// Whether drawing again and again will come to an end.
bool HasOffer(const Rows<Product>& rows) {
    int sum = 0;
    int reached = 0;
    for (const Product* row : rows) {
        sum += row->m_Chance;
        // The row needs a draw of its own, above what earlier rows have reached and no higher than
        // 99999. Behind rows that already reach 99999 it could never come up, and counting it
        // would keep the loop running forever.
        if (sum > reached && reached < kAllShares - 1 && CanOffer(row)) return true;
        reached = std::max(reached, sum);
    }
    return false;
}

} // namespace

std::vector<int> DrawDroneProducts(int group) {
    const auto& rows = TableExtensions::GetRows(TableManager::_DATA_DRONE_STAGESHOP(), group);
    std::vector<int> products;
    while (HasOffer(rows) && products.size() < kOffered) {
        if (const Product* drawn = GetRandomDroneProduct(rows); CanOffer(drawn))
            products.push_back(drawn->m_UniqueIndex);
    }
    return products;
}

} // namespace game

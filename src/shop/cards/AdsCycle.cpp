/*
 * Loads, renews and counts a stored cycle of ads, one for each key.
 */
#include "shop/cards/AdsCycle.h"

#include "app/ServiceManager.h"
#include "shop/Till.h"

namespace game {

AdsCycle AdsCycle::Load(const std::string& key) {
    const auto stored = Till::Load<AdsCycle>(key);
    if (stored && stored->dateReset.GetDateTime() > ServiceManager::TIME()) return *stored;
    Till::Save(AdsCycle(), key);
    return {};
}

void AdsCycle::Count(const std::string& key) {
    AdsCycle cycle = Load(key);
    // Only the first ad sets the end of the cycle; later ones leave it, so they do not prolong it.
    if (cycle.count++ == 0) cycle.dateReset.SetDateTime(ServiceManager::TIME().AddDays(1));
    Till::Save(cycle, key);
}

} // namespace game

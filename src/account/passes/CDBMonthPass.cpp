/*
 * Activates the month pass, once it is on sale and loaded: dates its expiration 31 days ahead,
 * marks it bought and saves.
 */
#include "account/passes/CDBMonthPass.h"

#include "account/passes/CDBPass.h"
#include "app/ServiceManager.h"

namespace game {

bool CDBMonthPass::ActivePass() {
    constexpr int kDays = 31;
    if (!CDBPass::IsOnSale() || !Load()) return false;
    GetData()->expiration.SetDateTime(ServiceManager::TIME().AddDays(kDays));
    GetData()->isPurchase = true;
    Save();
    return true;
}

} // namespace game

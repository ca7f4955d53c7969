#pragma once

#include "account/Rewards.h"
#include "app/Prelude.h"
#include "engine/time/Date.h"

namespace game {

struct Data_Shop_PackageRow;

/// A package as its section shows it.
struct ClassPackage {
    /// A row's `m_type`.
    static constexpr int kStarter = 1, kWeekly = 2;

    const Data_Shop_PackageRow* row = nullptr;
    Rewards listItem;
    bool isPurchased = false;
    /// When a weekly package that is bought comes back; else the earliest date.
    Date dateActive;
};

using PackageList = std::vector<std::shared_ptr<ClassPackage>>;

} // namespace game

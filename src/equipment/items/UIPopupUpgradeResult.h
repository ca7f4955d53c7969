#pragma once

#include "equipment/items/UIPopupEquipmentInfo.h"
#include "equipment/items/UIPopupItemGain.h"

namespace game {

/// The outcome of one enchant. It describes the level to come, so fill it before the item is raised.
class UIPopupUpgradeResult final : public UIPopupItemGain {
    COMPONENT(UIPopupUpgradeResult, UIPopupItemGain);

public:
    void Set(const UIPopupEquipmentInfo::Params& param) { Set(param.itemData); }
    void Set(const ItemPtr& itemData);
};

} // namespace game

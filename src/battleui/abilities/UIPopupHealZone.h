#pragma once

#include "battleui/abilities/UIPopupHealFloorOffer.h"

namespace game {

/// The heal floor's free choice between an extra ability and healing.
class UIPopupHealZone final : public UIPopupHealFloorOffer {
    COMPONENT(UIPopupHealZone, UIPopupHealFloorOffer);

protected:
    void OnStart() override;
    void OnLocalize() override;
    AbilityRows Draw(const AbilityRows& extras) const override;
};

} // namespace game

#pragma once

#include "battleui/abilities/UIPopupHealFloorOffer.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// The vendor's offer: an extra ability for an ad.
class PopupBattleNewAbility final : public UIPopupHealFloorOffer {
    COMPONENT(PopupBattleNewAbility, UIPopupHealFloorOffer);

protected:
    void OnStart() override;
    void OnLocalize() override;
    AbilityRows Draw(const AbilityRows& extras) const override { return DrawAbilities(extras, 1, 1); }

private:
    void WatchAd();

    Ref<Button> btnAds, btnCancel;
};

} // namespace game

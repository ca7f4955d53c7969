#pragma once

#include "battleui/abilities/UIPopupAbilityOffer.h"

namespace game {

/// The base of the two offers of a heal floor. The run's clock stands still while one is shown.
class UIPopupHealFloorOffer : public UIPopupAbilityOffer {
    COMPONENT(UIPopupHealFloorOffer, UIPopupAbilityOffer);

public:
    /// Takes that card, and hides a moment later.
    void Select(size_t n);

protected:
    void OnShow(const IParams* p) override;
    void OnHide() override;

    /// What to offer, given the extra abilities that are left, of which there is at least one.
    virtual AbilityRows Draw(const AbilityRows& extras) const = 0;
};

} // namespace game

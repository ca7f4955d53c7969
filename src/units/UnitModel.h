#pragma once

#include "units/UnitAnimator.h"

namespace game {

/// The relay on a model that a unit wears. Besides the events that every relay passes on, it passes on the effects
/// that the model's clips name, which the unit plays on its own hierarchy, and the attack event that the unit's other
/// components may hear.
class UnitModel final : public UnitAnimator {
    COMPONENT(UnitModel, UnitAnimator);

protected:
    void OnAnimationPlayAsset(const std::string& path) override;

private:
    /// Passed on as an action, so that a clip can name it.
    void OnAnimationAttack();
};

} // namespace game

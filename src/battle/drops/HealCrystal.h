#pragma once

#include "battle/drops/IngameDropObject.h"

namespace game {

/// Heals by `fValue`, or if that is 0 by the player's own recovery.
class HealCrystal final : public IngameDropObject {
    COMPONENT(HealCrystal, IngameDropObject);

protected:
    void OnItemGet() override;
};

} // namespace game

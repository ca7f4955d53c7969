#pragma once

#include "battle/drops/IngameDropObject.h"

namespace game {

/// Experience. A zone's end counts the values of its crystals; only in survival does the pick-up itself pay.
class DropCrystal final : public IngameDropObject {
    COMPONENT(DropCrystal, IngameDropObject);

protected:
    float DropArea() const override { return 20; }
    void OnCreate() override;
    void OnItemGet() override;
};

} // namespace game

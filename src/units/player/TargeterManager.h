#pragma once

#include "app/Prelude.h"

namespace game {

/// Marks the units that the player is aiming at, the newest first, for as long as it has markers.
class TargeterManager final : public Component {
    COMPONENT(TargeterManager, Component);

public:
    /// The one that woke last.
    static Ref<TargeterManager> Instance();

protected:
    void OnWake() override;
    void OnAfterFrame() override;

private:
    /// Each is scaled by its unit's size.
    std::vector<Ref<Object>> targeter;
};

} // namespace game

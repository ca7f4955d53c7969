#pragma once

#include "app/Prelude.h"

namespace game {

/// Has the button on its object ignore taps for a while after each one.
class UIButtonDelay final : public Component {
    COMPONENT(UIButtonDelay, Component);

protected:
    void OnWake() override;

private:
    /// In scaled seconds.
    float DelayTime = 0.5f;
};

} // namespace game

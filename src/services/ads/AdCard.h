#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

namespace services {

/// Takes the place of an ad: it covers the game, says that no provider is connected, and counts down in real time.
class AdCard final : public engine::Component {
    COMPONENT(AdCard, engine::Component);

public:
    /// `onClosed` is told whether the count-down was sat out.
    static void Open(engine::Callback<bool> onClosed);

    void CloseEarly() { Close(false); }

protected:
    void OnFrame() override;

private:
    void Close(bool watched);

    float seconds = 3;
    engine::Ref<engine::Label> txtCount;
    engine::Ref<engine::Slider> barWatched;

    float m_elapsed = 0;
    engine::Callback<bool> m_onClosed;
};

} // namespace services

#pragma once

#include "app/Prelude.h"

namespace engine {
class Tween;
}

namespace game {

/// Plays tweens from their start whenever its object is activated, and again at an interval if it has one.
class UReactiveTweener final : public Component {
    COMPONENT(UReactiveTweener, Component);

public:
    void Play();
    /// Puts them at their end.
    void Stop();

protected:
    void OnWake() override;
    void OnActivated() override;

private:
    Task coLoop();

    bool Replay = true;
    float loopTime = 0;
    /// By default those of its own object.
    std::vector<Ref<Tween>> mTweener;

    Task m_loop;
};

} // namespace game

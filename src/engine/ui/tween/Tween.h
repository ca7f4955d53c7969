#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Ease.h"

namespace engine {

enum class TweenRepeat { Once, Loop, PingPong };

constexpr auto EnumNames(TweenRepeat) {
    return std::to_array<std::string_view>({"once", "loop", "pingPong"});
}

/// Moves one value of its object from `from` to `to`. It plays while it is enabled, and disables itself at its end.
class Tween : public Component {
    COMPONENT(Tween, Component);

public:
    /// Runs on from where it stands.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Goes to the start of its present direction, and will wait out its delay again.
    void ResetToBeginning();
    /// From the start, forward.
    void Replay();
    /// Shows the value at a point from 0 to 1, and goes on from there.
    void Sample(float factor);

    float duration = 0.25f;
    float delay = 0;
    Ease ease = Ease::Linear;
    /// Fires at the end of a single run, in either direction.
    Event<> onFinished;

protected:
    /// `share` may leave 0..1 under an ease that overshoots.
    virtual void Apply(float share) = 0;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Running;

    void Play(float direction);
    void Advance();

    TweenRepeat repeat = TweenRepeat::Once;
    /// Follows the game's time scale, and so stands still in a pause.
    bool scaled = false;
    /// Plays from the start whenever its object is activated, as a popup's entrance does.
    bool replays = false;

    float m_factor = 0, m_direction = 1, m_waited = 0;
    /// It has reached its end, but stays enabled so as to hear of the next activation.
    bool m_resting = false;
    RosterSeat m_seat;
};

} // namespace engine

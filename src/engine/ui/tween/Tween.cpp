/*
 * Drives the active tweens from one step in the Tweens phase. Activation seats a tween in a shared
 * roster and deactivation takes it out. Each frame Advance waits out the delay, then moves
 * m_factor by the frame's share of the duration, and Sample clamps it, eases it and hands it to
 * Apply.
 */
#include "engine/ui/tween/Tween.h"

#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

struct Tween::Running {
    Running() {
        Engine::Current().AddStep(Phase::Tweens, [this] {
            tweens.ForEach([](Tween& tween) { tween.RunHook("tween", [&] { tween.Advance(); }); });
        });
    }

    Roster<Tween> tweens;
};

REGISTER(Tween, duration, delay, ease, repeat, scaled, replays, onFinished, PlayForward, PlayReverse, Replay);

void Tween::OnActivated() {
    State<Running>().tweens.Add(*this, m_seat);
    if (replays) Replay();
    // Shows the value now, since Advance applies nothing until the delay is over.
    Sample(m_factor);
}

void Tween::OnDeactivated() {
    State<Running>().tweens.Remove(m_seat);
}

void Tween::Play(float direction) {
    m_direction = direction;
    m_resting = false;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    m_waited = 0;
    Sample(m_direction > 0 ? 0 : 1);
}

void Tween::Replay() {
    // Comes first, because ResetToBeginning chooses its end by the direction.
    m_direction = 1;
    ResetToBeginning();
    PlayForward();
}

void Tween::Sample(float factor) {
    m_factor = Math::Clamp01(factor);
    Apply(Eased(ease, m_factor));
}

void Tween::Advance() {
    if (m_resting) return;
    const float seconds = scaled ? Time::Delta() : Time::UnscaledDelta();
    if (m_waited < delay) {
        m_waited += seconds;
        return;
    }

    // A duration of 0 goes the whole way in one step.
    float factor = m_factor + m_direction * (duration > 0 ? seconds / duration : 1);
    const bool atEnd = m_direction > 0 ? factor >= 1 : factor <= 0;
    if (atEnd && repeat == TweenRepeat::Loop) factor = Math::Repeat(factor, 1);
    if (atEnd && repeat == TweenRepeat::PingPong) {
        factor = Math::PingPong(factor, 1);
        m_direction = -m_direction;
    }
    Sample(factor);
    if (!atEnd || repeat != TweenRepeat::Once) return;

    // Both are settled before the event, so that a listener may play the tween again without being
    // overruled.
    m_resting = replays;
    SetEnabled(replays);
    onFinished.Fire();
}

} // namespace engine

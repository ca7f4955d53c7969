/*
 * Replays a set of tweens together. With a loop time above 0, `Play` starts a task that waits that
 * long and calls `Play` again.
 */
#include "app/widgets/UReactiveTweener.h"

#include "engine/content/Register.h"
#include "engine/ui/tween/Tween.h"

namespace game {

REGISTER(UReactiveTweener, Replay, loopTime, mTweener, Play, Stop);

void UReactiveTweener::OnWake() {
    // A list set in the layout is kept as it is.
    if (mTweener.empty()) mTweener = Owner().GetComponents<Tween>();
}

void UReactiveTweener::OnActivated() {
    if (Replay) Play();
}

void UReactiveTweener::Play() {
    for (const Ref<Tween>& tween : mTweener) {
        if (tween) tween->Replay();
    }
    // Drops the pending round, so that a call in between restarts the interval and does not add a
    // second loop.
    m_loop.Stop();
    if (loopTime > 0) m_loop = StartTask(coLoop());
}

void UReactiveTweener::Stop() {
    for (const Ref<Tween>& tween : mTweener) {
        if (tween) tween->Sample(1);
    }
}

Task UReactiveTweener::coLoop() {
    co_await Wait::Seconds(loopTime);
    Play();
}

} // namespace game

/*
 * Runs clips along a clock that moves forward until Stop resets it. OnFrame calls Seek, which
 * moves the time and has each track bring its clips up to it; a clip's stage records which of its
 * callbacks are due. Callbacks may stop the timeline while it is being evaluated, so stages are
 * set before the calls and checked after a start.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Keeps the target active while it lasts.
class ActivateClip final : public TimelineClip {
    REFLECT(ActivateClip, TimelineClip);

protected:
    void OnClipStart(Ref<Object> target) override { target->SetActive(true); }
    // The target may be empty by now, for instance when the timeline stops as things are torn
    // down.
    void OnClipPause(Ref<Object> target) override {
        if (target) target->SetActive(false);
    }
};

/// Starts a state of the target's animator.
class AnimateClip final : public TimelineClip {
    REFLECT(AnimateClip, TimelineClip);

protected:
    void OnClipStart(Ref<Object> target) override { target->GetComponent<Animator>()->Play(state); }

private:
    std::string state;
};

/// Calls actions as it starts.
class CallClip final : public TimelineClip {
    REFLECT(CallClip, TimelineClip);

protected:
    void OnClipStart(Ref<Object>) override { call.Fire(); }

private:
    Event<> call;
};

REGISTER(ActivateClip);
REGISTER(AnimateClip, state);
REGISTER(CallClip, call);

} // namespace

REGISTER(TimelineClip, start, duration);
REGISTER(TimelineTrack, target);
REGISTER(Timeline, playOnActivation, unscaled, onFinished, Play, Stop, SeekToEnd);

void TimelineTrack::OnLoadChild(const Element& child, Loader& loader) {
    m_entries.push_back({loader.Create<TimelineClip>(child)});
}

float TimelineTrack::End() const {
    float end = 0;
    for (const Entry& entry : m_entries) end = std::max(end, entry.clip->End());
    return end;
}

void TimelineTrack::Rewind() {
    for (Entry& entry : m_entries) entry.stage = Stage::Ahead;
}

// A clip from 1 to 3 gets a share of 0.5 at time 2. If time jumps from 0 to 5, it starts and ends
// in the same call, with no frame between.
void TimelineTrack::Evaluate(float time) {
    for (auto& [clip, stage] : m_entries) {
        if (stage == Stage::Over || time < clip->start) continue;
        // A paused clip is started again here when the timeline goes on.
        if (std::exchange(stage, Stage::Playing) != Stage::Playing) clip->OnClipStart(target);
        if (stage != Stage::Playing) return; // the clip stopped the timeline
        if (time < clip->End()) {
            // The time lies between start and end, so the duration is above 0.
            clip->OnClipFrame(target, (time - clip->start) / clip->duration);
        } else {
            stage = Stage::Over;
            clip->OnClipPause(target);
        }
    }
}

void TimelineTrack::Pause() {
    for (auto& [clip, stage] : m_entries) {
        if (stage != Stage::Playing) continue;
        // Set before the call, so that a nested Pause does not pause the clip twice.
        stage = Stage::Paused;
        clip->OnClipPause(target);
    }
}

void Timeline::OnLoadChild(const Element& child, Loader& loader) {
    m_tracks.push_back(loader.Create<TimelineTrack>(child));
}

float Timeline::Duration() const {
    float end = 0;
    for (const auto& track : m_tracks) end = std::max(end, track->End());
    return end;
}

void Timeline::OnActivated() {
    if (playOnActivation) Play();
}

void Timeline::Play() {
    // At the end, playing begins anew; anywhere else it goes on from the present time.
    if (m_time >= Duration()) Stop();
    m_playing = true;
}

void Timeline::Pause() {
    m_playing = false;
    for (const auto& track : m_tracks) track->Pause();
}

void Timeline::Stop() {
    // Must come before Rewind, which puts clips back to Ahead, where Pause would pass them over
    // without OnClipPause.
    Pause();
    m_time = 0;
    for (const auto& track : m_tracks) track->Rewind();
}

void Timeline::Seek(float seconds) {
    // The present time is the lower bound, so it cannot go back: at 3 of 10 seconds, Seek(1) stays
    // at 3 and Seek(20) reaches 10.
    const float reached = m_time = Math::Clamp(seconds, m_time, Duration());
    for (const auto& track : m_tracks) {
        track->Evaluate(reached);
        if (m_time != reached) return; // a clip stopped it
    }
    // Cleared before the event fires, so a handler may call Play again. A seek to the end while
    // paused fires nothing.
    if (m_time >= Duration() && std::exchange(m_playing, false)) onFinished.Fire();
}

void Timeline::OnFrame() {
    if (m_playing) Seek(m_time + (unscaled ? Time::UnscaledDelta() : Time::Delta()));
}

} // namespace engine

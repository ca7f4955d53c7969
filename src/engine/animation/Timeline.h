#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

/// Something that happens over a stretch of a timeline. `target` is its track's, and may be empty.
class TimelineClip : public Reflected {
    REFLECT(TimelineClip, Reflected);

public:
    float End() const { return start + duration; }

    float start = 0, duration = 0;

protected:
    friend class TimelineTrack;

    /// Also for a clip that a long frame or a seek passes over.
    virtual void OnClipStart(Ref<Object> target) {}
    /// `share` runs from 0 to 1.
    virtual void OnClipFrame(Ref<Object> target, float share) {}
    /// At its end, and when the timeline is paused or stopped within it.
    virtual void OnClipPause(Ref<Object> target) {}
};

/// Clips that act on one object. Its child elements are the clips.
class TimelineTrack : public Reflected {
    REFLECT(TimelineTrack, Reflected);

public:
    float End() const;
    void Rewind();
    void Evaluate(float time);
    void Pause();

protected:
    void OnLoadChild(const Element& child, Loader& loader) override;

private:
    enum class Stage { Ahead, Playing, Paused, Over };

    struct Entry {
        std::unique_ptr<TimelineClip> clip;
        Stage stage = Stage::Ahead;
    };

    OptionalRef<Object> target;

    std::vector<Entry> m_entries;
};

/// Plays a cut-scene: tracks of clips, which are its child elements.
class Timeline final : public Component {
    COMPONENT(Timeline, Component);

public:
    /// From the start, or on from where it was paused.
    void Play();
    void Pause();
    /// Pauses, and goes back to the start.
    void Stop();
    /// Moves forward at once. Every clip on the way starts and ends, so a skipped scene leaves things as a seen one
    /// does.
    void Seek(float seconds);
    void SeekToEnd() { Seek(Duration()); }

    bool IsPlaying() const { return m_playing; }
    float Elapsed() const { return m_time; }
    /// The end of its last clip.
    float Duration() const;

    Event<> onFinished;

protected:
    void OnLoadChild(const Element& child, Loader& loader) override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override { Stop(); }

private:
    bool playOnActivation = true;
    bool unscaled = false;

    std::vector<std::unique_ptr<TimelineTrack>> m_tracks;
    float m_time = 0;
    bool m_playing = false;
};

} // namespace engine

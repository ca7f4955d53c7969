#pragma once

#include "engine/math/Affine.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Emitter;

/// Plays the `<Emit>` elements written inside it. It starts when its object is activated, and is emptied when that is
/// deactivated. It never draws from the game's random source, and how long it lives does not depend on the quality.
/// `Play`, `Stop`, `Clear` and `IsAlive` take in the systems on the active objects below too.
class ParticleSystem final : public Renderer {
    COMPONENT(ParticleSystem, Renderer);

public:
    /// From the start. Particles that are alive stay.
    void Play();
    /// Emits no more. Particles that are alive stay.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Whether there are particles, or will be.
    bool IsAlive() const;

    /// The life, in seconds, of the particles born from now on, in place of what their emitters say.
    void SetStartLifetime(float seconds) { m_lifetime = seconds; }
    /// Of this system alone.
    int ParticleCount() const;

    void Draw(DrawList& list) const override;

protected:
    void OnLoadChild(const Element& child, Loader& loader) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Running;

    struct Source {
        const Emitter* emitter;
        bool hasBurst = false;
        /// The part of a particle that is due.
        float owed = 0;
    };

    /// Particles born together.
    struct Brood {
        const Emitter* emitter;
        int count;
        uint64_t seed;
        double born;
        /// The range of their lifetimes.
        Vec2 life;
        Affine place;
    };

    template <class Visitor>
    static void ForEachAtOrBelow(const Object& object, const Visitor& visit);

    void Restart();
    void Step();
    /// Returns whether the source has more to come.
    bool Emit(Source& source, float from, Vec3 travel);
    void AddBrood(const Emitter& emitter, int count, double born, Vec3 offset);
    Affine Place() const;

    bool playOnActivate = true;
    /// Whether it runs on while the game is paused.
    bool unscaled = false;

    std::vector<Source> m_sources;
    std::vector<Brood> m_broods;
    bool m_emitting = false;
    /// Its own time, and the part of that since `Play`.
    double m_clock = 0;
    float m_played = 0;
    Vec3 m_lastPosition;
    float m_lifetime = 0;
    RosterSeat m_stepSeat;
};

} // namespace engine

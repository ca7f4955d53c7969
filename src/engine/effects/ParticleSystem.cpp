/*
 * Keeps particles as broods, each a record of how many were born together, when, where and under
 * which seed, and never stores a single particle. One engine step walks the activated systems:
 * each advances its clock, drops broods that have outlived their longest life and lets its sources
 * add new ones. Drawing rolls every particle again from its brood's seed, so the draws must keep
 * their number and order from frame to frame. Playing, stopping and clearing reach down through
 * active children, while stepping and drawing concern one system alone.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/content/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/Emitter.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Keeps a jump across the map from leaving a line of particles.
constexpr float kLongestTravel = 30;
/// At low quality a larger burst shows every second particle.
constexpr int kSmallBurst = 5;

// Takes the greater end, so a range may be written either way round.
float Longest(Vec2 range) {
    return std::max(range.x, range.y);
}

} // namespace

struct ParticleSystem::Running {
    Running() {
        // The step captures `this`, so this object must stay where it was made.
        Engine::Current().AddStep(Phase::Particles,
                                  [this] { systems.ForEach([](ParticleSystem& system) { system.Step(); }); });
    }

    Roster<ParticleSystem> systems;
    // Numbers the broods of all systems; the number serves as the seed, so no two broods look
    // alike.
    uint64_t broodCount = 0;
};

REGISTER(ParticleSystem, playOnActivate, unscaled, Play, Stop, Clear);

template <class Visitor>
void ParticleSystem::ForEachAtOrBelow(const Object& object, const Visitor& visit) {
    // The object itself is visited whether active or not; an inactive child hides everything below
    // it.
    for (const auto& component : object.Components()) {
        if (auto* system = Cast<ParticleSystem>(component.get())) visit(*system);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) ForEachAtOrBelow(object.Child(i), visit);
    }
}

void ParticleSystem::Play() {
    ForEachAtOrBelow(Owner(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    ForEachAtOrBelow(Owner(), [](ParticleSystem& system) { system.m_emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachAtOrBelow(Owner(), [](ParticleSystem& system) { system.m_broods.clear(); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForEachAtOrBelow(Owner(),
                     [&](const ParticleSystem& system) { alive |= system.m_emitting || !system.m_broods.empty(); });
    return alive;
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const Brood& brood : m_broods) count += brood.count;
    return count;
}

void ParticleSystem::OnLoadChild(const Element& child, Loader&) {
    if (child.name != "Emit") child.Fail("a <ParticleSystem> holds only <Emit> elements");
    m_sources.push_back({&Emitter::Of(child)});
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    State<Running>().systems.Add(*this, m_stepSeat);
    if (playOnActivate) Restart();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    State<Running>().systems.Remove(m_stepSeat);
    m_emitting = false;
    m_broods.clear();
}

void ParticleSystem::Restart() {
    // Outside a running state this only resets the sources, and nothing is emitted.
    m_emitting = IsRunning();
    m_played = 0;
    for (Source& source : m_sources) source = {source.emitter};
}

void ParticleSystem::Step() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // The clock also runs when nothing is emitted, so that particles left after `Stop` still age
    // and go.
    m_clock += delta;
    // A brood goes as a whole: with lives from 0.5 to 2 it stays for 2 seconds, and `Draw` skips
    // those that ended sooner.
    std::erase_if(m_broods, [&](const Brood& brood) { return m_clock - brood.born >= Longest(brood.life); });
    if (!m_emitting || delta <= 0) return;

    Vec3 travel = Position() - std::exchange(m_lastPosition, Position());
    // `m_lastPosition` is not kept up between plays, so the travel seen by the first step is
    // meaningless.
    if (m_played == 0 || travel.Length() > kLongestTravel) travel = {};
    const float from = std::exchange(m_played, m_played + delta);
    m_emitting = false;
    // `|=` does not short-circuit, so each source emits even after one has reported more to come.
    for (Source& source : m_sources) m_emitting |= Emit(source, from, travel);
}

bool ParticleSystem::Emit(Source& source, float from, Vec3 travel) {
    const Emitter& emitter = *source.emitter;
    if (m_played < emitter.delay) return true;
    if (!std::exchange(source.hasBurst, true) && emitter.count > 0) AddBrood(emitter, emitter.count, m_clock, {});

    const float end = emitter.delay + emitter.duration;
    // The part of this step inside the emitter's window: with a delay of 1, a step from 0.9 to 1.1
    // gives 0.1. A step that passes the end still emits its part before it.
    const float seconds = std::min(m_played, end) - std::max(from, emitter.delay);
    const bool flows = (emitter.rate > 0 || emitter.perUnit > 0) && m_played < end;
    if (seconds <= 0) return flows;
    const float due = emitter.rate * seconds + emitter.perUnit * travel.Length();
    // Each is born at the time and place in this frame at which it fell due.
    for (source.owed += due; source.owed >= 1;) {
        // With 0.5 owed and 2 due, the sum is 2.5, and the two are born 0.75 and 0.25 of the
        // interval ago. Less than 1 is left over, so the loop is entered only when `due` is above
        // zero.
        const float ago = --source.owed / due;
        AddBrood(emitter, 1, m_clock - ago * seconds, -travel * ago);
    }
    return flows;
}

void ParticleSystem::AddBrood(const Emitter& emitter, int count, double born, Vec3 offset) {
    Affine place = Place();
    place.origin += offset;
    // Zero means no override. The range is copied into the brood, so a later change leaves living
    // particles alone.
    const Vec2 life = m_lifetime > 0 ? Vec2::One * m_lifetime : emitter.life;
    m_broods.push_back({&emitter, count, ++State<Running>().broodCount, born, life, place});
}

Affine ParticleSystem::Place() const {
    return Affine::From(Position(), Rotation(), Owner().Scale());
}

void ParticleSystem::Draw(DrawList& list) const {
    const bool thinned = Screen::GetQuality() == Quality::Low;
    const Color tint = color.WithAlpha(color.a * (1 - GetLook().dissolve));
    for (const Brood& brood : m_broods) {
        const Affine place = brood.emitter->local ? Place() : brood.place;
        const auto age = static_cast<float>(m_clock - brood.born);
        RandomSource random(brood.seed);
        // A burst of 5 is drawn whole; one of 6 shows particles 0, 2 and 4.
        for (int i = 0; i < brood.count; i += thinned && brood.count > kSmallBurst ? 2 : 1) {
            // Braces evaluate from left to right, which fixes the order of the three draws.
            const Emitter::Particle particle{static_cast<uint64_t>(random.Range(0, std::numeric_limits<int>::max())),
                                             (i + random.Value()) / brood.count, age,
                                             random.Range(brood.life.x, brood.life.y)};
            if (age < particle.lifetime) brood.emitter->Draw(list, particle, place, tint, order);
        }
    }
}

} // namespace engine

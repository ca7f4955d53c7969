/*
 * Each look surveys the scene, matches what it finds with the previous glance to get velocities,
 * and stores the result. What it returns comes from an older glance, moved on to the present with
 * a slightly wrong velocity. Shapes are reduced to strips on the ground, so that one distance
 * formula serves them all.
 */
#include "playtest/bot/Threats.h"

#include "battle/hazards/GimmickBase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/GroundMark.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/BaseBullet.h"

namespace playtest {

using namespace game;

namespace {

// The least age of the picture once enough glances exist. With looks 0.15 s apart, it is 0.3 s
// old, since the glance after it is too recent at 0.15 s.
constexpr double kReactionSeconds = 0.2;
/// Anything faster has been put somewhere else, or taken from a pool anew.
constexpr float kFastest = 400;
constexpr float kMisjudgement = 0.25f;
/// This share of all things is noticed late, by up to so many seconds.
constexpr float kOverlookedShare = 0.5f, kLongestOversight = 2.5f;
constexpr float kHazardWeight = 0.5f;

Threat Strip(Component& source, Vec3 middle, Vec3 halfLength, float radius) {
    return {&source, (middle - halfLength).WithY(0), (middle + halfLength).WithY(0), radius, 1, {}, {}, 0};
}

Threat Outline(Collider& collider) {
    const ContactShape& shape = collider.WorldShape();
    if (shape.kind != ContactShape::Kind::Box) {
        return Strip(collider, shape.center, shape.kind == ContactShape::Kind::Capsule ? shape.half : Vec3(),
                     shape.radius);
    }
    // The strip runs along the longer side, and its round ends make up for the shortened line.
    // Halves of 1 and 5 give a radius of 1 and a half length of 4.5, so the ends reach 5.5 while
    // the corners stick out by about 0.12.
    const bool isWide = shape.half.x > shape.half.z;
    const float width = std::min(shape.half.x, shape.half.z);
    const float length = std::max(shape.half.x, shape.half.z) - width / 2;
    return Strip(collider, shape.center, shape.rotation * (isWide ? Vec3::Right : Vec3::Forward) * length, width);
}

Threat Outline(GroundMark& mark) {
    const Vec3 scale = mark.Owner().Scale();
    const float radius = mark.Size().x * scale.x / 2;
    if (mark.Shape() != GroundMark::Form::Bar) return Strip(mark, mark.Position(), {}, radius);
    // A bar starts at its position and extends forward, so its middle lies half a length ahead.
    const Vec3 halfLength = mark.Forward().WithY(0).Normalized() * (mark.Size().y * scale.z / 2);
    return Strip(mark, mark.Position() + halfLength, halfLength, radius);
}

bool IsHostile(const Object& body) {
    if (const auto shot = body.GetComponent<BaseBullet>()) return !shot->IsPlayerSide();
    const auto monster = body.GetComponent<MonsterBase>();
    return monster && monster->IsAlive();
}

// Green must stay below half of red: (1, 0.4, 0) counts, (1, 0.5, 0) does not.
bool IsRed(Color color) {
    return color.r > 2 * color.g && color.a > 0;
}

std::vector<Threat> Survey() {
    std::vector<Threat> threats;
    State<PhysicsWorld>().Colliders().ForEach([&](Collider& collider) {
        if (!collider.Body()) return;
        const bool isHazard = static_cast<bool>(collider.Body()->GetComponent<GimmickBase>());
        if (!isHazard && !IsHostile(*collider.Body())) return;
        threats.push_back(Outline(collider));
        if (isHazard) threats.back().weight = kHazardWeight;
    });
    State<Roster<Renderer>>().ForEach([&](Renderer& renderer) {
        if (auto* mark = Cast<GroundMark>(&renderer); mark && IsRed(mark->Tint())) threats.push_back(Outline(*mark));
        // Lowered spikes are plain to see too.
        const auto trap = renderer.GetComponent<GimmickBase>();
        // Only a trap that is on but has its collider disabled is added here, at a weight of 0.1.
        const auto volume = trap && trap->IsOn() ? trap->GetComponent<Collider>() : nullptr;
        if (!volume || volume->Enabled()) return;
        threats.push_back(Outline(*volume));
        threats.back().weight = kHazardWeight / 5;
    });
    return threats;
}

} // namespace

float Threat::DistanceTo(Vec3 point, float seconds) const {
    const Vec3 offset = point.WithY(0) - from - velocity * seconds;
    const Vec3 line = to - from;
    // Clamping keeps to the strip's ends, and a strip without length would divide by zero. For a
    // line from (0, 0, 0) to (0, 0, 10) with radius 1, the point (3, 0, 12) is measured from the
    // far end: 3.61 - 1 = 2.61.
    const float along = line.SqrLength() > 0 ? Math::Clamp01(Vec3::Dot(offset, line) / line.SqrLength()) : 0;
    return (offset - line * along).Length() - radius;
}

void Eyes::Follow(Threat& threat, double now) {
    // Look must call this before it stores the new glance, and only when there is an earlier one.
    const Glance& before = m_glances.back();
    const auto same =
        std::ranges::find_if(before.threats, [&](const Threat& old) { return old.source == threat.source; });
    if (same == before.threats.end()) {
        threat.error = m_random.InsideUnitCircle() * kMisjudgement;
        if (m_random.Value() < kOverlookedShare) threat.noticedAt = now + m_random.Range(0.f, kLongestOversight);
        return;
    }
    threat.error = same->error;
    threat.noticedAt = same->noticedAt;
    // Without time passing there is nothing to divide by, so the velocity stays zero.
    if (now <= before.time) return;
    // The middle is compared, so a strip turning about its centre counts as still.
    const Vec3 moved = (threat.from + threat.to - same->from - same->to) / 2;
    const Vec3 velocity = moved / static_cast<float>(now - before.time);
    if (velocity.Length() < kFastest) threat.velocity = velocity;
}

std::vector<Threat> Eyes::Look(double now) {
    Glance glance = {now, Survey()};
    // What is there at the first look gets no mistakes and no delay, and keeps that for as long as
    // it stays in sight.
    if (!m_glances.empty()) {
        for (Threat& threat : glance.threats) Follow(threat, now);
    }
    m_glances.push_back(std::move(glance));
    while (m_glances.size() > 1 && now - m_glances[1].time >= kReactionSeconds) m_glances.pop_front();

    // A copy, because the same glance may serve several looks and must not gather the changes
    // below.
    std::vector<Threat> known = m_glances.front().threats;
    // Compared with the glance's time, not the present, so the reaction time comes on top of the
    // delay.
    std::erase_if(known, [&](const Threat& threat) { return threat.noticedAt > m_glances.front().time; });
    const auto age = static_cast<float>(now - m_glances.front().time);
    for (Threat& threat : known) {
        // At a speed of 10, an error of (0.2, -0.1) adds 2 sideways and leaves 9 along the way.
        threat.velocity += Vec3::Cross(Vec3::Up, threat.velocity) * threat.error.x + threat.velocity * threat.error.y;
        threat.from += threat.velocity * age;
        threat.to += threat.velocity * age;
    }
    return known;
}

} // namespace playtest

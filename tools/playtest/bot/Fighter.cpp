#include "playtest/bot/Fighter.h"

#include "battle/BattleManager.h"
#include "battle/zones/MapZone.h"
#include "battle/zones/MapZoneManager.h"
#include "engine/core/Layers.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "units/Targeting.h"
#include "units/player/PlayerBase.h"

namespace playtest {

using namespace game;

namespace {

constexpr int kHeadings = 12;
/// How many things it can mind at once.
constexpr size_t kAttention = 4;
constexpr float kWalkingSpeed = 38;
/// It imagines walking for so long, then standing, and looks this far ahead in steps.
constexpr float kWalkSeconds = 0.5f, kForesight = 0.75f, kStep = 0.05f;
/// The player's own radius, and the room that it likes beyond that.
constexpr float kBody = 3.5f, kComfort = 3;

// What a choice costs, beside the 1 of being hit at once.
constexpr float kCostOfLeavingWish = 0.12f, kCostOfTurning = 0.02f, kCostOfWall = 0.1f;

constexpr float kShotHeight = 5.3f, kShotRadius = 1.5f;
constexpr float kLongestShot = 110, kCloseShot = 22;
/// Without a hit for this long, it goes nearer.
constexpr double kPatienceSeconds = 5;

/// Seconds between two lapses of attention, and the length of one; each varies by half.
constexpr float kAttentiveSeconds = 2.5f, kLapseSeconds = 0.6f;

bool HasClearShot(Vec3 from, Vec3 to) {
    const Vec3 way = (to - from).WithY(0);
    return Physics::SphereCastAll(from.WithY(kShotHeight), kShotRadius, way.Normalized(),
                                  {.maxDistance = way.Length(), .layers = Layers::Mask({"Map"})})
        .empty();
}

/// What it fears of walking from `from` along `heading`, for as far as it has `room`.
float Danger(const std::vector<Threat>& threats, Vec3 from, Vec3 heading, float room) {
    float danger = 0;
    for (const Threat& threat : threats) {
        float worst = 0;
        float exposure = 0;
        for (float seconds = kStep; seconds <= kForesight; seconds += kStep) {
            const Vec3 place = from + heading * std::min(seconds * kWalkingSpeed, room);
            const float depth = 1 - (threat.DistanceTo(place, seconds) - kBody) / kComfort;
            if (depth <= 0) continue;
            const float nearness = std::min(depth, 1.f);
            worst = std::max(worst, nearness * nearness * (1 - seconds / kForesight / 2));
            // From inside a mark every way begins badly; this favours the shortest way out.
            exposure += nearness * kStep / kForesight;
        }
        danger += threat.weight * (worst + exposure);
    }
    return danger;
}

} // namespace

Vec3 Fighter::Wish(const PlayerBase& player) {
    const Vec3 here = player.Position();
    const double now = Time::Now();
    const Ref<MonsterBase> target = NearestTarget(here);
    if (const float dealt = RunRecord::BattleData().fTotalDamage; !target || dealt != m_damageDealt) {
        m_damageDealt = dealt;
        m_lastHit = now;
    }

    const Ref<MapZone> zone = MapZoneManager::PlayZone();
    if (zone && zone->OpenExit()) return m_route.Heading(here, zone->OpenExit()->Position(), now);
    if (!target) return {};

    const float range = now - m_lastHit > kPatienceSeconds ? kCloseShot : kLongestShot;
    const bool canHit = Vec3::Distance(here, target->Position()) < range &&
                        player.IsEnableDistance(target->Position()) && HasClearShot(here, target->Position());
    return canHit ? Vec3::Zero : m_route.Heading(here, target->Position(), now);
}

bool Fighter::IsDistracted() {
    const double now = Time::Now();
    if (now >= m_lapseUntil) {
        m_lapseFrom = now + kAttentiveSeconds * m_random.Range(0.5f, 1.5f);
        m_lapseUntil = m_lapseFrom + kLapseSeconds * m_random.Range(0.5f, 1.5f);
    }
    return now >= m_lapseFrom;
}

Vec3 Fighter::Steer(const PlayerBase& player) {
    const Vec3 here = player.Position();
    const Vec3 wish = Wish(player);
    std::vector<Threat> threats = m_eyes.Look(Time::Now());
    if (IsDistracted()) return m_heading;

    std::erase_if(threats, [here](const Threat& threat) {
        return threat.DistanceTo(here, 0) > (threat.velocity.Length() + kWalkingSpeed) * kForesight + kBody + kComfort;
    });

    std::ranges::stable_sort(threats, {},
                             [here](const Threat& threat) { return threat.DistanceTo(here, kForesight / 3); });
    if (threats.size() > kAttention) threats.resize(kAttention);

    // The longer it has hit nothing, the more it risks to get on.
    const auto urge = static_cast<float>(1 + (Time::Now() - m_lastHit) / kPatienceSeconds);
    constexpr float kStride = kWalkingSpeed * kWalkSeconds;
    const auto costOf = [&](Vec3 heading) {
        const auto wall = heading == Vec3::Zero ? std::nullopt : Navigation::Trace(here, here + heading * kStride);
        const float room = wall ? Vec3::Distance(here, *wall) : kStride;
        const float cost = Danger(threats, here, heading, room) + kCostOfTurning * Vec3::Distance(heading, m_heading);
        if (heading == wish) return cost;
        return cost + urge * kCostOfLeavingWish * (1 + Vec3::Distance(heading, wish)) / 2 +
               kCostOfWall * (1 - room / kStride);
    };

    std::vector<Vec3> choices = {wish, Vec3::Zero};
    for (int i = 0; i < kHeadings && !threats.empty(); ++i) {
        choices.push_back(Vec3::FromYaw(360.f * static_cast<float>(i) / kHeadings));
    }
    std::vector<float> costs;
    std::ranges::transform(choices, std::back_inserter(costs), costOf);
    m_heading = choices[std::ranges::min_element(costs) - costs.begin()];
    return m_heading;
}

} // namespace playtest

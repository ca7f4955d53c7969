/*
 * Hands out the points of a rain one call at a time, and leaves the timing and the rocks to its
 * caller. Each call takes the next slot, whose number chooses the quarter to draw from, and checks
 * the point against those already noted.
 */
#include "units/monsters/bosses/RockField.h"

#include "units/monsters/Arena.h"
#include "units/monsters/MonsterBase.h"

namespace game {
namespace {

constexpr int kReachBefore = 60, kReachAside = 50;

Vec3 CenterOr(Vec3 fallback) {
    const Ref<Object> floor = Arena::Get().Floor();
    const Ref<Object> center = floor ? floor->Find("tsmAttack3Center") : nullptr;
    return center ? center->Position() : fallback;
}

} // namespace

RockField::RockField(Shape shape, Vec3 fallback) : m_shape(shape), Attack3Center(CenterOr(fallback)) {}

std::optional<Vec3> RockField::Next() {
    const int slot = static_cast<int>(arrayPoint.size());
    const Ref<Object> player = MonsterBase::Target();
    const Vec3 point = slot == 0 && player ? player->Position() : Draw(slot);
    const bool isCrowded =
        std::ranges::any_of(arrayPoint, [&](Vec3 other) { return Vec3::Distance(point, other) < m_shape.spacing; });
    // A dropped point still uses up its slot, so the quarters keep their shares: of 20 rocks, slot
    // 5 opens the second quarter however many were dropped before.
    arrayPoint.push_back(isCrowded ? Vec3::Zero : point);
    return isCrowded ? std::nullopt : std::optional(point);
}

Vec3 RockField::Draw(int slot) const {
    // Near left, far left, near right, far right.
    const int quarter = slot * 4 / m_shape.rocks;
    const int along = Random::Range(quarter % 2 == 0 ? -kReachBefore : m_shape.reach, 0);
    const int across = Random::Range(quarter < 2 ? -kReachAside : kReachAside, 0);
    return Attack3Center + Vec3{static_cast<float>(across), 0, static_cast<float>(along)};
}

} // namespace game

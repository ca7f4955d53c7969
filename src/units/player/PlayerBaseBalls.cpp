// The balls and shields that circle the player. Each level adds a carrier, whose own clip turns it.

#include "engine/animation/Animator.h"
#include "stage/FollowPosition.h"
#include "units/player/PlayerAssets.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"
#include "units/projectiles/BulletPlayerBall.h"

namespace game {
namespace {

using enum eABILITY_TYPE;

// Their order is the order in which `ArrangeBalls` hands out places. SHIELD is absent because it
// is placed by a rule of its own.
constexpr std::array kBalls{FLAME_BALL, FROZEN_BALL, LIGHTING_BALL, POISON_BALL};
// Both the limit on carriers of one ability and the number of passes in `ArrangeBalls`, which must
// reach them all.
constexpr size_t kMostOfAKind = 2;
/// A carrier has a ball at either end, so half a turn holds them all.
constexpr int kHalfTurn = 180;

void Place(Object& carrier, int degrees) {
    carrier.SetRotation(Quat::AngleAxis(static_cast<float>(degrees), Vec3::Up));
    if (const auto animator = carrier.GetComponentInChildren<Animator>()) animator->Play(animator->StateName());
}

} // namespace

// Each call adds one carrier, hence one call per level; levels past the limit add nothing. Running
// this again would add carriers to those already there.
void PlayerBase::UpdateAbilityEffectAll() {
    for (const eABILITY_TYPE type : kBalls) {
        for (int level = 0; level < AbilityManager::GetLv(type); ++level) UpdateAbilityEffect(type);
    }
}

void PlayerBase::UpdateAbilityEffect(eABILITY_TYPE type) {
    const Template<> prefab = abilityEffectAssets->Find(type, true);
    if (!prefab || m_hashPlayerBall[type].size() >= kMostOfAKind) return;

    const Ref<Object> carrier = prefab.Instantiate(Position());
    m_hashPlayerBall[type].push_back(carrier);
    // The carrier is not made a child of the player, but follows it by this component.
    if (const auto follower = carrier->GetComponent<FollowPosition>()) follower->target = Ref<Object>(&Owner());
    for (const Ref<BulletPlayerBall>& ball : carrier->GetComponentsInChildren<BulletPlayerBall>()) {
        // The damage is read once, as the ball is made.
        ball->SetData({.owner = this, .dmg = Math::ToInt(AbilityManager::Stat().GetRValue(type))});
        ball->ballType = type;
        listBall.push_back(ball);
    }
    ArrangeBalls();
}

void PlayerBase::ArrangeBalls() {
    const std::vector<Ref<Object>>& shields = m_hashPlayerBall[SHIELD];
    // The first shield takes no place of its own, a second one does. Three ball carriers alone get
    // a step of 60 degrees; two with one shield get 90. A lone shield makes `places` 0, which must
    // not be divided by.
    int places = shields.empty() ? 0 : -1;
    for (const auto& [type, carriers] : m_hashPlayerBall) places += static_cast<int>(carriers.size());
    const int step = places == 0 ? 0 : kHalfTurn / places;

    int taken = 0;
    // The first carrier of each kind is placed before any second one, which keeps equals apart:
    // two of flame and one of frost stand at 0, 120 and 60 degrees.
    for (size_t pass = 0; pass < kMostOfAKind; ++pass) {
        for (const eABILITY_TYPE type : kBalls) {
            if (pass < m_hashPlayerBall[type].size()) Place(*m_hashPlayerBall[type][pass], step * taken++);
        }
        // The second shield stands across the first, where it stops something more.
        if (pass < shields.size()) Place(*shields[pass], static_cast<int>(pass) * kHalfTurn / 2);
    }
}

// `listBall` holds the balls of every carrier, whatever its ability.
void PlayerBase::ClearBallData() {
    for (const Ref<BulletPlayerBall>& ball : listBall) ball->ReleaseTarget();
}

void PlayerBase::ClearBallData(const UnitBase& unit) {
    for (const Ref<BulletPlayerBall>& ball : listBall) ball->ReleaseTarget(unit);
}

} // namespace game

// The boar's two attacks, as nodes of its tree.

#include "app/Tags.h"
#include "app/audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "stage/CameraManger.h"
#include "stage/FollowPosition.h"
#include "units/monsters/bosses/MonsterWildPig.h"

namespace game {

class BossWildPigAction : public TreeAction {
    REFLECT(BossWildPigAction, TreeAction);

protected:
    MonsterWildPig& Boss() {
        if (!m_boss) m_boss = GetComponent<MonsterWildPig>();
        return *m_boss;
    }
    Ref<Object> Target() const { return GetParameters().Get<Ref<Object>>("Target"); }

    float elapsed = 0;

private:
    Ref<MonsterWildPig> m_boss;
};

/// Plays the clip that fires the fan, and waits.
class BossWildPigPattern1 final : public BossWildPigAction {
    REFLECT(BossWildPigPattern1, BossWildPigAction);

protected:
    void OnStart() override {
        Boss().GetAnimator()->SetTrigger("attack1");
        elapsed = 0;
    }
    void OnExecute() override {
        elapsed += Time::Delta();
        if (elapsed > waitTime.Get()) Finish();
    }

private:
    Value<float> waitTime = 3.0f;
};

/// Charges the way the boar faced as it began, until its time is up or a wall or the player is just ahead.
class BossWildPigPattern2 final : public BossWildPigAction {
    REFLECT(BossWildPigPattern2, BossWildPigAction);

public:
    /// Ends the charge at once and quietly: no shake and no sound, for content that cuts it short.
    void ExitDirect() { Finish(); }

protected:
    void OnStart() override;
    void OnExecute() override;
    /// Also when the boar dies on the way.
    void OnEnd() override;

private:
    static constexpr float kStrikeSpacing = 15, kSpeedFactor = 1.45f, kFastFrom = 0.1f;
    /// How far above and ahead of the boar it looks out from.
    static constexpr float kLookout = 10;
    static constexpr float kTrailSeconds = 2.5f;

    bool IsBlocked() const;
    void Exit();

    Value<float> _MaxTime = 10.0f, _Speed = 10.0f, _Radius = 14.0f, _StoppingDistance;
    /// A factor on the speed, over seconds.
    Value<Curve> _SpeedCurve;
    Vec3 forward, vStartPos;
    /// How far from the start the next strike is due.
    float fEffectLoopDistance = 0;
};

REGISTER(BossWildPigAction);
REGISTER(BossWildPigPattern1, waitTime);
REGISTER(BossWildPigPattern2, _MaxTime, _Speed, _Radius, _SpeedCurve, _StoppingDistance, ExitDirect);

void BossWildPigPattern2::OnStart() {
    if (!Target()) {
        Finish(false);
        return;
    }
    MonsterWildPig& boss = Boss();
    elapsed = 0;
    forward = boss.Forward();
    vStartPos = boss.Position();
    fEffectLoopDistance = 0;
    boss.effectBottom->target = Ref<Object>(&Owner());
    boss.effectBottom->SetActive(true);
    boss.Attack02();
    boss.GetAnimator()->SetBool("attack2_end", false);
    boss.GetAnimator()->SetTrigger("attack2");
    Owner().LookAt(Target()->Position());
}

void BossWildPigPattern2::OnExecute() {
    MonsterWildPig& boss = Boss();
    elapsed += Time::Delta();
    if (elapsed >= _MaxTime.Get()) return Exit();
    if (Vec3::Distance(vStartPos, boss.Position()) >= fEffectLoopDistance) {
        fEffectLoopDistance += kStrikeSpacing;
        boss.Attack03(kStrikeSpacing);
    }
    if (IsBlocked()) return Exit();

    const float pace = _SpeedCurve.Evaluate(elapsed);
    boss.Agent()->Move(forward * (kSpeedFactor * pace * _Speed.Get() * Time::Delta()));
    boss.effectDash->SetActive(pace > kFastFrom);
}

bool BossWildPigPattern2::IsBlocked() const {
    const Vec3 from = Owner().Position() + (Vec3::Up + Owner().Forward()) * kLookout;
    const float reach = _StoppingDistance.Get();
    return std::ranges::any_of(
        Physics::SphereCastAll(from, _Radius.Get(), forward, {.maxDistance = reach}), [&](const RayHit& hit) {
            return hit.distance < reach &&
                   (hit.collider->HasTag(Tags::Player) || hit.collider->HasTag(Tags::map_object));
        });
}

void BossWildPigPattern2::Exit() {
    CameraManger::Shake(1);
    GameManager::PlayFX("Eff_stone_start");
    Finish();
}

void BossWildPigPattern2::OnEnd() {
    MonsterWildPig& boss = Boss();
    boss.GetAnimator()->SetBool("attack2_end", true);
    boss.effectDash->SetActive(false);
    boss.DisableBulletDash();
    // Its dust lies where it fell, and is given time to settle unless another charge has begun by then.
    const Ref<FollowPosition> trail = boss.effectBottom;
    trail->target = {};
    boss.CallAfter(kTrailSeconds, [trail] {
        if (!trail->target) trail->SetActive(false);
    });
}

} // namespace game

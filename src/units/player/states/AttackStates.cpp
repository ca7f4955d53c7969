// The player's attack cycle: begin, attack, reload, exit, and attack again. A touch of the stick ends it anywhere.

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerAssets.h"
#include "units/player/abilities/AbilityManager.h"
#include "units/player/states/PlayerFSM.h"

namespace game {

/// Turns to the nearest monster until the weapon is ready.
class CharFSM_AttackBegin final : public PlayerFSM {
    REFLECT(CharFSM_AttackBegin, PlayerFSM);

protected:
    void OnStateBegin() override { GetTargetList(); }
    void OnStateLateUpdate() override {
        if (IsTouch()) {
            Transition(touchState);
        } else if (Player().IsAttackReady()) {
            Transition(attackState);
        } else if (unitNearFirst) {
            TurnToward(unitNearFirst->Position() - Owner().Position());
        }
    }

private:
    StateLink touchState, attackState;
};

/// Aims, and plays one attack clip, whose events fire the volleys.
class CharFSM_Attack final : public PlayerFSM {
    REFLECT(CharFSM_Attack, PlayerFSM);

protected:
    void OnStateBegin() override;
    void OnStateUpdate() override;
    void OnStateLateUpdate() override {
        if (IsTouch()) Transition(touchState);
    }

private:
    static constexpr size_t kLeftArmLayer = 1, kRightArmLayer = 2;

    bool HasTwoAims() { return Player().Weapon() && Player().Weapon()->rotateArm; }
    void StartClip();
    // Each returns whether the player now faces what it aims at.
    bool Face(Vec3 point);
    bool LookAtMonster() { return Face(Player().m_Target->Position()); }
    bool UpdateArm();

    StateLink touchState, attackReloadState, attackExitState;
    std::string animationName = "attack01";
    /// This visit has started its clip.
    bool isAnimate = false;
    float m_attackElapsed = 0;
};

/// Waits for the weapon.
class CharFSM_AttackReload final : public PlayerFSM {
    REFLECT(CharFSM_AttackReload, PlayerFSM);

protected:
    void OnStateLateUpdate() override {
        if (IsTouch()) {
            Transition(touchState);
        } else if (Player().IsAttackReady() || GetAnimator()->NormalizedTime() >= 1) {
            Transition(attackExitState);
        }
    }

private:
    StateLink touchState, attackExitState;
};

/// Decides whether there is another round.
class CharFSM_AttackExit final : public PlayerFSM {
    REFLECT(CharFSM_AttackExit, PlayerFSM);

protected:
    void OnStateUpdate() override {
        Transition(Player().ReloadElapsedTime() < 0 && CheckSetupTarget(false) ? attackState : idleState);
    }

private:
    StateLink idleState, attackState;
};

REGISTER(CharFSM_AttackBegin, touchState, attackState);
REGISTER(CharFSM_Attack, touchState, attackReloadState, attackExitState, animationName);
REGISTER(CharFSM_AttackReload, touchState, attackExitState);
REGISTER(CharFSM_AttackExit, idleState, attackState);

void CharFSM_Attack::OnStateBegin() {
    CheckSetupTarget(HasTwoAims());
    isAnimate = false;
    m_attackElapsed = 0;
    GetAnimator()->SetBool("isBattle", true);
}

void CharFSM_Attack::OnStateUpdate() {
    PlayerBase& player = Player();
    m_attackElapsed += Time::Delta();
    const bool isAiming = HasTarget() && (HasTwoAims() ? UpdateArm() : LookAtMonster());
    if (isAiming && !isAnimate && player.Weapon() && player.IsAttackReady() &&
        player.IsEnableDistance(player.m_Target->Position()) && player.UseBullet()) {
        StartClip();
    }

    const Animator& animator = *GetAnimator();
    if (player.isAttack && !animator.GetBool("isMove")) return;
    if (player.AttackDelay() <= m_attackElapsed) {
        Transition(attackReloadState);
    } else if (animator.StateName() == animationName && animator.NormalizedTime() >= 1) {
        Transition(attackExitState);
    }
}

void CharFSM_Attack::StartClip() {
    isAnimate = true;
    // The wait for the next volley counts from here, however long it took to get this one off.
    m_attackElapsed = 0;
    Player().isAttack = true;
    const int repeats = AbilityManager::GetLv(eABILITY_TYPE::MULTI);
    Animator& animator = *GetAnimator();
    animator.SetBool("isDouble", repeats == 1);
    animator.SetBool("isTriple", repeats == 2);
    animator.SetInteger("weaponType", static_cast<int>(Player().Weapon()->weaponType));
    animator.CrossFade(animationName, 0);
}

bool CharFSM_Attack::Face(Vec3 point) {
    constexpr float kLeewayDegrees = 15;
    const Vec3 level = (point - Owner().Position()).Normalized().WithY(0);
    if (level == Vec3::Zero) return false;
    Owner().SetRotation(Quat::LookRotation(level));
    return Math::Acos(Vec3::Dot(level, Owner().Forward())) * Math::kRadToDeg <= kLeewayDegrees;
}

bool CharFSM_Attack::UpdateArm() {
    // An arm's layer turns it this far at full weight.
    constexpr float kLayerDegrees = 100, kWidestDegrees = 90;
    GetTargetList();
    float left = 0, right = 0;
    if (unitNearSecond) {
        const Vec3 toFirst = unitNearFirst->Position() - Owner().Position();
        const Vec3 toSecond = unitNearSecond->Position() - Owner().Position();
        Player().AddTargetList(unitNearFirst);
        // Halfway between the two directions. With the player right between them, that is across their line.
        Vec3 between = (toFirst.Normalized() + toSecond.Normalized()).Normalized();
        if (between == Vec3::Zero) between = Vec3::Cross(Vec3::Up, toFirst);
        if (!Face(Owner().Position() + between)) return false;
        for (const Vec3 way : {toFirst, toSecond}) {
            const float angle = Vec3::SignedAngle(Owner().Forward(), way, Vec3::Up);
            (angle < 0 ? left : right) = std::min(std::abs(angle), kWidestDegrees) / kLayerDegrees;
        }
    } else if (!LookAtMonster()) {
        return false;
    }
    GetAnimator()->SetLayerWeight(kLeftArmLayer, left);
    GetAnimator()->SetLayerWeight(kRightArmLayer, right);
    return true;
}

} // namespace game

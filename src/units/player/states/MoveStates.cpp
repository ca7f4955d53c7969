// The states in which the player stands, walks or falls.

#include "app/GameEdit.h"
#include "app/audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/widgets/Stick.h"
#include "units/player/states/PlayerFSM.h"

namespace game {

/// Waits for the stick or for a monster.
class CharFSM_Idle final : public PlayerFSM {
    REFLECT(CharFSM_Idle, PlayerFSM);

protected:
    void OnStateBegin() override { ShowStanding(); }
    void OnStateLateUpdate() override {
        // Without a stick the state neither looks for a target nor leaves.
        if (!Joystick()) return;
        // Done before the touch is looked at, so a target is chosen even in the frame that leaves
        // for walking.
        const bool hasTarget = CheckSetupTarget(false);
        if (IsTouch()) {
            Transition(stickTouchState);
        } else if (hasTarget && !GameEdit::Get().isStopAttack) {
            Transition(attackState);
        }
    }

private:
    StateLink stickTouchState, attackState;
};

/// Walks at full speed wherever the stick points.
class CharFSM_Move final : public PlayerFSM {
    REFLECT(CharFSM_Move, PlayerFSM);

protected:
    void OnStateBegin() override;
    void OnStateLateUpdate() override;
    // While an attack plays, CharFSM_Attack holds back its exits only as long as "isMove" is
    // false, so a leftover true would let it leave early.
    void OnStateEnd() override { GetAnimator()->SetBool("isMove", false); }

private:
    static constexpr float kStepSoundSeconds = 0.28f, kRetargetSeconds = 0.2f;

    void Walk(Vec2 push);

    StateLink stopState;
    Value<float> moveSpeed;
    // The touch in the last frame that was not blocked, to tell a release from a stick that was
    // never held.
    bool isTouch = false;
    // OnStateBegin resets neither, so both counts carry on from the last walk.
    float playSoundElapsed = 0, m_updateTargetTime = 0;
};

/// Stands at ease, whatever happens.
class CharFSM_Clear final : public PlayerFSM {
    REFLECT(CharFSM_Clear, PlayerFSM);

protected:
    void OnStateBegin() override { ShowStanding(); }
};

/// Lies down. A clip that was cut short cannot say that the attack is over.
class CharFSM_Die final : public PlayerFSM {
    REFLECT(CharFSM_Die, PlayerFSM);

protected:
    void OnStateBegin() override { Player().OnAnimationIdle(); }
};

/// Walks one way by itself.
class CharFSM_Exit final : public PlayerFSM {
    REFLECT(CharFSM_Exit, PlayerFSM);

protected:
    void OnStateBegin() override { ShowWalking(); }
    void OnStateLateUpdate() override {
        Owner().LookAt(Owner().Position() + _Direction.Get());
        // The direction is not normalized, so its length scales the speed as well: length 2 at
        // speed 3 asks for 6 a second.
        GetNavAgent()->Move(_Direction.Get() * (Time::Delta() * _Speed.Get()));
    }

private:
    Value<Vec3> _Direction;
    Value<float> _Speed;
};

/// Tells the graph what the stick does.
class CharFSM_Stay final : public PlayerFSM {
    REFLECT(CharFSM_Stay, PlayerFSM);

protected:
    void OnStateUpdate() override {
        const Vec2 push = Joystick() ? Joystick()->Value() : Vec2::Zero;
        isTouch.Set(IsTouch());
        // The larger axis and not the length: a push of (0.6, -0.8) gives 0.8, not 1.
        moveValue.Set(std::max(std::abs(push.x), std::abs(push.y)));
        GetParameters().Set("isTouch", IsTouch());
    }

private:
    Output<bool> isTouch;
    Output<float> moveValue;
};

// The order must match kNames, which is indexed by these values. The names are also the animator's
// triggers.
enum class eTriggerList { none, attack, doubleattack, touch, die };

// The argument only picks the overload, and its value is not read.
std::span<const std::string_view> EnumNames(eTriggerList) {
    static constexpr std::array<std::string_view, 5> kNames{"none", "attack", "doubleattack", "touch", "die"};
    return kNames;
}

/// Sets a trigger of the animator, and tells the graph what plays.
class CharFSM_AnimationTrigger final : public PlayerFSM {
    REFLECT(CharFSM_AnimationTrigger, PlayerFSM);

protected:
    void OnStateBegin() override {
        if (trigger != eTriggerList::none) GetAnimator()->SetTrigger(EnumNames(trigger)[static_cast<size_t>(trigger)]);
    }
    // Read at every update, since the trigger merely asks for a change and the clip may switch
    // later.
    void OnStateUpdate() override { clipName.Set(std::string(GetAnimator()->StateName())); }

private:
    eTriggerList trigger = eTriggerList::none;
    Output<std::string> clipName;
};

REGISTER(CharFSM_Idle, stickTouchState, attackState);
REGISTER(CharFSM_Move, stopState, moveSpeed);
REGISTER(CharFSM_Clear);
REGISTER(CharFSM_Die);
REGISTER(CharFSM_Exit, _Direction, _Speed);
REGISTER(CharFSM_Stay, isTouch, moveValue);
REGISTER(CharFSM_AnimationTrigger, trigger, clipName);

void CharFSM_Move::OnStateBegin() {
    ShowWalking();
    Player().CheckBullet();
    // Walking cuts an attack's clip short, before it can say so itself.
    Player().isAttack = false;
}

void CharFSM_Move::OnStateLateUpdate() {
    GetAnimator()->SetBool("isMove", !Player().isMoveBlock);
    // A block also stops both timers, and a release of the stick goes unnoticed until it ends.
    if (Player().isMoveBlock) return;
    playSoundElapsed += Time::Delta();
    m_updateTargetTime += Time::Delta();

    // Stores the new touch and yields the old one, so "was touched, is not now" marks the frame of
    // the release.
    const bool wasTouch = std::exchange(isTouch, IsTouch());
    if (isTouch) {
        // Normalized, so a light push walks as fast as a full one: (0.3, 0.4) becomes (0.6, 0.8).
        Walk(Joystick()->Value().Normalized());
    } else {
        if (wasTouch) Player().CheckMovingShot();
        Transition(stopState);
    }
    if (m_updateTargetTime > kRetargetSeconds) {
        m_updateTargetTime = 0;
        // A refresh, because a target that is still alive would otherwise be kept while the walk
        // brings others nearer.
        CheckSetupTarget(true);
    }
}

void CharFSM_Move::Walk(Vec2 push) {
    PlayerBase& player = Player();
    player.isMovingShot = false;
    // Kept so that the turn follows the change of position and not the push. If nothing changed,
    // TurnToward gets a zero vector and leaves the body as it is.
    const Vec3 prevPos = player.Position();
    // The slowing is added and is no factor: -1 on a speed of 4 walks at 3.
    const float speed = player.fSlowOffset + player.GetConditionValue(Condition::SLOW) + moveSpeed.Get();
    GetNavAgent()->Move(OnGround(push, prevPos) * (Time::Delta() * speed));
    TurnToward(player.Position() - prevPos);
    if (playSoundElapsed > kStepSoundSeconds) {
        playSoundElapsed = 0;
        GameManager::PlayFX("Eff_move_01");
    }
}

} // namespace game

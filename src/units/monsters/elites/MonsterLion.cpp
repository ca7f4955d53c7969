/*
 * Divides the lion's work between its graph and its attack event. Two move actions steer it
 * through the controller, step by step, until a limit ends them. A pattern action stores the
 * spacing and count of the fan, which the second attack event fires later. The count starts at 0,
 * so that event gives no shots before the pattern action has run.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/nav/AgentController.h"
#include "units/monsters/MonsterShooter.h"
#include "units/monsters/ai/MoveAction.h"
#include "units/monsters/elites/PatternAction.h"

namespace game {

/// Runs the player down and swipes, and roars a fan.
class MonsterLion final : public MonsterShooter {
    COMPONENT(MonsterLion, MonsterShooter);

public:
    /// The degrees between two shots, and their number.
    void SetPatternParameters(int degrees, int count) {
        angle = degrees;
        bulletCount = count;
    }

    void OnAnimationAttack02() override {
        for (int i = 0; i < bulletCount; ++i) {
            // Moves the fan back by half its width, in whole degrees: an angle of 20 gives -20, 0
            // and 20 for 3 shots, or -30, -10, 10 and 30 for 4.
            const int turn = i * angle - angle / 2 * (bulletCount - 1);
            Shoot(templateAttack02, *ShotPointOf(templateAttack02), Turned(Forward(), static_cast<float>(turn)));
        }
        Super::OnAnimationAttack02();
    }

private:
    Template<BaseBullet> templateAttack02;
    int angle = 0, bulletCount = 0;
};

/// Runs at a target until it is near, or for a while.
class ActionLionPattern1 final : public MoveAction {
    REFLECT(ActionLionPattern1, MoveAction);

    void Step() override {
        const Ref<Object> target = _Target.Get();
        // The target is read anew on each step, so one that is lost on the way ends the run as a
        // failure.
        if (!target) return Finish(false);
        Controller()->Follow(target, _Speed.Get());
        // Time and nearness end the run with the same result, so the graph can't tell from it
        // whether the lion got there.
        if (elapsed >= _MoveTime.Get() || Vec3::Distance(target->Position(), Position()) <= _Distance.Get()) Finish();
    }

    Value<Ref<Object>> _Target;
    Value<float> _MoveTime = 2.0f, _Distance;
};

/// Sets the trigger "attack", and keeps turning after the target while that plays.
class ActionLionPattern1_Attack final : public MoveAction {
    REFLECT(ActionLionPattern1_Attack, MoveAction);

    void Begin() override {
        // The animator is optional: without one the action still turns the lion and runs out its
        // time.
        if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger("attack");
    }
    void Step() override {
        if (!_TargetTransform.Get()) return Finish(false);
        Controller()->LookAt(_TargetTransform.Get(), _AngularSpeed.Get());
        // Time alone ends the action and the animation is not asked, so `_Seconds` has to suit the
        // length of the clip.
        if (elapsed >= _Seconds.Get()) Finish();
    }

    Value<Ref<Object>> _TargetTransform;
    Value<float> _AngularSpeed = 180.0f, _Seconds;
};

class ActionLionPattern2 final : public PatternAction<MonsterLion> {
    REFLECT(ActionLionPattern2, TreeAction);

    void Apply(MonsterLion& lion) const override { lion.SetPatternParameters(angle, bulletCount.Get()); }

    int angle = 0;
    Value<int> bulletCount;
};

REGISTER(MonsterLion, templateAttack02);
REGISTER(ActionLionPattern1, _Target, _MoveTime, _Distance);
REGISTER(ActionLionPattern1_Attack, _TargetTransform, _AngularSpeed, _Seconds);
REGISTER(ActionLionPattern2, angle, bulletCount);

} // namespace game

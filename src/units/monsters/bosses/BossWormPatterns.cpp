/*
 * Plays the worm's attacks as tree actions: each starts its attack in OnStart and then holds the
 * tree in OnExecute until a time has passed. The simple ones just count frames against a set wait.
 * The burrowing one hands its work to a task that runs beside the action, and the two share the
 * boss's `ignoreDamage`, which is set before the task starts and cleared as its last step.
 */
#include "units/monsters/bosses/MonsterBossWorm.h"

#include "app/audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"
#include "engine/nav/NavAgent.h"
#include "stage/CameraManger.h"

namespace game {

class BossWormAction : public TreeAction {
    REFLECT(BossWormAction, TreeAction);

protected:
    // The tree's object must carry the worm component, since the result is dereferenced at once.
    MonsterBossWorm& Boss() const { return *GetComponent<MonsterBossWorm>(); }

    /// Counts this frame, and returns the seconds so far.
    float CountFrame() { return elapsed += Time::Delta(); }

    float elapsed = 0;
};

/// One rock, and a wait: with `isRand` from above, else from the side.
class BossWormPattern1 final : public BossWormAction {
    REFLECT(BossWormPattern1, BossWormAction);

protected:
    void OnStart() override {
        elapsed = 0;
        Boss().Attack04(isRand.Get());
    }

    void OnExecute() override {
        if (CountFrame() >= waitTime.Get()) Finish();
    }

private:
    Value<float> waitTime = 3;
    Value<bool> isRand;
};

/// A spit, and a wait.
class BossWormPattern2 final : public BossWormAction {
    REFLECT(BossWormPattern2, BossWormAction);

protected:
    void OnStart() override {
        elapsed = 0;
        Boss().GetAnimator()->SetTrigger("attack2");
    }

    void OnExecute() override {
        // Goes by the clock alone; the end of the animation is not looked at.
        if (CountFrame() > waitTime.Get()) Finish();
    }

private:
    Value<float> waitTime = 5;
};

/// The worm burrows out of the arena, brings the roof down, and comes back on either side. Shots do nothing meanwhile.
class BossWormPattern3 final : public BossWormAction {
    REFLECT(BossWormPattern3, BossWormAction);

protected:
    void OnStart() override {
        elapsed = 0;
        // Has to come before the first OnExecute, which takes a cleared `ignoreDamage` to mean
        // that the sequence is over.
        SetBurrowed(true);
        Boss().PlaySmokeEffect();
        m_sequence = Boss().StartTask(coSequence());
    }

    void OnExecute() override {
        // While the worm is burrowed the count is not reached, so `elapsed` stays 0 and
        // `kExitSeconds` runs from its return. The sequence's waits and slides add up to about
        // 14.5 seconds, so the whole action takes some 15.5. A dead worm ends it at once.
        if (!Boss().IsAlive() || (!Boss().ignoreDamage && CountFrame() > kExitSeconds)) Finish();
    }

    void OnEnd() override { m_sequence.Stop(); }

private:
    static constexpr Vec3 kRetreat{0, 0, 80};
    static constexpr int kTremors = 5;
    // In seconds.
    static constexpr float kFade = 0.2f, kRetreatSeconds = 2, kTremorPause = 0.4f, kStillness = 1.5f;
    static constexpr float kReturnSeconds = 1, kLurk = 5, kLastRockPause = 3, kExitSeconds = 1;

    void SetBurrowed(bool burrowed) const {
        Boss().ignoreDamage = burrowed;
        // The agent is off while coSlide sets the position itself.
        Boss().Agent()->SetEnabled(!burrowed);
        Boss().GetAnimator()->CrossFade(burrowed ? "C_idle_CL" : "C_idle_OP", kFade);
    }

    void RoarAndDropRock() const {
        GameManager::PlayFX("Eff_scene_boss_2_op");
        Boss().Attack04(true);
    }

    Task coSequence() {
        Vec3 startPosition = Boss().Position();
        Boss().Attack04(false);
        co_await coSlide(startPosition, startPosition + kRetreat, kRetreatSeconds);

        RoarAndDropRock();
        Boss().StartAttack03();
        GameManager::PlayFX("Eff_stone_start");
        for (int tremor = 0; tremor < kTremors; ++tremor) {
            CameraManger::Shake(1);
            co_await Wait::Seconds(kTremorPause);
        }
        co_await Wait::Seconds(kStillness);

        Boss().Attack04(false);
        // Mirrors the place across x = 0: a worm that left from (12, 0, 5) slides from (-12, 0,
        // 85) to (-12, 0, 5).
        if (Random::Range(0, 2) == 0) startPosition.x = -startPosition.x;
        co_await coSlide(startPosition + kRetreat, startPosition, kReturnSeconds);

        co_await Wait::Seconds(kLurk);
        RoarAndDropRock();
        co_await Wait::Seconds(kLastRockPause);
        Boss().Attack04(true);
        SetBurrowed(false);
    }

    Task coSlide(Vec3 from, Vec3 to, float seconds) {
        // Time grows before the move, so the last step has a share of at least 1. If the worm
        // dies, it stays where it is.
        for (float time = 0; time < seconds && Boss().IsAlive();) {
            time += Time::Delta();
            Boss().SetPosition(Vec3::Lerp(from, to, time / seconds));
            co_await Wait::Frame();
        }
    }

    Task m_sequence;
};

REGISTER(BossWormAction);
REGISTER(BossWormPattern1, waitTime, isRand);
REGISTER(BossWormPattern2, waitTime);
REGISTER(BossWormPattern3);

} // namespace game

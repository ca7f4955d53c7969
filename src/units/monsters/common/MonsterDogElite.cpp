/*
 * Runs a repeating puddle attack beside the dog's normal shooting. A graph state hands over the
 * timings, from which a task is made and stored; the update then starts or stops it whenever the
 * graph's flag differs from the current state. Initialisation and death both drop the task, so the
 * dog needs its parameters again before it can drip anew.
 */
#include "units/monsters/MonsterShooter.h"

#include "engine/content/Register.h"
#include "engine/graph/Parameters.h"
#include "units/monsters/ai/MonFSM.h"

namespace game {

/// A shooter that drips puddles for as long as its graph holds "isSalivate".
class MonsterDogElite final : public MonsterShooter {
    COMPONENT(MonsterDogElite, MonsterShooter);

public:
    /// In seconds, but for `dmgPercent`, which is a factor on its attack. It drips nothing before this call.
    void SetPatternParameters(float initDelayTime, float repeatDelayTime, float dmgPercent, float duration) {
        // Stops the old task before it is replaced. It also clears `passiveAttackOn`, so if the
        // graph's flag is already true, the next update sees a difference and starts the new task.
        SetSalivating(false);
        swampDmgPercent = dmgPercent;
        swampDuration = duration;
        coPassiveAttack = coSalivate(initDelayTime, repeatDelayTime);
    }

    void InitData() override {
        Super::InitData();
        ForgetSalivation();
        // A flag left true would start the drip as soon as parameters arrive.
        Container().Set("isSalivate", false);
    }

    void OnUpdate() override {
        Super::OnUpdate();
        const bool wanted = Container().Get<bool>("isSalivate");
        // Acts only on a change, so a running task is not started again on each update.
        if (coPassiveAttack && wanted != passiveAttackOn) SetSalivating(wanted);
    }

protected:
    // Puts the effect back to the default rotation, so that a turn picked up during the frame does
    // not stay.
    void OnAfterFrame() override { effTemplateSalivate->SetRotation({}); }

    void OnDeath() override {
        Super::OnDeath();
        // Hides the effect as well, which the end of the task's own loop would not do.
        ForgetSalivation();
    }

private:
    static constexpr float kPuddleHeight = 0.1f;

    /// The task goes on from where it was stopped.
    void SetSalivating(bool on) {
        passiveAttackOn = on;
        effTemplateSalivate->SetActive(on);
        if (on) {
            StartTask(coPassiveAttack);
        } else {
            coPassiveAttack.Stop();
        }
    }

    void ForgetSalivation() {
        // The order matters: the task is stopped while the handle still refers to it, and only
        // then is the handle emptied.
        SetSalivating(false);
        coPassiveAttack = {};
    }

    Task coSalivate(float initDelayTime, float repeatDelayTime) {
        co_await Wait::Seconds(initDelayTime);
        // The first puddle needs both delays: with 1 and 0.5 it falls about 1.5 seconds after the
        // start. The timer restarts from 0, so time beyond the delay is not carried over, and one
        // frame gives at most one puddle.
        for (float timer = 0; IsAlive();) {
            timer += Time::Delta();
            if (timer >= repeatDelayTime) {
                OnAttackSalivate();
                timer = 0;
            }
            co_await Wait::Frame();
        }
    }

    void OnAttackSalivate() {
        const Ref<BaseBullet> puddle =
            BaseBullet::Get(templateAttackSwamp, Position().WithY(kPuddleHeight), Rotation());
        if (!puddle) return;
        puddle->lifeTime = swampDuration;
        // The factor is applied to the attack as it is at this moment: 0.5 of 30 gives 15.
        puddle->SetData(
            {.owner = this, .dmg = Math::ToInt(swampDmgPercent * static_cast<float>(attackDamage)), .dir = Forward()});
    }

    Template<BaseBullet> templateAttackSwamp;
    /// A child that is shown while it drips.
    Ref<Object> effTemplateSalivate;

    float swampDmgPercent = 0, swampDuration = 0;
    Task coPassiveAttack;
    bool passiveAttackOn = false;
};

/// Tells the elite dog how it drips.
class FSM_SetParametersDogElite final : public MonFSM {
    REFLECT(FSM_SetParametersDogElite, MonFSM);

protected:
    void OnStateBegin() override {
        GetComponent<MonsterDogElite>()->SetPatternParameters(initDelayTime, repeatDelayTime, salivateDmgPercent,
                                                              salivateDuration);
    }

private:
    float initDelayTime = 0, repeatDelayTime = 0, salivateDmgPercent = 0, salivateDuration = 0;
};

REGISTER(MonsterDogElite, templateAttackSwamp, effTemplateSalivate);
REGISTER(FSM_SetParametersDogElite, initDelayTime, repeatDelayTime, salivateDmgPercent, salivateDuration);

} // namespace game

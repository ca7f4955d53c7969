/*
 * Holds the elephant's four attacks and a graph action that sets off an animation and then waits.
 * The two do not call each other: the action sets a trigger on the animator, and the attacks
 * answer the events of the clips. The first two need a target and the others do not. The third
 * attack keeps references to its wave and its two effects, so that OnDeath() can clear them away.
 */
#include "units/monsters/bosses/MonsterElephant.h"

#include "app/audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"
#include "stage/CameraManger.h"
#include "stage/effects/EffectBase.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/bosses/RockField.h"

namespace game {
namespace {

/// In degrees a second.
constexpr float kRingCurve = 45;
constexpr RockField::Shape kRain{.rocks = 28, .reach = 90, .spacing = 24};
constexpr std::string_view kTrunkTip = "Bip001 Xtra02Nub";

} // namespace

/// Sets a trigger of the animator, and waits.
class ActionElephantPattern1 final : public TreeAction {
    REFLECT(ActionElephantPattern1, TreeAction);

protected:
    void OnStart() override {
        m_elapsed = 0;
        GetComponent<Animator>()->SetTrigger(_AnimTrigger.Get());
    }

    void OnExecute() override {
        m_elapsed += Time::Delta();
        // Only the time ends the action, whatever the animator is doing. With a time of zero it
        // finishes the first time it is executed.
        if (m_elapsed >= _ActionTime.Get()) Finish();
    }

private:
    Value<std::string> _AnimTrigger;
    Value<float> _ActionTime = 10;

    float m_elapsed = 0;
};

REGISTER(ActionElephantPattern1, _AnimTrigger, _ActionTime);
REGISTER(MonsterElephant, templateAttack02, templateAttack03, templateAttack04, templateAttack3Effect,
         templateAttack3EffectBottom, attack01Count);

void MonsterElephant::OnAnimationAttack01() {
    if (!Target() || attack01Count <= 0) return;
    // 18 shots are 20 degrees apart. The first ring starts at 0 and ends at 340, the second runs
    // from 10 to 350, into the gaps of the first. The degrees are whole numbers, so a count that
    // does not divide 360 leaves a wider last gap: 16 shots are 22 apart, with 30 at the end. The
    // check above keeps a count of zero from the division.
    const int step = 360 / attack01Count;
    const int firstAngle = ++m_attack01Count % 2 == 0 ? step / 2 : 0;
    for (int i = 0; i < attack01Count; ++i) {
        const Vec3 dir = Quat::Euler(0, static_cast<float>(firstAngle + i * step), 0) * DirectionToPlayer();
        if (const Ref<BaseBullet> shot = Shoot(templateAttack01, *m_shotPoint01, dir))
            shot->directionAngle = firstAngle == 0 ? kRingCurve : -kRingCurve;
    }
    MonsterBase::OnAnimationAttack01();
}

void MonsterElephant::OnAnimationAttack02() {
    // DirectionToPlayer() uses the target unchecked, so this has to come first.
    if (!Target()) return;
    const Object& mouth = *ShotPointOf(templateAttack02);
    Shoot(templateAttack02, mouth.Position(), mouth.Rotation(), ShotParam(DirectionToPlayer(), attackDamage2));
    Super::OnAnimationAttack02();
}

void MonsterElephant::OnAnimationAttack03() {
    GameManager::PlayFX("Eff_scene_boss_3_op");
    GameManager::PlayFX("Eff_elephant_attack03");
    effect = EffectManager::Play(templateAttack3Effect, GetTransformByName(kTrunkTip), true);
    effectBottom =
        EffectManager::Play(templateAttack3EffectBottom, &Owner(), Position(), Rotation(), false, true, true);
    if (!effectBottom) return;
    // The chain of first children relies on how the effect's template is built, so a change there
    // has to be matched here.
    m_wave =
        Attach(templateAttack03, effectBottom->Owner().Child(0).Child(0).Child(0), ShotParam(Forward(), attackDamage4));
    Super::OnAnimationAttack03();
}

void MonsterElephant::OnAnimationAttack04() {
    CameraManger::Shake(1);
    RockField field(kRain, Position());
    for (int i = 0; i < kRain.rocks; ++i) {
        // All the boulders are made in this one call, without pauses. A turn for which the field
        // has no point is left out, so 28 is the most there can be.
        if (const std::optional<Vec3> point = field.Next())
            Shoot(templateAttack04, *point, {}, ShotParam({}, attackDamage3));
    }
    CameraManger::Shake(1);
    GameManager::PlayFX("Eff_stone_start");
}

void MonsterElephant::OnDeath() {
    Super::OnDeath();
    // Or it would wake with the effect's next use.
    if (m_wave) m_wave->Destroy();
    // The third attack may not have run yet, so each reference is checked.
    if (effectBottom) effectBottom->SetActive(false);
    if (effect) effect->SetActive(false);
}

} // namespace game

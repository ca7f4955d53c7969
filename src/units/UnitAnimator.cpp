/*
 * Clip events arrive under the registered names and become virtual calls, and the versions here
 * hand the call to the same method of `parent`, or drop it if there is none. A unit that overrides
 * one of those methods therefore answers its own clips and those of a model whose relay points at
 * it. Sound and camera shake act at once, without asking the parent.
 */
#include "units/UnitAnimator.h"

#include "app/audio/Sound.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "stage/CameraManger.h"

namespace game {

REGISTER(UnitAnimator, tsmEffectStart, tsmEffectEnd, goEffectStart, goEffectEnd, oae, AnimatorEventAttackEnd,
         OnAttackStart, OnEffectStart, OnEffectEnd, oai, oaa1, oaa2, oaa3, oaa4, oape, shake, sound);

Ref<Animator> UnitAnimator::GetAnimator() {
    // Kept once found. While there is none, the search repeats at the next call, so an animator
    // that is added later is still picked up.
    if (!m_animator) m_animator = GetComponent<Animator>();
    return m_animator;
}

void UnitAnimator::oape(const std::string& effect) {
    // One text event serves two kinds of effect: "3" goes out as the number 3, and text that does
    // not parse as a number goes out as an asset's name.
    if (const auto idx = ParseInt(effect)) {
        OnAnimationPlayEffect(*idx);
    } else {
        OnAnimationPlayAsset(effect);
    }
}

void UnitAnimator::sound(const std::string& key) {
    GameManager::PlayFX(key);
}

void UnitAnimator::shake(float force) {
    CameraManger::Shake(force);
}

void UnitAnimator::OnAnimatorEventAttackEnd() {
    if (parent) parent->OnAnimatorEventAttackEnd();
}

void UnitAnimator::OnAnimatorEventAttackEnd(int idx) {
    if (parent) parent->OnAnimatorEventAttackEnd(idx);
}

void UnitAnimator::OnAnimationAttackStart() {
    if (parent) parent->OnAnimationAttackStart();
}

void UnitAnimator::OnAnimationStartEffect() {
    if (parent) parent->OnAnimationStartEffect();
}

void UnitAnimator::OnAnimationEndEffect() {
    if (parent) parent->OnAnimationEndEffect();
}

void UnitAnimator::OnAnimationIdle() {
    if (parent) parent->OnAnimationIdle();
}

void UnitAnimator::OnAnimationAttack01() {
    if (parent) parent->OnAnimationAttack01();
}

void UnitAnimator::OnAnimationAttack02() {
    if (parent) parent->OnAnimationAttack02();
}

void UnitAnimator::OnAnimationAttack03() {
    if (parent) parent->OnAnimationAttack03();
}

void UnitAnimator::OnAnimationAttack04() {
    if (parent) parent->OnAnimationAttack04();
}

void UnitAnimator::OnAnimationPlayEffect(int idx) {
    if (parent) parent->OnAnimationPlayEffect(idx);
}

} // namespace game

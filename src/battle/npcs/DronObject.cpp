/*
 * Lights, darkens and animates the drone, and lets it drop heal crystals. `OnWake` must read the
 * model's colours before `DisableColor` first paints them black, since `EnableColor` restores them
 * from that copy.
 */
#include "battle/npcs/DronObject.h"

#include "app/GlobalUtil.h"
#include "battle/drops/IngameDropManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/render/Renderer.h"

namespace game {

REGISTER(DronObject, mainRenderer, m_anim, goBox, templateRewardEff_Gold, templateRewardEff_White);

// The base's `OnWake` is not called, so this drone neither becomes `NpcDron` nor hides itself on
// waking.
void DronObject::OnWake() {
    for (size_t i = 0; i < kLights.size(); ++i) m_litColors[i] = mainRenderer->GetColor(kLights[i]);
}

void DronObject::Show(Vec3 position, Quat rotation) {
    // A rise leaves its body far above the screen.
    ResetMotion();
    Owner().SetLocalRotation(rotation);
    SetPosition(position);
    Owner().SetLocalScale(Vec3::One);
    Show(true);
    // `ReadyBattleHeal` may have left it dark.
    EnableColor();
}

void DronObject::EnableColor() {
    for (size_t i = 0; i < kLights.size(); ++i) mainRenderer->SetColor(kLights[i], m_litColors[i]);
}

void DronObject::DisableColor() {
    for (const std::string_view light : kLights) mainRenderer->SetColor(light, Color::Black);
}

void DronObject::AnimatorMove() {
    m_anim->Play("move");
}

void DronObject::AnimatorIdle() {
    m_anim->Play("idle");
}

void DronObject::AnimatorStop() {
    m_anim->Play("stop");
}

void DronObject::ReadyBattleHeal() {
    ResetMotion();
    DisableColor();
    AnimatorStop();
}

void DronObject::ExitBattleHeal() {
    StartTask(coHeal());
}

Task DronObject::coHeal() {
    constexpr int kCrystals = 3;
    constexpr float kGap = 0.1f;
    EnableColor();
    AnimatorIdle();
    // The crystals come about 0, 0.1 and 0.2 seconds after the start, each from where the drone is
    // by then.
    for (int i = 0; i < kCrystals; ++i) {
        IngameDropManager::DropHealCristal(Position(), 1, Vec3::Zero, false, 0);
        co_await GlobalUtil::WaitForSeconds(kGap);
    }
}

} // namespace game

// How the player is hurt, and what protects it.

#include "account/missions/MissionManager.h"
#include "app/GameEdit.h"
#include "app/audio/Sound.h"
#include "data/TableManager.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Renderer.h"
#include "stage/effects/EffectManager.h"
#include "units/RunRecord.h"
#include "units/Targeting.h"
#include "units/UnitEvents.h"
#include "units/player/PlayerAssets.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

constexpr eABILITY_TYPE kInvincibility = eABILITY_TYPE::INVINCIBILITY;
/// At this level of the ability, each shot that it stops heals this share.
constexpr int kAbsorbingLevel = 2;
constexpr float kAbsorbedShare = 0.015f;
constexpr float kLevelUpSafeSeconds = 1.5f;
constexpr float kFlashSeconds = 0.25f;
constexpr Vec3 m_uidamageOffset{0, -20, 0};
constexpr Vec3 kChestHeight{0, 6, 0};

bool IsFighting() {
    return RunRecord::BattleState() == eBATTLE_STATE::BATTLE;
}

} // namespace

void PlayerBase::OnTakeDamage(BaseBullet& projectile) {
    // Comes before `AdmitsHit`, which refuses the hit in this very state. With 1000 maximum
    // health, a stopped shot heals 15. Crashes and hazards do not heal.
    if (IsFighting() && IsInvincible() && AbilityManager::GetLv(kInvincibility) == kAbsorbingLevel) {
        Recovery(kAbsorbedShare);
    }
    if (AdmitsHit()) ApplyDamage(projectile.AttackDamage() - (projectile.damageType == 0 ? dataChar.def_melee : 0));
}

void PlayerBase::OnTakeCrashDamage(int damage) {
    if (AdmitsHit()) ApplyDamage(damage - dataChar.def_crash, m_uidamageOffset);
}

// Only the defences are left out: invincibility, the grace time and a dodge still stop it.
void PlayerBase::OnTakeDamageImmediately(int damage) {
    if (AdmitsHit()) ApplyDamage(damage);
}

bool PlayerBase::IsInvincible() const {
    return isInvincibility || GameEdit::Get().isInvincibility;
}

bool PlayerBase::AdmitsHit() {
    // The dodge must stay last, because rolling it has effects: a success heals and fires an
    // event. The earlier tests keep hits that could not land anyway from earning that. Ask once
    // per hit.
    return IsFighting() && !IsInvincible() && IsAlive() && m_hitElapsed <= 0 && !CheckEvasion();
}

bool PlayerBase::CheckEvasion() {
    if (!RollPercent(Dodge())) return false;
    UnitEvents::Get().playerMissed.Fire(Position());
    Recovery(dataChar.dodge_recovery * 0.01f);
    return true;
}

void PlayerBase::ApplyDamage(int damage, Vec3 numberOffset) {
    // Counted before the test below, so a hit that the defences swallow entirely still counts, but
    // brings no grace time, flash or sound.
    ++damagedCount;
    ++MissionManager::battleData().nDamagedCount;
    if (damage <= 0) return;

    SetHp(Hp() - damage);
    UnitEvents::Get().playerDamaged.Fire(Position() + numberOffset, damage);
    // Starts the grace time, during which `AdmitsHit` turns further hits away.
    m_hitElapsed = dataChar.ImmuneTime;
    StartTask(coFlash());
    // Health is already lowered here, so this and the choice of sound below see the outcome of the
    // hit.
    if (!IsAlive()) {
        Fsm()->ForceState("die");
        Agent()->SetEnabled(false);
    }
    if (const auto* row = dataChar.CharRow()) GameManager::PlayFX(IsAlive() ? row->m_FX_Hit : row->m_FX_Die);
}

Task PlayerBase::coFlash() {
    const auto add = [this](Color color) {
        for (const Ref<Renderer>& renderer : renderers) renderer->SetColor("_VertexColor", color);
    };
    // Unscaled time lets the flash run out even while the game is slowed or stopped.
    for (float t = 0; t < kFlashSeconds; t += Time::UnscaledDelta()) {
        add(Color::Lerp(hurtColor, Color::Black, t / kFlashSeconds));
        co_await Wait::Frame();
    }
    // The loop ends short of full black, so the last trace of colour is removed here.
    add(Color::Black);
}

void PlayerBase::AddCondition(Condition condition, float value, float time) {
    // Keeps at most one entry for each condition, which lets `GetConditionValue` stop at the
    // first.
    if (!HasCondition(condition)) m_listCondition.push_back({condition, value, time});
}

bool PlayerBase::HasCondition(Condition condition) const {
    return std::ranges::count(m_listCondition, condition, &PlayerCondition::m_condition) > 0;
}

// 0 when it is not running, which for `SLOW` changes no speed.
float PlayerBase::GetConditionValue(Condition condition) const {
    const auto found = std::ranges::find(m_listCondition, condition, &PlayerCondition::m_condition);
    return found == m_listCondition.end() ? 0 : found->m_fValue;
}

void PlayerBase::UpdateInvincibility() {
    // The wait is counted only while no protection runs, so the two alternate: a wait of 10 s and
    // a protection of 2 s repeat about every 12 s.
    if (AbilityManager::IsLearned(kInvincibility) && m_invincibilityRemain <= 0) {
        m_invincibilityElapsed += Time::Delta();
        if (m_invincibilityElapsed >= static_cast<float>(AbilityManager::Stat().GetAValue(kInvincibility))) {
            m_invincibilityElapsed = 0;
            m_invincibilityRemain = AbilityManager::Stat().GetRValue(kInvincibility);
        }
    }
    if (m_invincibilityRemain > 0) m_invincibilityRemain -= Time::Delta();
    // Written on every call, also as false. `UpdateSurvivalInvincibility` writes the same flag
    // during its safe time, so the later of the two calls decides.
    isInvincibility = m_invincibilityRemain > 0;
}

void PlayerBase::UpdateSurvivalInvincibility() {
    if (!isLevelUp) {
        // Wound up while idle, so each level-up starts with the full 1.5 s. Setting `isLevelUp`
        // again during that time does not prolong it.
        fTime = kLevelUpSafeSeconds;
        return;
    }
    fTime -= Time::Delta();
    isLevelUp = fTime > 0;
    isInvincibility = isLevelUp;
}

void PlayerBase::ShowInvincibility() {
    const bool isShown = m_invincibilityEffect && m_invincibilityEffect->ActiveSelf();
    // Acts only when the flag and the bubble disagree, so the sound plays once for each start and
    // not every frame.
    if (isShown == isInvincibility) return;
    if (m_invincibilityEffect) {
        m_invincibilityEffect->SetActive(isInvincibility);
    } else {
        // Reached only as protection begins, since a missing bubble counts as not shown. Once
        // made, the effect is kept and switched on and off.
        const Template<> bubble = abilityEffectAssets->Find(kInvincibility, false);
        m_invincibilityEffect = EffectManager::Play(bubble, &Owner(), kChestHeight, {}, true, false);
    }
    if (m_invincibilityEffect && isInvincibility) GameManager::PlayFX("Eff_skill_invincibility");
}

} // namespace game

// How a monster is hurt, pushed and killed.

#include "app/GameEdit.h"
#include "app/Tags.h"
#include "app/audio/Sound.h"
#include "data/rows/BattleRows.h"
#include "engine/animation/Animator.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "stage/effects/EffectManager.h"
#include "units/RunRecord.h"
#include "units/UnitEvents.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/projectiles/BaseBullet.h"

namespace game {
namespace {

// Compared with Weight(), so resistance gathered from hits can lift a monster of 95 past it for a
// while.
constexpr float kImmovableWeight = 100;
/// The share of its table weight that a hit adds, and that wears off in a second.
constexpr float kResistancePerHit = 0.1f;
constexpr float kStepPerPower = 0.2f;
constexpr int kPushFrames = 20;
constexpr float kFlashSeconds = 0.15f;
constexpr Color colorFrozen{0.3f, 0.66f, 0.94f, 1};
constexpr float kThawSteps = 10;

bool IsFightOn() {
    return RunRecord::BattleState() == eBATTLE_STATE::BATTLE;
}

} // namespace

void MonsterBase::SetHp(int value) {
    // A loss counts in full, past zero too: 30 hit points hit for 50 end at -20 and add 50.
    // Healing and changes outside a battle add nothing.
    if (IsFightOn() && value < m_hp) RunRecord::BattleData().fTotalDamage += static_cast<float>(m_hp - value);
    m_hp = value;
}

bool MonsterBase::CanBeHurt() const {
    return IsFightOn() && !GameEdit::Get().isInvincibilityMonster && IsAlive();
}

bool MonsterBase::IsHeadShot(const BaseBullet& projectile) const {
    return projectile.Param().isHeadshot && !IsEliteOrBoss();
}

void MonsterBase::ShowDamage(int dmg, bool isCritical) const {
    UnitEvents::Get().monsterDamaged.Fire(Position(), dmg, isCritical, zoneUnitIndex);
}

void MonsterBase::OnTakeDamage(BaseBullet& projectile) {
    if (!CanBeHurt()) return;
    if (IsHeadShot(projectile)) {
        UnitEvents::Get().headShot.Fire(Position());
        // Taking off the whole maximum kills however much is left, as long as m_hp is not above
        // m_maxHp. The whole maximum also goes into the damage total.
        SetHp(m_hp - m_maxHp);
        GameManager::PlayFX("Eff_skill_headshot");
    } else {
        ShowDamage(projectile.AttackDamage(), projectile.Param().isCritical);
        SetHp(m_hp - projectile.AttackDamage());
    }

    if (m_hp > 0) {
        OnTakeKnockback(projectile.Direction(), projectile.KnockPower());
        SetColorDamage(Color::White);
        return;
    }
    OnHpZero();
    // Told last, when the death has already been set going.
    if (const Ref<UnitBase> shooter = projectile.Shooter()) shooter->OnKilled(*this);
}

// The way in for harm without a projectile, such as debuff ticks and lightning: no push, and no
// shooter to tell of a kill.
void MonsterBase::OnTakeDamage(int dmg, Color hitColor) {
    if (!CanBeHurt()) return;
    ShowDamage(dmg, false);
    SetHp(m_hp - dmg);
    if (m_hp > 0)
        SetColorDamage(hitColor);
    else
        OnHpZero();
    OnPlayHitEffect();
}

void MonsterBase::OnPlayHitEffect() {
    if (effectAssets) PlayEffect(effectAssets->giveDamage);
}

void MonsterBase::OnContact(const Collision& contact) {
    // One that does no harm by touch must not count as a hit either, nor give a dodge to the player.
    if (!IsAlive() || !contact.other.HasTag(Tags::Player) || mRow->m_Cdmg <= 0) return;
    const Ref<PlayerBase> player = contact.other.GetComponent<PlayerBase>();
    if (player && player->IsAlive()) player->OnTakeCrashDamage(mRow->m_Cdmg);
}

void MonsterBase::SetColorDamage(Color c) {
    // While one flash runs the flag is already set, so further hits neither restart it nor change
    // its colour.
    if (!std::exchange(isColorChanging, true)) StartTask(coColorDamage(c));
}

Task MonsterBase::coColorDamage(Color cr) {
    SetColor(cr);
    co_await Wait::Seconds(kFlashSeconds);
    SetColor(Color::Black);
    isColorChanging = false;
}

// Recolours in steps of a tenth of fTime: for 3 seconds, every 0.3, starting a tenth of the way to
// black. The speed stays at fSpeed until the last wait is over.
Task MonsterBase::Frozen(float fSpeed, float fTime) {
    ChangeMoveSpeed(fSpeed);
    const float step = fTime / kThawSteps;
    for (float total = 0; total < fTime;) {
        total += step;
        SetColor(Color::Lerp(colorFrozen, Color::Black, total / fTime));
        co_await Wait::Seconds(step);
    }
    ChangeMoveSpeed(MoveSpeed());
}

float MonsterBase::Weight() const {
    return (mRow ? mRow->m_Weight : 0) + weightRegist;
}

float MonsterBase::KnockBackStep(float power) const {
    return power / Weight() * kStepPerPower;
}

void MonsterBase::Push(Vec3 step) {
    if (const Ref<NavAgent> agent = Agent()) agent->Move(step);
}

// Outside a tree attack, a hit adds resistance whether or not it sets off the graph. With a table
// weight of 20, a power of 23 does so at 20 and 22, but not at 24. The zero test keeps
// KnockBackStep from dividing by zero.
void MonsterBase::OnTakeKnockback(Vec3 dir, float power) {
    if (Weight() >= kImmovableWeight || Weight() == 0) return;
    // The graph's knock-back would break the attack off.
    if (BTree() && ConIsAttack()) {
        // Stopped first, or two pushes would add up.
        m_coKnockBack.Stop();
        m_coKnockBack = StartTask(knockBack(dir, power));
        return;
    }
    if (power >= Weight() && Fsm()) {
        // Set before the trigger, so that what answers it finds this hit's values.
        SetConHitDirection(dir);
        SetConHitPower(power);
        Fsm()->SendTrigger("Damaged");
    }
    weightRegist += mRow->m_Weight * kResistancePerHit;
}

Task MonsterBase::knockBack(Vec3 dir, float power) {
    // The cosine falls from 0.97 to zero at frame 18, and all twenty add up to about ten steps.
    // Power equal to the weight thus moves the monster about 2 units, for a dir of length one.
    constexpr float kAnglePerFrame = Math::kPi / 40;
    const Vec3 step = dir * KnockBackStep(power);
    // The last two steps pass a quarter turn, and pull back a little.
    for (int frame = 1; frame <= kPushFrames; ++frame) {
        Push(step * std::cos(static_cast<float>(frame + 2) * kAnglePerFrame));
        co_await Wait::Frame();
    }
}

// Clamped at zero, or a long frame would make the monster lighter than its table weight.
void MonsterBase::UpdateWeightRegist() {
    if (weightRegist > 0)
        weightRegist = std::max(0.0f, weightRegist - Time::Delta() * mRow->m_Weight * kResistancePerHit);
}

// Skips CanBeHurt, so it also kills outside a battle or with monster invincibility on.
void MonsterBase::JustKilled() {
    SetHp(0);
    OnHpZero();
}

void MonsterBase::OnHpZero() {
    if (const Ref<PlayerBase> player = PlayerBase::Main()) player->ClearBallData(*this);
    if (Fsm() && Fsm()->FindState("die")) Fsm()->ForceState("die");
    if (const Ref<Animator> animator = GetAnimator()) animator->SetBool("isAlive", false);
    SetCollider(false);
    PlaySound(&Data_Mon_ResourceRow::m_FX_Dead);
    EnableSeeThrough(false);
    // Runs on after OnDeath: m_isActive is cleared at once, but the object stays active until the
    // dissolve ends.
    StartTask(coColorDeath());
    OnDeath();
}

void MonsterBase::OnDeath() {
    SetCollider(false);
    // The living walk over a body, not round it.
    if (Agent()) Agent()->SetEnabled(false);
    RunRecord::RunNotes::Get().monsterKilled.Fire(*this);
    m_isActive = false;
    ShowShadow(false);
}

Task MonsterBase::coColorDeath() {
    isColorDeath = true;
    const bool hasEffects = effectAssets && !RunRecord::IsSurvival();
    if (hasEffects) EffectManager::Play(effectAssets->death.prefab, Position());
    co_await Wait::Seconds(dissolveWaitTime);

    if (hasEffects) EffectManager::Play(effectAssets->death_diss.prefab, Position());
    SetRenderersColor("_ShadowColor", Color::Clear);
    for (float t = 0; t < 1;) {
        t += Time::Delta() / dissolveExitTime;
        SetDissolve(Math::Clamp01(t));
        co_await Wait::Frame();
    }
    isColorDeath = false;
    // Comes last, since an inactive body is free for Create to take again.
    SetActive(false);
}

} // namespace game

/*
 * Keeps a monster's timed statuses in a queue, at most one entry of a kind, and carries out what
 * they do. Burn and poison hurt it by ticks, freezing hands the slowing and the tint to a task of
 * the monster, and a charge makes further electric hits strike its neighbours. In a frame, OnFrame
 * advances the times and deals the ticks, while OnAfterFrame drops what is over, outside the tick
 * loop. Death or deactivation ends whatever is left.
 */
#include "units/monsters/MonsterDebuff.h"

#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/MonsterBase.h"
#include "units/projectiles/BaseBullet.h"
#include "units/projectiles/BulletAssets.h"

namespace game {
namespace {

constexpr Color burnColor{1, 0, 0, 1};
constexpr Color posionColor{0.3f, 0.6f, 0.3f, 1};
constexpr Color lightingColor{1, 0.9f, 0, 1};
constexpr Vec3 lightingEfOffset{0, 7, 0};

constexpr float kTicksPerSecond = 2;
constexpr float kFrozenSeconds = 3, kElectricSeconds = 3;
constexpr float kFrozenSpeed = 0.7f;
constexpr float kLightningReach = 30;
// Shares of the hit's damage.
constexpr int kBurnPercent = 30, kPoisonPercent = 15, kLightningPercent = 20;

/// Rounded up, in whole numbers: a float's 30 % of 50 is a little more than 15.
int PercentOf(int damage, int percent) {
    // 51 at 30 % gives (1530 + 99) / 100 = 16, and 50 gives exactly 15. The wide product keeps
    // large hits from overflowing.
    return static_cast<int>((int64_t{damage} * percent + 99) / 100);
}

const HitEffectAssets* Effects() {
    return LoadAsset<HitEffectAssets>("Assets/HitEffects");
}

void PlaySpark(const HitEffectAssets& assets, const MonsterBase& monster) {
    const Ref<EffectBase> spark = EffectManager::Play(assets.lightingAbilityHit, &monster.Owner(), true);
    if (spark) spark->SetPosition(lightingEfOffset, true);
}

} // namespace

REGISTER(MonsterDebuff);

void MonsterDebuff::Burn(int dmg) {
    if (IsBurn()) return;
    Add({eSTATUS::BURN, 2, 4, PercentOf(dmg, kBurnPercent), burnColor}, Effects()->StatusEeffectFlame);
}

void MonsterDebuff::Poison(int dmg) {
    if (IsPoison()) return;
    Add({eSTATUS::POISON, 5, 10, PercentOf(dmg, kPoisonPercent), posionColor}, Effects()->StatusEffectPoison);
}

void MonsterDebuff::Frozen() {
    if (IsFrozen()) return;
    // No maxCount, so it never ticks and ends by time alone.
    Add({eSTATUS::FROZEN, kFrozenSeconds}, Effects()->StatusEffectFrozen);
    // A thaw from a freeze that was ended early may still be running, and would give the speed
    // back in the middle of this one.
    m_frozen.Stop();
    m_frozen = StartTask(Monster().Frozen(Monster().MoveSpeed() * kFrozenSpeed, kFrozenSeconds));
}

void MonsterDebuff::Electric(const BaseBullet* projectile) {
    if (!projectile) return;
    if (IsElectric())
        OnLighting(*projectile);
    else
        Add({eSTATUS::ELECTRIC, kElectricSeconds}, {});
}

void MonsterDebuff::OnLighting(const BaseBullet& projectile) {
    const int dmg = PercentOf(projectile.AttackDamage(), kLightningPercent);
    const Asset<HitEffectAssets> assets = projectile.hitEffectAssets;
    const Ref<MonsterBase> source = &Monster();
    if (assets) PlaySpark(*assets, *source);

    // A copy: a monster that dies of this may split or vanish.
    for (const Ref<MonsterBase>& other : std::vector(MonsterBase::MonsterList())) {
        if (!other || other == source || !other->IsAlive()) continue;
        // Measured from this monster for all of them, and the plain damage below charges nobody,
        // so the lightning does not chain.
        if (Vec3::Distance(other->Position(), Position()) >= kLightningReach) continue;
        other->OnTakeDamage(dmg, lightingColor);
        if (!assets) continue;
        PlaySpark(*assets, *other);
        EffectManager::PlayLighting(assets->lightingAbility, source, other);
    }
}

void MonsterDebuff::ReleaseDebuff() {
    for (const Data& data : std::exchange(m_queue, {})) HideEffect(data);
}

bool MonsterDebuff::HasStatus(eSTATUS s) const {
    return std::ranges::find(m_queue, s, &Data::status) != m_queue.end();
}

void MonsterDebuff::OnFrame() {
    // By position, since a tick that kills may empty the queue.
    for (size_t i = 0; i < m_queue.size(); ++i) {
        Data& data = m_queue[i];
        data.elapsedTime += Time::Delta();
        // At most one tick a frame; a backlog is worked off in later frames. At 1.1 seconds two
        // are due, so a count of 1 ticks and a count of 2 waits.
        if (data.count >= std::min(data.maxCount, Math::ToInt(data.elapsedTime * kTicksPerSecond))) continue;
        // Counted before the hit, which may empty the queue and leave data referring to nothing.
        ++data.count;
        Monster().OnTakeDamage(data.tickDamage, data.tickColor);
    }
}

void MonsterDebuff::OnAfterFrame() {
    if (m_queue.empty()) return;
    std::erase_if(m_queue, [this](const Data& data) {
        // Both must be done, so that a long frame cannot cost the last ticks.
        const bool isOver = data.count >= data.maxCount && data.elapsedTime >= data.remainTime;
        if (isOver) HideEffect(data);
        return isOver;
    });
    if (!Monster().IsAlive()) ReleaseDebuff();
}

MonsterBase& MonsterDebuff::Monster() {
    if (!m_mon) m_mon = GetComponent<MonsterBase>();
    return *m_mon;
}

void MonsterDebuff::Add(Data data, const Template<>& effect) {
    data.effect = EffectManager::Play(effect, &Owner(), true);
    m_queue.push_back(data);
}

void MonsterDebuff::HideEffect(const Data& data) const {
    // One that ran out early may be on another monster by now.
    if (data.effect && data.effect->Owner().IsUnder(Owner())) data.effect->SetActive(false);
}

} // namespace game

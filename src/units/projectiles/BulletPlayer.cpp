/*
 * Adds the learned abilities to a plain shot when it hits, when its hit effect plays and when it
 * bounces. A hit first runs the base's handling, then gives the monster each learned element, and
 * last lets the player add a bomb or a stack. The abilities are looked up at that moment and not
 * when the shot is fired, so one learned in mid-flight already counts.
 */
#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"
#include "units/monsters/MonsterBase.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"
#include "units/projectiles/BaseBullet.h"
#include "units/projectiles/BulletAssets.h"
#include "units/projectiles/Elements.h"

namespace game {

using enum eABILITY_TYPE;

/// A weapon's shot, which carries the learned abilities to the monster it hits.
class BulletPlayer final : public BaseBullet {
    COMPONENT(BulletPlayer, BaseBullet);

public:
    void OnReflect(Vec3 dir, int count) override;
    void OnHitUnitEffect(Ref<Object> target) override;

protected:
    void OnTakeAttack(UnitBase& unit) override;

private:
    std::vector<Ref<MonsterBase>> AdjoinMonster(const MonsterBase& target) const;

    /// How far an element spreads at its second level.
    float AdjoinDistance = 20;
};

REGISTER(BulletPlayer, AdjoinDistance);

void BulletPlayer::OnTakeAttack(UnitBase& unit) {
    BaseBullet::OnTakeAttack(unit);
    MonsterBase* monster = Cast<MonsterBase>(&unit);
    const Ref<PlayerBase> player = Shooter().As<PlayerBase>();
    // A unit that is no monster, or a shooter that is gone or is no player, leaves it at the plain
    // hit.
    if (!monster || !player) return;

    constexpr int kSpreadingLevel = 2;
    for (const eABILITY_TYPE element : {FROZEN, POISON, LIGHTING, FLAME}) {
        if (!AbilityManager::IsLearned(element)) continue;
        Afflict(*monster, element, *this, m_param.dmg);
        // Each element spreads by its own level: with one at level 2 and another at level 1, only
        // the first reaches the neighbours.
        if (AbilityManager::GetLv(element) != kSpreadingLevel) continue;
        for (const Ref<MonsterBase>& neighbour : AdjoinMonster(*monster))
            Afflict(*neighbour, element, *this, m_param.dmg);
    }
    if (AbilityManager::IsLearned(BOMB_SHOT)) player->CreateBombShot(*monster);
    if (AbilityManager::IsLearned(STACK_SHOT)) player->AddStackShotCount();
}

std::vector<Ref<MonsterBase>> BulletPlayer::AdjoinMonster(const MonsterBase& target) const {
    // A list of its own, so the erasing below leaves the source whole, and the caller can walk it
    // even if a monster dies meanwhile. A monster at exactly `AdjoinDistance` stays in.
    std::vector<Ref<MonsterBase>> near = MonsterBase::MonsterList();
    std::erase_if(near, [&](const Ref<MonsterBase>& monster) {
        return monster == &target || Vec3::Distance(monster->Position(), target.Position()) > AdjoinDistance;
    });
    return near;
}

void BulletPlayer::OnHitUnitEffect(Ref<Object> target) {
    BaseBullet::OnHitUnitEffect(target);
    if (!hitEffectAssets) return;
    const Vec3 point = target ? HitPointOn(*target) : Position();
    if (AbilityManager::IsLearned(FROZEN)) EffectManager::Play(hitEffectAssets->hitEffectFrozen, point);
    if (AbilityManager::IsLearned(POISON)) EffectManager::Play(hitEffectAssets->hitEffectPoison, point);
    if (AbilityManager::IsLearned(LIGHTING)) EffectManager::Play(hitEffectAssets->hitEffectElectric, point);
    if (AbilityManager::IsLearned(FLAME)) EffectManager::Play(hitEffectAssets->hitEffectFlame, point);
}

void BulletPlayer::OnReflect(Vec3 dir, int count) {
    BaseBullet::OnReflect(dir, count);
    // Each further wall costs a hundredth of what the one before did.
    const auto loss = static_cast<float>(AbilityManager::Stat().GetAValue(REFLECT));
    // `count` starts at 1, so the first wall takes the full loss: for a loss of 30 the walls take
    // 30, then 0.3, then 0.003 per cent.
    DamageFow(loss * std::pow(0.01f, static_cast<float>(count - 1)));
}

} // namespace game

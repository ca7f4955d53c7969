/*
 * Adds bombs and summoning to the shared attacks of the base class, which calls back here for the
 * single shots of its fan. The bombs are separate timers, and each chooses its place only when it
 * goes off. Summoning is an endless task that starts in OnReady(), watches the boss's health and
 * fills `listClone`. Death and deactivation both end it through EndSummoning(), which also kills
 * the copies.
 */
#include "units/monsters/bosses/MonsterCloneBase.h"

#include "app/audio/Sound.h"
#include "data/rows/BattleRows.h"
#include "engine/content/Register.h"
#include "stage/CameraManger.h"
#include "units/RunRecord.h"

namespace game {
namespace {

/// Of `listBullet`.
constexpr size_t kFanShot = 0, kBomb = 2;
constexpr int kBombs = 5;
/// How far ahead of the player a bomb falls; the second is excluded.
constexpr int kLeastLead = 5, kGreatestLead = 30;

/// From these shares of its health down, it keeps one copy alive, and two.
constexpr float kOneCopyShare = 0.43f, kTwoCopiesShare = 0.33f;
constexpr float kSummonPause = 1.5f, kCopyReadyDelay = 0.5f;
/// Where it summons even if it is no boss.
constexpr int kSummoningFloor = 40;

} // namespace

/// The boss that calls bombs down ahead of the player and, when it is weak, summons copies, which die with it.
class MonsterClone final : public MonsterCloneBase {
    COMPONENT(MonsterClone, MonsterCloneBase);

public:
    void OnAnimationAttack03() override {
        // With an `fSense` of 1 the bombs are due after 0, 1, 2, 3 and 4 seconds. Each checks the
        // player and the boss for itself, so a death in between cancels the rest.
        for (int i = 0; i < kBombs; ++i) CallAfter(fSense * static_cast<float>(i), [this] { AttackBomb(); });
    }

protected:
    void OnReady() override {
        if (!IsBoss() && RunRecord::BattleData().playZoneIndex != kSummoningFloor) return;
        // The task never ends by itself, and two of them would fill the same list.
        m_summonTask.Stop();
        m_summonTask = StartTask(SpawnCloneSecond());
    }

    void OnDeath() override {
        Super::OnDeath();
        EndSummoning();
    }

    void OnDeactivated() override {
        Super::OnDeactivated();
        EndSummoning();
    }

    void ShootForward(Vec3 dir, float offset) override {
        CreatBullet(listBullet.at(kFanShot), tsmAttackPoint->Position() + tsmAttackPoint->Right() * offset,
                    tsmAttackPoint->Rotation(), dir, 0);
    }

    void ShootDiagonal(Vec3 dir) override {
        CreatBullet(listBullet.at(kFanShot), tsmAttackPoint->Position(), tsmAttackPoint->Rotation(), dir, m_nReflect);
    }

    void OnAnimationJumpEnd() override {
        Super::OnAnimationJumpEnd();
        // The base class leaves this set when a jump ends. The colliders are a separate matter:
        // the landing strike brings them back.
        ignore = false;
    }

private:
    void OnAnimationAims() { PlayAtJumpPoint(goEfAims); }

    void AttackBomb() {
        const Ref<Object> player = Target();
        if (!player || !IsAlive()) return;
        CameraManger::Shake(1);
        GameManager::PlayFX("Eff_scene_boss_op");
        const auto lead = static_cast<float>(Random::Range(kLeastLead, kGreatestLead));
        Shoot(listBullet.at(kBomb), player->Position() + player->Forward() * lead, {},
              {.owner = this, .dmg = attackDamage2});
        // Called for each bomb that falls, because the attack's own event only sets the timers.
        MonsterBase::OnAnimationAttack03();
    }

    Task SpawnCloneSecond() {
        const int halfHP = Math::ToInt(static_cast<float>(MaxHp()) * kOneCopyShare);
        const int finalHP = Math::ToInt(static_cast<float>(MaxHp()) * kTwoCopiesShare);
        int allowed = 0;
        while (true) {
            // With 1000 health at most, 430 or less allows one copy and 330 or less allows two.
            // The maximum keeps the number from going down again if the boss is healed.
            allowed = std::max(allowed, (Hp() <= halfHP) + (Hp() <= finalHP));
            std::erase_if(listClone, [](const Ref<MonsterBase>& copy) { return !copy || !copy->IsAlive(); });
            // One copy a pass, so two missing copies come 1.5 seconds apart. Dead ones have just
            // been struck off, which means that they are replaced for as long as the task runs.
            if (std::ssize(listClone) < allowed) Summon();
            co_await Wait::Seconds(kSummonPause);
        }
    }

    void Summon() {
        const Ref<MonsterBase> copy = listClone.emplace_back(spawnMonster.Instantiate(Position(), Rotation()));
        copy->SetData(mRow->m_UniqueIndex + "_summon", 0, 0);
        copy->Ready(kCopyReadyDelay);
    }

    void EndSummoning() {
        m_summonTask.Stop();
        // The task is stopped first, so that no copy is added after this. The list is emptied
        // before the kills, so a second call, when deactivation follows death, finds nothing left
        // to do.
        for (const Ref<MonsterBase> copy : std::exchange(listClone, {})) {
            if (copy && copy->ActiveInHierarchy() && copy->Hp() > 0) copy->JustKilled();
        }
    }

    Template<> goEfAims;
    Template<MonsterBase> spawnMonster;
    /// Seconds between bombs.
    float fSense = 1;

    std::vector<Ref<MonsterBase>> listClone;
    Task m_summonTask;
};

REGISTER(MonsterClone, goEfAims, spawnMonster, fSense, OnAnimationAims);

} // namespace game

#pragma once

#include <map>

#include "account/CDBChar.h"
#include "units/UnitBase.h"
#include "units/player/PlayerCondition.h"
#include "units/projectiles/BaseBullet.h"

namespace engine {
struct AnimatorController;
}

namespace game {

class AbilityEffectAssets;
class BulletPlayerBall;
class CDBItem;
class EffectBase;
class MonsterBase;
class WeaponAssets;
class WeaponGroupAssets;
enum class eWEAPON_TYPE;
struct Data_SkillAbilityRow;

/// How the shotgun scatters.
struct PlayerBaseTempData {
    /// The pellets of one shot, their life in seconds, and their speed give or take `buletRandomSpeed`.
    int bulletCount = 0;
    float bulletTime = 0, bulletSpeed = 0, buletRandomSpeed = 0;
    /// The whole fan, in degrees.
    float bulletEular = 0;
    /// The pellets share the shot's damage.
    bool isSubsDmg = false;
    /// It fires only at what is this near.
    float atkDistance = 0;
    FIELDS(bulletCount, bulletTime, bulletSpeed, buletRandomSpeed, bulletEular, isSubsDmg, atkDistance)
};

/// The player's character, which every map scene holds. It builds its body and weapon as it wakes, and its stats as it
/// starts. Its state machine (states/) moves and aims it; docs/player.md tells the cycle.
class PlayerBase final : public UnitBase {
    COMPONENT(PlayerBase, UnitBase);

public:
    /// Empty outside a run.
    static Ref<PlayerBase> Main();
    /// The next player to start begins a new run, at full health.
    static void ClearData();

    bool IsPlayer() const override { return true; }
    bool IsAlive() const override { return Hp() > 0; }
    bool IsAttackReady() const override { return m_attackElapsed <= 0; }

    // Stats: the character's own, plus the run's abilities unless they are named "Table". Chances are per cent.

    int TableMaxHp() const { return dataChar.maxHp; }
    int MaxHp() const;
    int TableAttack() const { return dataChar.atkPower; }
    int AttackDamage() const override;
    float CriticalChance() const;
    float CriticalPower() const;
    float Dodge() const;
    /// The seconds between two volleys.
    float AttackDelay() const;
    /// What abilities leave alone: luck, defences, recoveries, the coin bonus.
    const CDBChar& DataChar() const { return dataChar; }
    /// At the level it had when this player woke; 0 if it is not learned.
    float GetTalentValue(eTALENT_TYPE type) const;

    // Health, which lasts for the run and not only for this object

    int Hp() const;
    /// During a fight, books the change in the run's record.
    void SetHp(int value);
    void Heal(int value);
    /// Heals that share of the maximum.
    void Recovery(float fraction);
    void OnLevelUp();
    void OnRevive();
    /// The immediate effects of one more level.
    void LearnAbility(eABILITY_TYPE type, const Data_SkillAbilityRow& row, int level);

    // Being hurt (PlayerBaseDamage.cpp)

    void OnTakeDamage(BaseBullet& projectile) override;
    /// By a monster's body.
    void OnTakeCrashDamage(int damage);
    /// By a hazard, against which no defence counts.
    void OnTakeDamageImmediately(int damage);
    /// What is left of a hit after every gate and defence.
    void ApplyDamage(int damage, Vec3 numberOffset = {});
    /// Rolls for a dodge, with all that follows from one.
    bool CheckEvasion();
    /// One that is running is neither renewed nor stacked.
    void AddCondition(Condition condition, float value, float time);
    bool HasCondition(Condition condition) const;
    float GetConditionValue(Condition condition) const;

    // The weapon (PlayerBaseAttack.cpp)

    /// Null if none is worn.
    const WeaponAssets* Weapon() const { return m_WeaponAssets; }
    void UpdateEquipItem();
    /// Empty past the last muzzle.
    Ref<Object> GetShotPoint(int index) const;
    /// The seconds until it may fire; it runs on below 0.
    float ReloadElapsedTime() const { return m_attackElapsed; }
    int GetBulletCount() const { return bulletCount; }
    /// Fills the magazine.
    void SetReload();
    /// Both ask for a reload if the magazine is empty. A weapon without one can always be used.
    bool UseBullet();
    bool CheckBullet();
    /// Only the shotgun has a limit.
    bool IsEnableDistance(Vec3 position) const;
    /// Fades the shotgun's range ring in or out. Start it or await it.
    Task ActiveWeapondistance(bool isActive);
    /// As the stick is let go: the next volley is stronger if that was just as the weapon came ready.
    void CheckMovingShot();

    /// Fires a volley.
    void OnAnimationAttack01() override;
    void OnAnimationIdle() override;
    void OnKilled(UnitBase& unit) override;
    /// For the shotgun, the last pellet.
    Ref<BaseBullet> CreateBullet(Vec3 position, Quat rotation, Vec3 direction, float dmgFow);
    Ref<BaseBullet> CreateBombShot(const UnitBase& unit);
    void AddStackShotCount() { ++mStackCount; }
    void AddTargetList(Ref<UnitBase> unit);
    void ClearTargetingList() { targetingList.clear(); }

    // The orbiting balls (PlayerBaseBalls.cpp)

    /// They forget all that they touch, or one unit.
    void ClearBallData();
    void ClearBallData(const UnitBase& unit);

    void SetMoveBlock(bool blocked) { isMoveBlock = blocked; }

    /// Stays set when it dies.
    Ref<MonsterBase> m_Target;
    /// What a weapon with two aims points at besides.
    std::vector<Ref<UnitBase>> targetingList;
    /// The stick does nothing.
    bool isMoveBlock = false;
    /// An attack's clip is playing.
    bool isAttack = false;
    bool isMovingShot = false;
    bool isInvincibility = false;
    /// Set it in survival for a moment of safety after a level-up.
    bool isLevelUp = false;
    int damagedCount = 0;
    Template<> templateLevelUpEffect;
    OptionalRef<Object> goTutorial;

protected:
    void OnWake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void BuildBody();
    void UpdateWeapon();
    /// Puts the item's weapon into the body's hands, if it has a record.
    void Arm(const CDBItem& item);
    bool Wields(eWEAPON_TYPE type) const;

    /// Whether a hit gets past the battle's state, invincibility, the grace time and the dodge.
    bool AdmitsHit();
    bool IsInvincible() const;
    Task coFlash();
    void UpdateInvincibility();
    void UpdateSurvivalInvincibility();
    void ShowInvincibility();

    void FireFrom(const Object& muzzle, int index);
    /// One shot for each of `places`, which count gaps to the muzzle's right.
    void FireAbreast(const Object& muzzle, Vec3 direction, const std::vector<int>& places);
    Ref<BaseBullet> CreateBulletShotGun(Vec3 position, Quat rotation, Vec3 direction, float dmgFow);
    Ref<BaseBullet> CreateBomb(const UnitBase& unit, eABILITY_TYPE ability);
    BaseBullet::BulletParam PlainShot(int damage, Vec3 direction);
    /// With the rolls for a critical hit and a head shot.
    BaseBullet::BulletParam RollShot(Vec3 direction, float dmgFow);
    Ref<BaseBullet> Launch(const BaseBullet::BulletParam& shot, Vec3 position, Quat rotation);
    int WithRage(int damage) const;
    void PlayShotFX() const;

    void UpdateAbilityEffect(eABILITY_TYPE type);
    void UpdateAbilityEffectAll();
    void ArrangeBalls();

    Asset<WeaponGroupAssets> weaponGroup;
    /// What the body moves by with no weapon, the second for `WeaponAssets::kFloatingCostume`.
    Asset<AnimatorController> aniCtrl_Unarmed, aniCtrl_Unarmed2;
    Asset<AbilityEffectAssets> abilityEffectAssets;
    Template<> templateDeathBomb;
    PlayerBaseTempData tempData;
    /// Shown only with high graphics.
    OptionalRef<Object> goLight;
    /// The shotgun's range ring, its area and outline, and the alpha to which each fades in.
    Ref<Object> goWeaponDistance;
    Ref<Renderer> mWeaponDistance, mWeaponDistanceLine;
    float rangeAlpha = 3 / 255.0f, rangeLineAlpha = 2 / 255.0f;
    /// Added to the body for a moment when it is hurt.
    Color hurtColor = Color::Black;

    CDBChar dataChar;
    std::map<eTALENT_TYPE, int> hashTalent;
    /// The item id of the costume worn, or 0.
    int m_CharacterCostume = 0;

    const WeaponAssets* m_WeaponAssets = nullptr;
    std::vector<Ref<Object>> m_weaponModels, m_shotPoints;
    float m_attackElapsed = 0;
    int bulletCount = 0;
    bool isBulletReload = false;
    /// Hits toward the next charged shot.
    int mStackCount = 0;

    std::vector<PlayerCondition> m_listCondition;
    /// The grace time left after a hit.
    float m_hitElapsed = 0;
    float m_invincibilityRemain = 0, m_invincibilityElapsed = 0;
    /// What is left of the safety that `isLevelUp` gives.
    float fTime = 2;
    Ref<EffectBase> m_invincibilityEffect;

    std::vector<Ref<BulletPlayerBall>> listBall;
    /// The carriers of each ability's balls.
    std::map<eABILITY_TYPE, std::vector<Ref<Object>>> m_hashPlayerBall;
};

} // namespace game

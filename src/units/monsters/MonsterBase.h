#pragma once

#include "units/UnitBase.h"
#include "units/monsters/MonsterEffectAssets.h"

namespace engine {
class AgentController;
}

namespace game {

class EffectBase;
class MonsterDebuff;
struct Data_Mon_ResourceRow;
struct Data_MonsterRow;
struct Data_Wave_MonRow;

/// The base of every monster, and by itself one that hurts only by touch. Its road is `Create`, `SetData`, activation
/// and `Ready`; its death ends in deactivation, which leaves it in the pool. See docs/monsters.md.
///
/// MonsterBase.cpp has the set-up and movement, MonsterBaseDamage.cpp hits and death, MonsterBasePool.cpp the pool.
class MonsterBase : public UnitBase {
    COMPONENT(MonsterBase, UnitBase);

public:
    enum class MOVE_STATUS { Stop, Moving };

    struct DamageParam {
        int dmg = 0;
        Color hitColor = Color::White;
    };

    /// The monsters whose objects are active, dying ones too, in the order they appeared. Copy it before walking it
    /// across anything that can hurt one.
    static const std::vector<Ref<MonsterBase>>& MonsterList();
    /// The player's object, if there is one.
    static Ref<Object> Target();

    // The pool, which outlives scenes.

    /// A monster of that row of the monster table, without stats. A new one is active, a reused one is not. Empty, and
    /// logged, if a row or the template is missing.
    static Ref<MonsterBase> Create(const std::string& monsterIndex, Vec3 pos, Quat rot = {});
    static Ref<MonsterBase> Create(const std::string& monsterIndex, const Object& place);
    /// Empty, and logged, if there is no such template.
    static Template<MonsterBase> GetObejct(const std::string& strPath);

    /// A monster's row in the monster table, and that of its look in the resource table.
    struct Rows {
        const Data_MonsterRow* monster = nullptr;
        /// Null too where `monster` is.
        const Data_Mon_ResourceRow* resource = nullptr;
    };
    /// Those of the monster table's `monsterIndex`. A missing one is warned of, naming the key.
    static Rows FindRows(const std::string& monsterIndex);
    /// Deactivates them all, and frees them for reuse.
    static void ReturnAll();
    // These destroy the bosses, all monsters, and all of one's template.
    static void ReleaseBoss();
    static void ReleasAll();
    static void ReleaseMonster(const MonsterBase& m);

    // Set-up. A factor of 0.5 adds half to the table's values. An unknown key destroys the monster.

    /// Undoes what its last life left on it.
    virtual void InitData();
    virtual void SetData(const Data_Wave_MonRow& row, float atkFow, float hpFow);
    virtual void SetData(const Data_MonsterRow* monRow, const Data_Mon_ResourceRow* resourceRow);
    void SetData(const std::string& tableKey, float atkFow, float hpFow);
    void SetDataForce(const std::string& tableKey, int hp, int atk);
    void SetTsmInfo(Vec3 pos, Quat rot);
    /// Switches its agent and colliders on. It is alive, and its graph starts, from the end of this frame.
    virtual void Ready();
    /// The same after scaled seconds, but it switches nothing on.
    void Ready(float delay);
    /// Readied since it was set up, or on its way into the fight by other means: readying it again would break off
    /// what it is doing, or raise its body.
    virtual bool IsInPlay() const { return m_readied; }

    // Null before `SetData`, a reused one's too, after which the wave row is at least a blank one.
    const Data_MonsterRow* DataRow() const { return mRow; }
    const Data_Wave_MonRow* WaveRow() const { return mWaveRow; }
    const Data_Mon_ResourceRow* ResRow() const { return mResRow; }

    bool IsAlive() const override { return isReady && m_hp > 0; }
    bool IsBoss() const override;
    bool IsElite() const override;
    bool IsEliteOrBoss() const { return IsBoss() || IsElite(); }
    /// False holds up the end of the floor, even if it is dead.
    virtual bool IsExit() const { return true; }
    /// Whether its body is still lying there, or dissolving.
    bool IsColorDeath() const { return isColorDeath; }

    int Hp() const { return m_hp; }
    /// During a fight, a loss counts toward the run's damage.
    void SetHp(int value);
    int MaxHp() const { return m_maxHp; }
    void SetMaxHp(int value) { m_maxHp = value; }

    /// The table's, whatever slows it now.
    float MoveSpeed() const;
    /// Reaches the nodes that are bound to "moveSpeed".
    void ChangeMoveSpeed(float f);
    /// The table's, plus the resistance that recent hits have built up. From 100 on nothing pushes it.
    virtual float Weight() const;
    /// How far a hit of that power pushes it in one frame, at most.
    float KnockBackStep(float power) const;
    /// Along the floor.
    void Push(Vec3 step);

    // Damage. It counts only while the monster is alive and the fight is on.

    void OnTakeDamage(BaseBullet& projectile) override;
    virtual void OnTakeDamage(const DamageParam& p) { OnTakeDamage(p.dmg, p.hitColor); }
    virtual void OnTakeDamage(int dmg, Color hitColor);
    virtual void OnTakeKnockback(Vec3 dir, float power);
    /// Kills it, without asking whether it is alive.
    virtual void JustKilled();
    /// Slows it to `fSpeed`, under a blue that fades.
    Task Frozen(float fSpeed, float fTime);

    void SetCollider(bool on);
    /// The colour that is added to its model. Black is none.
    void SetColor(Color cr);
    /// Flashes, unless it is flashing.
    void SetColorDamage(Color c);
    /// Whether its silhouette shows through what hides it.
    void EnableSeeThrough(bool on);

    Ref<MonsterDebuff> Debuff();
    Ref<AgentController> AgentControl();
    const std::vector<Ref<Collider>>& Colliders();

    /// As it starts and stops walking. The nodes that make a monster vanish and return call them too.
    virtual void OnMoveBegin();
    virtual void OnMoveExit();

    void OnUpdate() override;
    void OnAnimationAttack01() override;
    void OnAnimationAttack02() override;
    void OnAnimationAttack03() override;
    void OnAnimationPlayEffect(int idx) override;

    // The zone writes these.

    /// Placed by a wave, rather than by another monster.
    bool isOriginal = false;
    bool isRespawn = false;
    int stageTableIdx = 0;
    float dropExp = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnCollisionEnter(const Collision& contact) final { OnContact(contact); }

    virtual void OnReady() {}
    virtual void OnMove();
    /// Hurts the player, once for each new touch, if its row gives it a contact damage.
    virtual void OnContact(const Collision& contact);
    virtual void OnPlayHitEffect();
    /// Starts the death.
    virtual void OnHpZero();
    /// Books the kill.
    virtual void OnDeath();
    virtual Task coColorDamage(Color cr);
    /// Lets the body lie, dissolves it, and deactivates the object.
    virtual Task coColorDeath();

    bool CanBeHurt() const;
    bool IsHeadShot(const BaseBullet& projectile) const;
    void ShowDamage(int dmg, bool isCritical) const;
    /// At the child that it names.
    Ref<EffectBase> PlayEffect(const MonsterEffectAssets::EffectData& effect);
    void SetRenderersColor(std::string_view name, Color value);
    void SetDissolve(float value);

    const Data_MonsterRow* mRow = nullptr;
    const Data_Wave_MonRow* mWaveRow = nullptr;
    const Data_Mon_ResourceRow* mResRow = nullptr;
    Asset<MonsterEffectAssets> effectAssets;
    MOVE_STATUS MoveStatus = MOVE_STATUS::Stop;
    /// In seconds: how long its body lies, and how long that takes to dissolve.
    float dissolveWaitTime = 2, dissolveExitTime = 2;
    bool isColorChanging = false, isColorDeath = false;

private:
    bool SetRows(const Data_MonsterRow* monRow, const Data_Mon_ResourceRow* resourceRow);
    bool SetRows(const std::string& tableKey);
    void SetStats(float atkFow, float hpFow);
    Task coTriggerReady(std::optional<float> delay);
    void UpdateMoveStatus();
    void UpdateWeightRegist();
    Task knockBack(Vec3 dir, float power);
    void PlaySound(std::string Data_Mon_ResourceRow::* column) const;
    void ShowShadow(bool shown);

    int m_hp = 0, m_maxHp = 0;
    float weightRegist = 0;
    /// In use: the pool does not hand it out.
    bool m_isActive = false;
    /// `Ready` was called in this life.
    bool m_readied = false;
    /// The pool's key; empty for one that was made outside it.
    std::string m_templatePath;

    Ref<MonsterDebuff> m_debuff;
    Ref<AgentController> m_agentControl;
    std::vector<Ref<Collider>> m_colliders;
    Ref<EffectBase> moveEffect;
    float m_moveFxElapsed = 0;
    Task m_coKnockBack;
};

} // namespace game

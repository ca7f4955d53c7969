#pragma once

#include <map>

#include "units/UnitAnimator.h"

namespace engine {
class BehaviourTree;
class NavAgent;
class Parameters;
class Renderer;
class StateMachine;
} // namespace engine

namespace game {

class BaseBullet;

/// About the vertical; positive is to the right.
inline Vec3 Turned(Vec3 direction, float degrees) {
    return Quat::AngleAxis(degrees, Vec3::Up) * direction;
}

/// Anything that fights: the player, a pet or a monster. Its root stands at height 0 and carries its collider.
class UnitBase : public UnitAnimator {
    COMPONENT(UnitBase, UnitAnimator);

public:
    /// Whether it is on the player's side.
    virtual bool IsPlayer() const { return false; }
    /// Whether it has health left. A `Ref` tells whether it exists.
    virtual bool IsAlive() const { return false; }
    /// While true, nobody aims at it.
    virtual bool IgnoreTarget() const { return false; }
    bool IsTargetable() const { return IsAlive() && !IgnoreTarget(); }
    virtual bool IsAttackReady() const { return false; }
    virtual bool IsBoss() const { return isBoss; }
    virtual bool IsElite() const { return isElite; }
    /// Monsters keep theirs in `attackDamage`; the player and pets work it out.
    virtual int AttackDamage() const { return attackDamage; }

    /// A shot has hit it. The unit applies the damage itself.
    virtual void OnTakeDamage(BaseBullet& projectile) {}
    /// One of its shots has killed `unit`.
    virtual void OnKilled(UnitBase& unit) {}
    virtual void OnAttackStart(const std::string& trigger) {}
    virtual void OnAttackEnd(const std::string& trigger) {}
    virtual void OnSkillStart() {}

    // The components of its object, which are empty if it has none.
    Ref<NavAgent> Agent();
    Ref<StateMachine> Fsm();
    Ref<BehaviourTree> BTree();

    /// Its own object or the first one below it of that name, among those that were active when any was first asked
    /// for.
    Ref<Object> GetTransformByName(std::string_view key);
    /// Zero if there is none.
    Vec3 GetPositionByName(std::string_view key);
    bool HaveTransformName(std::string_view key) { return static_cast<bool>(GetTransformByName(key)); }

    // The graph parameters "HitDirection", "HitPower", "moveSpeed" and "isAttack".
    Vec3 ConHitDirection();
    void SetConHitDirection(Vec3 direction);
    void SetConHitPower(float power);
    void SetConMoveSpeed(float speed);
    bool ConIsAttack();
    /// Those of its graphs. A fault if it has no graph.
    Parameters& Container();

    /// Tells its damage numbers from those of other monsters; 0 for the player and pets.
    int zoneUnitIndex = 0;
    /// Scales the target marker.
    int UnitSize = 1;
    /// Added to its speed by hazards.
    float fSlowOffset = 0;
    /// It is set up and may act.
    bool isReady = false;
    bool isOperation = false;
    bool isBoss = false, isElite = false;
    int attackDamage = 0, attackDamage2 = 0, attackDamage3 = 0, attackDamage4 = 0;
    /// What flashes and fades with it.
    std::vector<Ref<Renderer>> renderers;

protected:
    /// Every frame.
    virtual void OnUpdate() {}
    void OnFrame() override { OnUpdate(); }
    /// Plays an `AttackEffectAssets`, from its own clips or from those of a model it wears.
    void OnAnimationPlayAsset(const std::string& path) override;

    /// Builds a model below the unit, whose animator becomes the unit's and whose clip events reach it.
    Ref<Object> AttachModel(const Template<>& model);

private:
    friend class UnitModel;

    void FindChildTransformAll(Object& object);

    Ref<NavAgent> m_agent;
    Ref<StateMachine> m_fsm;
    Ref<BehaviourTree> m_bt;
    OptionalRef<Parameters> container;
    std::map<std::string, Ref<Object>, std::less<>> _TRS;
};

} // namespace game

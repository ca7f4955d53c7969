#pragma once

#include "app/Prelude.h"
#include "engine/math/Curve.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class BulletMagnitudeAssets;
class BulletSettingAssets;
class HitEffectAssets;
class UnitBase;

/// Every shot, bomb and ground fire of either side. Take one from the pool with `Get`, then call `SetData`. It flies
/// along its direction and hands itself to the unit it touches, which applies the damage. It is free while inactive.
class BaseBullet : public Component {
    COMPONENT(BaseBullet, Component);

public:
    struct BulletParam {
        /// Decides the side, and is credited with a kill.
        Ref<UnitBase> owner;
        int dmg = 0;
        /// A unit vector; lobbed shots read it as the point to land on.
        Vec3 dir;
        float knockPower = 0;
        bool isCritical = false;
        bool isHeadshot = false;
        int damageType = 0;
        /// 0 keeps the speed that the shot has, be it from its template or from its last flight.
        float speed = 0;

        void Init() { *this = {}; }
    };

    // The pool, which goes by the template's name.

    /// An active shot at that place. Empty only if the template is missing or is no shot.
    static Ref<BaseBullet> Get(const Template<>& prefab, Vec3 position, Quat rotation = {});
    template <class T>
    static Ref<T> Get(const Template<>& prefab, Vec3 position, Quat rotation = {}) {
        return Get(prefab, position, rotation).As<T>();
    }
    /// Ends every pooled shot, each with its effect.
    static void DestroyAll();
    /// Destroys the shots that were last fired 30, or `t`, real seconds ago, flying or not.
    static void GC();
    static void GarbageCollection(double t);

    void SetData(const BulletParam& p);
    /// A fifth larger, or its usual size.
    void Heavy(bool isHeavy);

    const BulletParam& Param() const { return m_param; }
    /// The unit that fired it; `Owner` is its object.
    Ref<UnitBase> Shooter() const { return m_param.owner; }
    /// False without a shooter.
    bool IsPlayerSide() const;
    Vec3 Direction() const { return m_param.dir; }
    void SetDirection(Vec3 dir) { m_param.dir = dir; }
    /// Counts its trips out of the pool. A routine that outlives a flight compares it, since a shot that has ended may
    /// already be flying again for someone else.
    unsigned Flight() const { return m_flight; }
    /// At least 1.
    int AttackDamage() const { return std::max(m_param.dmg, 1); }
    float KnockPower() const { return m_param.knockPower; }
    /// From the shared record if it has one, else `settingSpeed` and `lifeTime`.
    float BulletSpeed() const;
    float LifeTime() const;
    virtual bool IsPiercing() const { return maxPiercingCount != 0 && maxPiercingCount >= m_PiercingCount; }

    /// Ends the flight.
    virtual void Destroy();
    /// `count` includes this reflection.
    virtual void OnReflect(Vec3 dir, int count);
    /// On the unit that was hit, or with none where the shot is.
    virtual void OnHitUnitEffect(Ref<Object> target);
    /// Only the shots of elites and bosses show one.
    virtual void OnHitObjectEffect(Vec3 point);
    void PlayDestroyEffect();

    /// The player, or the live monster, whose object this is.
    static Ref<UnitBase> GetTarget(Object& object);
    /// Hits the unit of that object if the rules allow, and returns whether they did.
    bool CheckTarget(Object& object);

    // From the template. Shooters may write them after `SetData`.

    /// A factor on the speed over its life, from 0 to 1.
    Curve curve = Curve::Constant(1);
    float settingSpeed = 0;
    float lifeTime = 10;
    /// Degrees a second about the vertical; with `directionAngleRandom` to either side.
    float directionAngle = 0;
    bool directionAngleRandom = false;
    /// Faces the way it flies.
    bool lookDirection = true;
    /// How many walls it bounces off, which takes a `BulletMapHitBox`.
    int reflectCount = 0;
    int maxPiercingCount = 0;
    /// It will turn to another monster after its next hit.
    bool isRebound = false;
    bool isStack = false;
    /// The child of a monster from which it is fired.
    std::string parentName = "attack_point01";
    /// The player's defence counts only against 0.
    int damageType = 0;
    Asset<HitEffectAssets> hitEffectAssets;

protected:
    /// As it leaves the pool.
    virtual void ReActive();
    virtual void OnSetData(const BulletParam& p) {}

    // The steps of a frame, in order. A shot with a rhythm of its own overrides `OnFrame`.
    virtual void UpdateMove();
    virtual void UpdateAngle();
    virtual void UpdateForward();
    virtual void UpdateAlpha() {}
    /// A monster's shot turns into a coin when the monster dies.
    virtual void UpdateValid();
    /// Ends it when its life is over.
    virtual void LateStep();

    virtual void OnHitVolumeEnter(Collider& other);
    virtual void OnHitVolumeExit(Collider& other) {}
    /// A hit, and then the rebound, the pierce or the end.
    virtual void CheckedTarget(UnitBase& unit);
    virtual void OnTakeAttack(UnitBase& unit);
    /// Takes `fow` per cent off its damage.
    virtual void DamageFow(float fow);

    void OnWake() override;
    void OnFrame() override;
    void OnAfterFrame() override { LateStep(); }
    void OnTriggerEnter(Collider& other) override { OnHitVolumeEnter(other); }
    void OnTriggerExit(Collider& other) override { OnHitVolumeExit(other); }

    bool HasHit(const UnitBase& unit) const;
    /// Somewhere on a unit's body.
    Vec3 HitPointOn(const Object& target) const;

    BulletParam m_param;
    /// Scaled seconds since `SetData`.
    float elapsed = 0;
    /// Its speed in this frame.
    float m_curveFactor = 0;
    /// The units hit in this flight.
    std::vector<Ref<UnitBase>> m_damageList;
    int m_PiercingCount = 0;
    /// How many units it may hit without piercing.
    int m_MultiCount = 1;

    Template<> templateStartEffect, templateUnitHitEffect, templateObjectHitEffect;
    bool hitOnEffectTarget = true;
    float hitOnEffectRadius = 1;
    Vec3 hitOnEffectOffset{0, 10, 0};

private:
    void Rebound(const UnitBase& from);
    void Weave(const BulletMagnitudeAssets& weave);

    Asset<BulletSettingAssets> m_bulletAssets;
    Asset<BulletMagnitudeAssets> m_magnitudeAssets;
    Vec3 magnitudeRightVector;
    Vec3 defaultScale = Vec3::One;
    float defaultLifeTime = 0;
    double lastActiveTime = 0;
    unsigned m_flight = 0;
    /// The direction it was last turned to.
    Vec3 m_facing;
    std::vector<Ref<TrailRenderer>> m_trails;
};

} // namespace game

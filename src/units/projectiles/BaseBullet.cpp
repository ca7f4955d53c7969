// A shot's flight and hits. The pool is in BaseBulletPool.cpp.

#include "units/projectiles/BaseBullet.h"

#include "app/Tags.h"
#include "data/rows/StageRows.h"
#include "engine/content/Register.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "stage/effects/EffectManager.h"
#include "units/Loot.h"
#include "units/RunRecord.h"
#include "units/Targeting.h"
#include "units/player/PlayerBase.h"
#include "units/projectiles/BulletAssets.h"

namespace game {
namespace {

/// In per cent, for each pierce or rebound on the player's side.
constexpr float kPassLoss = 30;
constexpr float kHeavyScale = 1.2f;

} // namespace

REGISTER(BaseBullet, m_bulletAssets, m_magnitudeAssets, curve, settingSpeed, lifeTime, directionAngleRandom,
         directionAngle, hitOnEffectTarget, hitOnEffectRadius, hitOnEffectOffset, templateStartEffect,
         templateUnitHitEffect, templateObjectHitEffect, lookDirection, reflectCount, maxPiercingCount, parentName,
         damageType, hitEffectAssets, Destroy);

void BaseBullet::OnWake() {
    // Both defaults are taken before any flight changes them: Heavy scales from the one, and
    // ReActive restores the other.
    defaultScale = Owner().LocalScale();
    defaultLifeTime = LifeTime();
    m_trails = Owner().GetComponentsInChildren<TrailRenderer>(Search::All);
}

void BaseBullet::ReActive() {
    // Only the side may change, never the size of the angle. The sign of the last flight is the
    // starting point.
    if (directionAngleRandom && Random::Range(0, 2) == 0) directionAngle = -directionAngle;
    SetActive(true);
    // Numbers this use of the object, to tell it from earlier ones.
    ++m_flight;
    m_damageList.clear();
    // Otherwise a trail could stretch from the end of the last flight to the new start.
    for (const Ref<TrailRenderer>& trail : m_trails) trail->Clear();
    lifeTime = defaultLifeTime;
    m_PiercingCount = 0;
    elapsed = 0;
    m_MultiCount = 1;
    isStack = false;
    // Zero differs from any real direction, so UpdateForward turns the shot in its first frame
    // even if it flies the same way as before.
    m_facing = {};
    lastActiveTime = Time::Real();
}

void BaseBullet::SetData(const BulletParam& p) {
    m_param = p;
    elapsed = 0;
    m_PiercingCount = 0;
    m_MultiCount = 1;
    // A speed of 0 leaves settingSpeed as it was. Where there are m_bulletAssets, BulletSpeed
    // takes theirs instead.
    if (p.speed != 0) settingSpeed = p.speed;
    // The level vector to the right of the flight: (0, 0, 1) gives (1, 0, 0). It is set once, so
    // Weave keeps swinging across the first direction however the path bends.
    magnitudeRightVector = {p.dir.z, 0, -p.dir.x};
    OnSetData(p);
    EffectManager::Play(templateStartEffect, &Owner(), false);
}

void BaseBullet::Heavy(bool isHeavy) {
    // Starts from defaultScale and not from the present scale, so repeated calls do not add up.
    Owner().SetLocalScale(isHeavy ? defaultScale * kHeavyScale : defaultScale);
}

bool BaseBullet::IsPlayerSide() const {
    return m_param.owner && m_param.owner->IsPlayer();
}

float BaseBullet::BulletSpeed() const {
    return m_bulletAssets ? m_bulletAssets->bulletSpeed : settingSpeed;
}

float BaseBullet::LifeTime() const {
    return m_bulletAssets ? m_bulletAssets->bulletLifeTime : lifeTime;
}

void BaseBullet::OnFrame() {
    elapsed += Time::Delta();
    // The order counts: this step and UpdateAngle both bend the direction, and UpdateForward then
    // shows the outcome.
    UpdateMove();
    UpdateAngle();
    UpdateForward();
    UpdateAlpha();
    // One that has ended itself on the way leaves no coin.
    if (IsRunning()) UpdateValid();
}

void BaseBullet::UpdateMove() {
    const float life = LifeTime();
    // A life of 0 would be a division by zero below. Such a shot stays where it is until LateStep
    // ends it.
    if (life == 0) return;
    if (m_magnitudeAssets) Weave(*m_magnitudeAssets);
    // The curve is read at the share of life that has passed: 0.5 seconds of 2 read it at 0.25,
    // and a value of 0.8 there makes a speed of 10 into 8.
    m_curveFactor = curve.Evaluate(elapsed / life) * BulletSpeed();
    SetPosition(Position() + m_param.dir * (m_curveFactor * Time::Delta()));
}

void BaseBullet::Weave(const BulletMagnitudeAssets& weave) {
    // Keeps the place within one swing: 1.3 seconds at a speed of 2 are 2.6 swings, read at 0.6.
    const float swing = weave.magnitudeCurve.Evaluate(std::fmod(elapsed * weave.magnitudeSpeed, 1.0f));
    // The swing widens with time up to magnitudeMax: with an exponent of 2, half a second gives
    // 0.25.
    const float growth = Math::Clamp(std::pow(elapsed, weave.magnitudeAcc), 0.0f, weave.magnitudeMax);
    const Vec3 pull = magnitudeRightVector * (swing * growth * weave.magnitude);
    // The pull acts once a frame, so a paused frame must not count.
    if (Time::Delta() > 0) m_param.dir = (m_param.dir * weave.magnitudeRange + pull).Normalized();
}

void BaseBullet::UpdateAngle() {
    // A rate per second, so the shot flies an arc.
    if (directionAngle != 0) m_param.dir = Quat::AngleAxis(directionAngle * Time::Delta(), Vec3::Up) * m_param.dir;
}

void BaseBullet::UpdateForward() {
    if (!lookDirection || m_param.dir == m_facing || m_param.dir == Vec3::Zero) return;
    m_facing = m_param.dir;
    SetRotation(Quat::LookRotation(m_facing));
}

void BaseBullet::UpdateValid() {
    const UnitBase* shooter = m_param.owner.Get();
    // The player's shots outlast their shooter's death. Those of others end with it, as does a
    // shot whose shooter is gone.
    if (shooter && (shooter->IsPlayer() || shooter->IsAlive())) return;
    const Data_StageRow* stage = RunRecord::Run().dataStage;
    Loot::Get().DropGold(Position(), 1, stage ? stage->m_UniqueIndex : 0, 1, false);
    Destroy();
}

void BaseBullet::LateStep() {
    if (elapsed >= LifeTime()) Destroy();
}

void BaseBullet::Destroy() {
    // Ends the flight and not the object, which ReActive can send off again.
    SetActive(false);
}

void BaseBullet::OnHitVolumeEnter(Collider& other) {
    CheckTarget(other.Owner());
}

Ref<UnitBase> BaseBullet::GetTarget(Object& object) {
    const Ref<PlayerBase> player = PlayerBase::Main();
    if (!player) return {};
    if (&player->Owner() == &object) return player;
    const Ref<MonsterBase> monster = object.GetComponent<MonsterBase>();
    return monster && monster->IsRunning() && monster->IsAlive() ? monster : nullptr;
}

bool BaseBullet::HasHit(const UnitBase& unit) const {
    return std::ranges::any_of(m_damageList, [&](const Ref<UnitBase>& hit) { return hit == &unit; });
}

bool BaseBullet::CheckTarget(Object& object) {
    const Ref<UnitBase> shooter = m_param.owner;
    // A dead shooter's shot hits nothing, even where UpdateValid lets it fly on.
    if (!shooter || !shooter->IsAlive() || !object.HasTag(shooter->IsPlayer() ? Tags::monster : Tags::Player))
        return false;
    const Ref<UnitBase> target = GetTarget(object);
    if (!target || !target->IsAlive() || target->IsPlayer() == shooter->IsPlayer() || HasHit(*target)) return false;
    // The limit is 1 at first and 2 after a rebound. It also turns away a second unit touched just
    // after the hit that ended the shot.
    if (!IsPiercing() && std::ssize(m_damageList) >= m_MultiCount) return false;
    CheckedTarget(*target);
    return true;
}

void BaseBullet::CheckedTarget(UnitBase& unit) {
    OnHitUnitEffect(&unit.Owner());
    // Comes before any DamageFow, so this unit takes the damage in full and the loss applies from
    // the next one on.
    OnTakeAttack(unit);
    // Asked before piercing, so a shot with both rebounds first. Rebound clears the flag, and
    // later hits pierce.
    if (isRebound && IsPlayerSide()) {
        Rebound(unit);
    } else if (IsPiercing()) {
        if (IsPlayerSide()) DamageFow(kPassLoss);
        ++m_PiercingCount;
    } else {
        Destroy();
    }
}

void BaseBullet::Rebound(const UnitBase& from) {
    isRebound = false;
    // Makes room for one more hit, which CheckTarget would refuse to a shot that does not pierce.
    ++m_MultiCount;
    const Ref<MonsterBase> next = NearestMonster(from.Position(), [&](const MonsterBase& monster) {
        return &monster != &from && monster.IsAlive() && !HasHit(monster);
    });
    if (!next) {
        Destroy();
        return;
    }
    // Aimed once, from the unit just hit to where the next one stands now. The shot does not
    // follow it if it moves.
    m_param.dir = (next->Position() - from.Position()).Normalized();
    DamageFow(kPassLoss);
}

void BaseBullet::OnTakeAttack(UnitBase& unit) {
    unit.OnTakeDamage(*this);
    m_damageList.emplace_back(&unit);
}

void BaseBullet::DamageFow(float fow) {
    // Each loss is taken from what is left: at 30 per cent, 100 becomes 70 and then 49.
    m_param.dmg = Math::RoundToInt((100 - fow) * static_cast<float>(m_param.dmg) * 0.01f);
}

void BaseBullet::OnReflect(Vec3 dir, int count) {
    m_param.dir = dir;
}

Vec3 BaseBullet::HitPointOn(const Object& target) const {
    // Scattered within the radius, so that repeated hits do not all show at one point.
    return target.Position() + hitOnEffectOffset + Random::InsideUnitSphere() * hitOnEffectRadius;
}

void BaseBullet::OnHitUnitEffect(Ref<Object> target) {
    if (!templateUnitHitEffect) return;
    EffectManager::Play(templateUnitHitEffect, hitOnEffectTarget && target ? HitPointOn(*target) : Position());
}

void BaseBullet::OnHitObjectEffect(Vec3 point) {
    const Ref<UnitBase> shooter = m_param.owner;
    // Only shots of elites and bosses show this, while PlayDestroyEffect plays the same effect for
    // any shooter.
    if (shooter && (shooter->IsElite() || shooter->IsBoss())) EffectManager::Play(templateObjectHitEffect, point);
}

void BaseBullet::PlayDestroyEffect() {
    EffectManager::Play(templateObjectHitEffect, Position());
}

} // namespace game

// The player's magazine, the shape of a volley and the damage of each shot.

#include "app/audio/Sound.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "stage/effects/EffectManager.h"
#include "units/Targeting.h"
#include "units/UnitEvents.h"
#include "units/player/PlayerAssets.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

using enum eABILITY_TYPE;
using AbilityManager::GetLv;
using AbilityManager::IsLearned;
using AbilityManager::Stat;

// Turns a value given in per cent into a factor. The chances handed to `RollPercent` stay in per
// cent.
constexpr float kPercent = 0.01f;
/// The share of the attack delay, to either side of its end, in which letting go earns the bonus.
constexpr float kMovingShotWindow = 0.15f, kMovingShotBonus = 0.2f;
constexpr int kReflections = 3;

/// From -`reach` to `reach`.
std::vector<int> Places(int reach, bool withMiddle) {
    // Reach 1 gives {-1, 1}, or {-1, 0, 1} with the middle; reach 0 with the middle gives the
    // single shot {0}.
    std::vector<int> places;
    for (int place = -reach; place <= reach; ++place) {
        if (place != 0 || withMiddle) places.push_back(place);
    }
    return places;
}

// Always `level` + 1 shots: level 0 gives {0}, level 1 {-1, 1}, level 2 {-1, 0, 1}, level 3 {-2,
// -1, 1, 2}. An even number of shots leaves the middle empty, which keeps the row symmetrical.
std::vector<int> ForwardPlaces(int level) {
    return Places((level + 1) / 2, level % 2 == 0);
}

// Unlike ahead, nothing is fired back at level 0. Level 1 gives {0}, level 2 {-1, 1}, and from
// level 3 the middle is filled too: {-2, -1, 0, 1, 2}.
std::vector<int> BackPlaces(int level) {
    if (level <= 0) return {};
    return level <= 2 ? ForwardPlaces(level - 1) : Places((level + 1) / 2, true);
}

/// The angles of the shots that go off to one side.
std::vector<float> SideAngles() {
    // In degrees, for one side only; `FireFrom` mirrors them. DIAG at 2 with SIDE at 1 gives {30,
    // 60, 90}, so six shots from a single muzzle.
    std::vector<float> angles;
    if (GetLv(DIAG) == 1) angles = {45};
    if (GetLv(DIAG) == 2) angles = {30, 60};
    if (GetLv(SIDE) == 1) angles.push_back(90);
    return angles;
}

} // namespace

// False with no weapon, so callers may ask without a null check of their own.
bool PlayerBase::Wields(eWEAPON_TYPE type) const {
    return m_WeaponAssets && m_WeaponAssets->weaponType == type;
}

Ref<Object> PlayerBase::GetShotPoint(int index) const {
    return index >= 0 && index < std::ssize(m_shotPoints) ? m_shotPoints[index] : nullptr;
}

// `dataChar.bulletCount` is the size of the magazine, the member `bulletCount` what is left in it.
void PlayerBase::SetReload() {
    bulletCount = dataChar.bulletCount;
    isBulletReload = false;
}

// A size of 0 means that there is no magazine, so nothing is counted. Taking the last bullet still
// succeeds; it is the next call that fails and asks for the reload.
bool PlayerBase::UseBullet() {
    if (dataChar.bulletCount == 0) return true;
    if (!CheckBullet()) return false;
    --bulletCount;
    return true;
}

// Not a mere query: on an empty magazine it raises the request that `SetReload` clears.
bool PlayerBase::CheckBullet() {
    if (bulletCount <= 0) isBulletReload = true;
    return bulletCount > 0;
}

bool PlayerBase::IsEnableDistance(Vec3 position) const {
    return !Wields(eWEAPON_TYPE::SHOT_GUN) || Vec3::Distance(Position(), position) <= tempData.atkDistance;
}

Task PlayerBase::ActiveWeapondistance(bool isActive) {
    constexpr int kSteps = 10;
    constexpr float kStepSeconds = 0.1f;
    const auto step = [isActive](Renderer& renderer, float fullAlpha) {
        Color tint = renderer.Tint();
        // Ten steps of a tenth of the full alpha, 0.1 s apart, make a fade of about a second.
        // `MoveTowards` stops at its goal, so a fade that begins halfway does not overshoot.
        tint.a = Math::MoveTowards(tint.a, isActive ? fullAlpha : 0, fullAlpha / kSteps);
        renderer.SetTint(tint);
    };
    // Another component may be running this task, and outlive the player.
    const Ref<PlayerBase> self = this;
    // `self` is tested again after each wait, before the renderers, which are members, are
    // touched.
    for (int i = 0; i < kSteps && self; ++i) {
        step(*mWeaponDistance, rangeAlpha);
        step(*mWeaponDistanceLine, rangeLineAlpha);
        co_await Wait::Seconds(kStepSeconds);
    }
}

void PlayerBase::CheckMovingShot() {
    // `at` throws for a missing key, so the map needs an entry for this talent even while it is
    // not learned.
    const bool hasTalent = hashTalent.at(eTALENT_TYPE::MOVIN_SHOT) > 0;
    // `m_attackElapsed` runs on below 0, so its absolute value measures both early and late. With
    // a delay of 1 s, letting go counts from 0.15 s before the weapon is ready to 0.15 s after.
    isMovingShot = hasTalent && std::abs(m_attackElapsed) <= AttackDelay() * kMovingShotWindow;
    if (isMovingShot) UnitEvents::Get().movingShot.Fire(Position());
}

void PlayerBase::AddTargetList(Ref<UnitBase> unit) {
    // Erased before it is added, a unit that is aimed at again moves to the end and is never
    // listed twice. The newest target is therefore last, and `TargeterManager` relies on that.
    std::erase_if(targetingList,
                  [&](const Ref<UnitBase>& other) { return !other || !other->IsAlive() || other == unit; });
    targetingList.push_back(unit);
}

// The bonus of a moving shot lasts until here, so it covers every shot of the volley.
void PlayerBase::OnAnimationIdle() {
    isAttack = false;
    isMovingShot = false;
}

void PlayerBase::OnAnimationAttack01() {
    // `FireFrom`, `FireAbreast` and `PlayShotFX` use the weapon unchecked and depend on this test.
    if (!m_WeaponAssets) return;
    m_attackElapsed = AttackDelay();
    for (int i = 0; i < std::ssize(m_shotPoints); ++i) FireFrom(*m_shotPoints[i], i);
    PlayShotFX();
}

void PlayerBase::FireFrom(const Object& muzzle, int index) {
    // Flattened, so that shots fly level however the clip tilts the muzzle.
    const Vec3 ahead = muzzle.Forward().WithY(0);
    FireAbreast(muzzle, ahead, ForwardPlaces(GetLv(FOWARD)));
    FireAbreast(muzzle, -ahead, BackPlaces(GetLv(BACK)));
    // Of a pair of guns, each covers its own side.
    const bool isPair = Wields(eWEAPON_TYPE::DOUBLE_UZI);
    for (const float angle : SideAngles()) {
        if (!isPair || index == 0) FireAbreast(muzzle, Turned(ahead, angle), {0});
        if (!isPair || index != 0) FireAbreast(muzzle, Turned(ahead, -angle), {0});
    }
    // Once for each muzzle, while the sound plays once for the volley.
    EffectManager::Play(m_WeaponAssets->effectShot, muzzle.Position(), true);
}

void PlayerBase::FireAbreast(const Object& muzzle, Vec3 direction, const std::vector<int>& places) {
    for (const int place : places) {
        // Places count gaps from the muzzle, so {-1, 1} stand two gaps apart. For the shotgun each
        // place fires a whole fan.
        const Vec3 offset = muzzle.Right() * (m_WeaponAssets->forwadShotDepth * static_cast<float>(place));
        CreateBullet(muzzle.Position() + offset, Quat::LookRotation(direction), direction, Stat().dmgFow);
    }
}

void PlayerBase::PlayShotFX() const {
    if (m_WeaponAssets->clipShotFX) GameManager::PlayFX(m_WeaponAssets->clipShotFX->Name());
}

Ref<BaseBullet> PlayerBase::CreateBullet(Vec3 position, Quat rotation, Vec3 direction, float dmgFow) {
    if (!m_WeaponAssets) return {};
    if (Wields(eWEAPON_TYPE::SHOT_GUN)) return CreateBulletShotGun(position, rotation, direction, dmgFow);

    BaseBullet::BulletParam shot = RollShot(direction, dmgFow);
    // The count goes back to 0 with the first shot that uses it, so one shot of a volley is
    // charged. The shotgun has returned above and neither uses nor clears the count.
    const bool isCharged = IsLearned(STACK_SHOT) && mStackCount >= Stat().stackCount;
    if (isCharged) {
        mStackCount = 0;
        // Added after the rolls, so it also raises a critical hit: 200 damage with a
        // `stackDamagePow` of 50 becomes 300.
        shot.dmg += Math::RoundToInt(Stat().stackDamagePow * kPercent * static_cast<float>(shot.dmg));
    }
    const Ref<BaseBullet> bullet = Launch(shot, position, rotation);
    bullet->isStack = isCharged;
    return bullet;
}

Ref<BaseBullet> PlayerBase::CreateBulletShotGun(Vec3 position, Quat rotation, Vec3 direction, float dmgFow) {
    const int count = tempData.bulletCount;
    Ref<BaseBullet> pellet;
    for (int i = 0; i < count; ++i) {
        const int place = i - count / 2;
        // Five pellets over 50 degrees stand 10 apart, from -20 to 20. Each makes its own roll for
        // a critical hit.
        const float angle = tempData.bulletEular / static_cast<float>(count) * static_cast<float>(place);
        BaseBullet::BulletParam shot = RollShot(Turned(direction, angle), dmgFow);
        // A whole-number division, after the critical hit: 100 over five pellets is 20 each.
        if (tempData.isSubsDmg) shot.dmg /= count;
        pellet = Launch(shot, position, rotation);
        pellet->lifeTime = tempData.bulletTime;
        pellet->settingSpeed =
            tempData.bulletSpeed + Random::Range(-tempData.buletRandomSpeed, tempData.buletRandomSpeed);
    }
    return pellet;
}

// The base of both bullets and bombs. Rage is added here, so it counts for both.
BaseBullet::BulletParam PlayerBase::PlainShot(int damage, Vec3 direction) {
    return {.owner = this,
            .dmg = WithRage(damage),
            .dir = direction,
            .knockPower = static_cast<float>(dataChar.knock_back),
            .speed = dataChar.bullet_speed};
}

// The order decides the result. An attack of 100 with `dmgFow` 1 gains 20 for a moving shot, then
// rage if learned; a critical power of 200 makes the 120 into 240, and a pair of guns halves that
// to 120.
BaseBullet::BulletParam PlayerBase::RollShot(Vec3 direction, float dmgFow) {
    const float attack = static_cast<float>(AttackDamage()) * dmgFow;
    const int bonus = isMovingShot ? Math::ToInt(attack * kMovingShotBonus) : 0;
    BaseBullet::BulletParam shot = PlainShot(Math::CeilToInt(attack) + bonus, direction);

    shot.isCritical = RollPercent(CriticalChance());
    if (shot.isCritical) shot.dmg = Math::CeilToInt(CriticalPower() * static_cast<float>(shot.dmg) * kPercent);
    // A head shot needs a target still at full health. It is judged by `m_Target`, not by whatever
    // the bullet will hit.
    shot.isHeadshot = m_Target && m_Target->Hp() >= m_Target->MaxHp() && AbilityManager::IsHeadShot();
    if (Wields(eWEAPON_TYPE::DOUBLE_UZI)) shot.dmg /= 2;
    return shot;
}

int PlayerBase::WithRage(int damage) const {
    if (!IsLearned(RAGE)) return damage;
    // The share of health that is missing. At 25 of 100 health, 100 damage and a value of 0.5 add
    // 37.5, rounded up to 38. The value is a factor here, not per cent.
    const float lost = 1 - static_cast<float>(Hp()) / static_cast<float>(MaxHp());
    return damage + Math::CeilToInt(lost * static_cast<float>(damage) * Stat().GetRValue(RAGE));
}

Ref<BaseBullet> PlayerBase::Launch(const BaseBullet::BulletParam& shot, Vec3 position, Quat rotation) {
    const Template<>& prefab = isMovingShot ? m_WeaponAssets->prefabBulletMovingShot : m_WeaponAssets->prefabBullet;
    const Ref<BaseBullet> bullet = BaseBullet::Get(prefab, position, rotation);
    bullet->SetData(shot);
    // All of these are written for each bullet, also as 0 or false, so what it does never depends
    // on the state in which `Get` returns it.
    bullet->reflectCount = IsLearned(REFLECT) ? kReflections : 0;
    bullet->maxPiercingCount = IsLearned(PIERCING) ? 1 : 0;
    bullet->isRebound = IsLearned(REBOUND);
    bullet->Heavy(IsLearned(HEAVY));
    return bullet;
}

Ref<BaseBullet> PlayerBase::CreateBombShot(const UnitBase& unit) {
    return CreateBomb(unit, BOMB_SHOT);
}

Ref<BaseBullet> PlayerBase::CreateBomb(const UnitBase& unit, eABILITY_TYPE ability) {
    // A share of the attack in per cent: 50 of an attack of 80 is 40. Bombs skip `RollShot` and
    // `Launch`, so they get no critical roll, no moving bonus and no bullet abilities.
    const int damage = Math::CeilToInt(Stat().GetRValue(ability) * static_cast<float>(AttackDamage()) * kPercent);
    const Ref<BaseBullet> bomb = BaseBullet::Get(templateDeathBomb, unit.Position());
    bomb->SetData(PlainShot(damage, {}));
    return bomb;
}

void PlayerBase::OnKilled(UnitBase& unit) {
    // Healing comes first, so the rage in the bomb's damage is reckoned from the health after it.
    if (IsLearned(VAMPIRE)) Recovery(Stat().GetRValue(VAMPIRE) * kPercent);
    if (IsLearned(DEATH_BOMB)) CreateBomb(unit, DEATH_BOMB);
}

} // namespace game

#include "engine/content/Register.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "units/monsters/MonsterShooter.h"
#include "units/projectiles/monsters/BulletHumanoidBig.h"

namespace game {

/// The boss with the hammer, who lays bombs around the player and sets them off later, one by one.
class MonsterHumanoidBig final : public MonsterShooter {
    COMPONENT(MonsterHumanoidBig, MonsterShooter);

public:
    void InitData() override {
        Super::InitData();
        bullets.clear();
    }

    /// The blow.
    void OnAnimationAttack01() override { Attach(templateAttack01, *m_shotPoint01, ShotParam({}, attackDamage)); }
    void OnAnimationAttack02() override {
        StartTask(coLayBombs());
        Super::OnAnimationAttack02();
    }
    void OnAnimationAttack03() override { StartTask(coDetonate()); }

protected:
    void OnDeath() override {
        Super::OnDeath();
        if (indicator) indicator->SetActive(false);
    }

private:
    Task coLayBombs();
    Task coDetonate();
    /// The first of a row lies under the player.
    void SetRemoteBomb(int index);
    /// A random step that way, which stops short of the walls.
    Vec3 Scatter(Vec3 from, Vec3 way) const;

    Template<BulletHumanoidBig> templateAttack02;
    int maxBulletCount02 = 3;
    /// The seconds between two bombs, as they are laid and as they go off.
    float attackDelay02 = 0.5f;
    /// From the player, along each axis.
    int maxRange = 40;
    OptionalRef<Object> indicator;

    /// Laid and waiting, oldest first.
    std::deque<Ref<BulletHumanoidBig>> bullets;
};

REGISTER(MonsterHumanoidBig, templateAttack02, maxBulletCount02, attackDelay02, maxRange, indicator);

Task MonsterHumanoidBig::coLayBombs() {
    for (int index = 0; index < maxBulletCount02 && IsAlive(); ++index) {
        SetRemoteBomb(index);
        co_await Wait::Seconds(attackDelay02);
    }
}

void MonsterHumanoidBig::SetRemoteBomb(int index) {
    if (!Target()) return;
    const Vec3 player = Target()->Position();
    Vec3 point = player;
    if (index != 0) {
        const Vec3 along = Random::Range(0, 2) == 1 ? Vec3::Back : Vec3::Forward;
        const Vec3 across = Random::Range(0, 2) == 1 ? Vec3::Right : Vec3::Left;
        point += Scatter(player, along);
        point += Scatter(player, across);
    }
    const auto bomb = Shoot(templateAttack02, point, {}, {.owner = this, .dmg = attackDamage}).As<BulletHumanoidBig>();
    if (bomb) bullets.push_back(bomb);
}

Vec3 MonsterHumanoidBig::Scatter(Vec3 from, Vec3 way) const {
    const RayFilter walls{.maxDistance = static_cast<float>(maxRange), .layers = Layers::Mask({"Map"})};
    const auto wall = Physics::Raycast(from + Vec3::Up, way, walls);
    return way * static_cast<float>(Random::Range(0, wall ? Math::ToInt(wall->distance) : maxRange));
}

Task MonsterHumanoidBig::coDetonate() {
    while (!bullets.empty() && Hp() > 0) {
        const Ref<BulletHumanoidBig> bomb = bullets.front();
        bullets.pop_front();
        if (bomb && bomb->IsRunning()) StartTask(bomb->coExplosiveTirgger());
        co_await Wait::Seconds(attackDelay02);
    }
}

} // namespace game

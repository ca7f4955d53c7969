#include "units/monsters/MonsterShooter.h"

#include <span>
#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"

namespace game {
namespace {

/// A beam beside the middle one: how far to the right it starts, and by how many degrees it is turned.
struct SideBeam {
    float offset, turn;
};

constexpr SideBeam kCrossing[] = {{20, -30}, {-20, 30}, {40, -50}, {-40, 50}};
constexpr SideBeam kFan[] = {{0, 60}, {0, -60}, {0, 40}, {0, -40}, {0, 20}, {0, -20}};
constexpr SideBeam kComb[] = {{30, 0}, {-30, 0}, {15, 0}, {-15, 0}};
constexpr int kBeamPatterns = 3;

} // namespace

/// Its second attack fires the same shot from `tsmRazer`.
class MonsterCrow final : public MonsterShooter {
    COMPONENT(MonsterCrow, MonsterShooter);

public:
    void OnAnimationAttack02() override {
        Shoot(templateAttack01, *tsmRazer, Forward());
        MonsterBase::OnAnimationAttack01();
    }

private:
    Ref<Object> tsmRazer;
};

/// Fires seven feathers: three that curl away to each side, and one straight ahead. Nothing pushes it.
class MonsterCrowElite final : public MonsterShooter {
    COMPONENT(MonsterCrowElite, MonsterShooter);

public:
    void OnAnimationAttack01() override {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 dir = Forward();
            for (int i = 0; i < kFeathersASide; ++i) {
                dir = Quat::Euler(0, side * Random::Range(kLeastStep, kGreatestStep), 0) * dir;
                ShootFeather(dir, side * kCurl);
            }
        }
        ShootFeather(Forward(), 0);
        MonsterBase::OnAnimationAttack01();
    }

    void OnTakeKnockback(Vec3, float) override {}

private:
    static constexpr int kFeathersASide = 3;
    static constexpr float kLeastStep = 10, kGreatestStep = 30, kCurl = 90, kHeight = 10;

    void ShootFeather(Vec3 dir, float degreesPerSecond) {
        const Ref<BaseBullet> shot = Shoot(templateAttack01, m_shotPoint01->Position().WithY(kHeight),
                                           m_shotPoint01->Rotation(), ShotParam(dir, attackDamage));
        if (shot) shot->directionAngle = degreesPerSecond;
    }
};

/// Lays beams across the floor, in the pattern that its graph has chosen.
class MonsterCrowEliteNew : public MonsterShooter {
    COMPONENT(MonsterCrowEliteNew, MonsterShooter);

public:
    void OnAnimationAttack01() override {
        CreateBullet(patternIdx);
        MonsterBase::OnAnimationAttack01();
    }

    /// 0: beams that cross ahead; 1: a fan; 2: a comb. Any other gives only the middle beam.
    int patternIdx = 0;

private:
    void CreateBullet(int nIndex) {
        GameManager::PlayFX("Eff_razer");
        LayBeam(templateAttack01, {});
        if (nIndex == 0) LayBeams(templateAttack02, kCrossing);
        if (nIndex == 1) LayBeams(templateAttack01, kFan);
        if (nIndex == 2) LayBeams(templateAttack02, kComb);
    }

    void LayBeams(const Template<BaseBullet>& prefab, std::span<const SideBeam> beams) {
        for (const SideBeam beam : beams) LayBeam(prefab, beam);
    }

    void LayBeam(const Template<BaseBullet>& prefab, SideBeam beam) {
        Shoot(prefab, m_shotPoint01->Position() + Owner().Right() * beam.offset,
              m_shotPoint01->Rotation() * Quat::Euler(0, beam.turn, 0), {.owner = this, .dmg = attackDamage});
    }

    Template<BaseBullet> templateAttack02;
};

/// Draws its pattern anew for each attack.
class MonsterCrowEliteRed final : public MonsterCrowEliteNew {
    COMPONENT(MonsterCrowEliteRed, MonsterCrowEliteNew);

public:
    void OnAnimationAttack01() override {
        patternIdx = Random::Range(0, kBeamPatterns);
        Super::OnAnimationAttack01();
    }
};

/// Chooses the beams of the next attack.
class ActionCrowPattern final : public TreeAction {
    REFLECT(ActionCrowPattern, TreeAction);

protected:
    void OnExecute() override {
        GetComponent<MonsterCrowEliteNew>()->patternIdx = patternNumber.Get();
        Finish();
    }

private:
    Value<int> patternNumber;
};

REGISTER(MonsterCrow, tsmRazer);
REGISTER(MonsterCrowElite);
REGISTER(MonsterCrowEliteNew, templateAttack02);
REGISTER(MonsterCrowEliteRed);
REGISTER(ActionCrowPattern, patternNumber);

} // namespace game

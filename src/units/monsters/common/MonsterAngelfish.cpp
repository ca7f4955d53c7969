/*
 * Fires a ring of shots when a node of the creature's graph asks for it. The node finds the
 * creature on its own object, has it fire the whole ring in one call, and finishes at once.
 */
#include "units/monsters/MonsterShooter.h"

#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"

namespace game {

/// A shooter that can also fire a ring.
class MonsterAngelfish final : public MonsterShooter {
    COMPONENT(MonsterAngelfish, MonsterShooter);

public:
    /// Evenly all round, the first along +x.
    void RoundShot(int bulletMax) {
        Log::Info("RoundShot");
        for (int i = 0; i < bulletMax; ++i) {
            // In radians. Four shots would go along +x, +z, -x and -z; a count of 0 fires none.
            const float angle = static_cast<float>(i) * 2 * Math::kPi / static_cast<float>(bulletMax);
            OneShot({std::cos(angle), 0, std::sin(angle)});
        }
    }

protected:
    void OnDeath() override {
        Super::OnDeath();
        // It may die while the warning is still up.
        indicator->SetActive(false);
    }

private:
    static constexpr float kRingSpeed = 50;

    void OneShot(Vec3 dir) {
        BaseBullet::BulletParam param = ShotParam(dir, attackDamage);
        param.speed = kRingSpeed;
        Shoot(templateAttack01, m_shotPoint01->Position(), {}, param);
    }

    /// Warns of the ring.
    Ref<Object> indicator;
};

class ActionAngelFishGhostRoundShot final : public TreeAction {
    REFLECT(ActionAngelFishGhostRoundShot, TreeAction);

protected:
    void OnExecute() override {
        // The result is used unchecked, so this node belongs only on an object with a
        // `MonsterAngelfish`.
        GetComponent<MonsterAngelfish>()->RoundShot(bulletMax);
        Finish();
    }

private:
    int bulletMax = 30;
};

REGISTER(MonsterAngelfish, indicator);
REGISTER(ActionAngelFishGhostRoundShot, bulletMax);

} // namespace game

/*
 * Fires a set of beams at once: one from the shot point itself, then the side beams of the pattern
 * held in `patternIdx`. A graph action stores that number ahead of the attack, and it stays in
 * force until it is written again.
 */
#include "units/monsters/common/MonsterCrowEliteNew.h"

#include "app/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/TreeNode.h"

namespace game {

void MonsterCrowEliteNew::OnAnimationAttack01() {
    CreateBullet(patternIdx);
    MonsterBase::OnAnimationAttack01();
}

void MonsterCrowEliteNew::CreateBullet(int nIndex) {
    GameManager::PlayFX("Eff_razer");
    // The empty SideBeam has offset 0 and turn 0, so this beam keeps the place and rotation of the
    // shot point.
    LayBeam(templateAttack01, {});
    if (nIndex == 0) LayBeams(templateAttack02, kCrossing);
    if (nIndex == 1) LayBeams(templateAttack01, kFan);
    if (nIndex == 2) LayBeams(templateAttack02, kComb);
}

void MonsterCrowEliteNew::LayBeams(const Template<BaseBullet>& prefab, std::span<const SideBeam> beams) {
    for (const SideBeam beam : beams) LayBeam(prefab, beam);
}

void MonsterCrowEliteNew::LayBeam(const Template<BaseBullet>& prefab, SideBeam beam) {
    // The offset runs along the owner's right, while the turn is added to the shot point's
    // rotation: {20, -30} starts 20 to the right, turned by -30 degrees.
    Shoot(prefab, m_shotPoint01->Position() + Owner().Right() * beam.offset,
          m_shotPoint01->Rotation() * Quat::Euler(0, beam.turn, 0), {.owner = this, .dmg = attackDamage});
}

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

REGISTER(MonsterCrowEliteNew, templateAttack02);
REGISTER(ActionCrowPattern, patternNumber);

} // namespace game

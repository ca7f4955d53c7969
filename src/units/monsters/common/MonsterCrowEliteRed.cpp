#include "units/monsters/common/MonsterCrowEliteNew.h"

#include "engine/content/Register.h"

namespace game {

/// A crow of beams that draws its pattern anew for each attack.
class MonsterCrowEliteRed final : public MonsterCrowEliteNew {
    COMPONENT(MonsterCrowEliteRed, MonsterCrowEliteNew);

public:
    void OnAnimationAttack01() override {
        patternIdx = Random::Range(0, kBeamPatterns);
        Super::OnAnimationAttack01();
    }
};

REGISTER(MonsterCrowEliteRed);

} // namespace game

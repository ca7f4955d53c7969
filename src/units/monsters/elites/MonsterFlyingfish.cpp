/*
 * Fires a fan centred on the facing direction, with the spacing and count that a graph node has
 * stored. When IsElite is false, the same loop runs once and gives a single straight shot.
 */
#include "engine/content/Register.h"
#include "engine/graph/GraphCodecs.h"
#include "units/monsters/MonsterShooter.h"
#include "units/monsters/elites/PatternAction.h"

namespace game {

/// Spits one shot, or as an elite a fan.
class MonsterFlyingfish final : public MonsterShooter {
    COMPONENT(MonsterFlyingfish, MonsterShooter);

public:
    /// The degrees between two shots, and their number.
    void SetPatternParameters(int degrees, int count) {
        angle = static_cast<float>(degrees);
        bulletCount = count;
    }

    void OnAnimationAttack01() override {
        const int count = IsElite() ? bulletCount : 1;
        for (int i = 0; i < count; ++i) {
            // Places are counted from the middle, and the float division keeps the halves of an
            // even count: 4 shots give -1.5, -0.5, 0.5 and 1.5, which at 30 degrees means -45,
            // -15, 15 and 45.
            const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
            Shoot(templateAttack01, *m_shotPoint01, Turned(Forward(), angle * place));
        }
        MonsterBase::OnAnimationAttack01();
    }

private:
    int bulletCount = 1;
    float angle = 30;
};

class ActionFlyingFishPattern final : public PatternAction<MonsterFlyingfish> {
    REFLECT(ActionFlyingFishPattern, TreeAction);

    void Apply(MonsterFlyingfish& fish) const override { fish.SetPatternParameters(angle, bulletCount.Get()); }

    int angle = 0;
    Value<int> bulletCount;
};

REGISTER(MonsterFlyingfish);
REGISTER(ActionFlyingFishPattern, angle, bulletCount);

} // namespace game

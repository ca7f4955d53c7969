/*
 * Adds a second strike to the bear's first, with the same damage but its own volume, effect and
 * shot point. That point is looked up once, on waking, and used by each strike after.
 */
#include "units/monsters/common/MonsterBear.h"

#include "engine/content/Register.h"
#include "stage/effects/EffectManager.h"

namespace game {

/// A bear with a second strike of that kind.
class MonsterBearElite final : public MonsterBear {
    COMPONENT(MonsterBearElite, MonsterBear);

public:
    void OnAnimationAttack02() override {
        EffectManager::Play(effTemplateAttack02, m_shotPoint02->Position());
        Attach(templateAttack02, *m_shotPoint02, {.owner = this, .dmg = attackDamage, .dir = Forward()});
        Super::OnAnimationAttack02();
    }

protected:
    void OnWake() override {
        Super::OnWake();
        m_shotPoint02 = ShotPointOf(templateAttack02);
    }

    void OnDeath() override {
        // Hidden here because the bear may die before the strike it announces; not every bear has
        // one.
        if (goIndicator) goIndicator->SetActive(false);
        Super::OnDeath();
    }

private:
    Template<BaseBullet> templateAttack02;
    Template<> effTemplateAttack02;
    OptionalRef<Object> goIndicator;

    Ref<Object> m_shotPoint02;
};

REGISTER(MonsterBearElite, templateAttack02, effTemplateAttack02, goIndicator);

} // namespace game

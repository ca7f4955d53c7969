#pragma once

#include "units/monsters/MonsterShooter.h"

namespace game {

class MapLuckyBagManager;

/// The seasonal bag, which the player opens by touching it. It is never readied, so nothing aims at it or hurts it.
class MonsterLuckyBag final : public MonsterShooter {
    COMPONENT(MonsterLuckyBag, MonsterShooter);

public:
    /// For a bag that is taken away unopened.
    void ShowDisappearEffect();

    /// Who placed it.
    Ref<MapLuckyBagManager> luckyBagManager;

protected:
    void OnContact(const Collision& contact) override;

private:
    void DropSomething();
    void DropGolds();
    void DropEquips();
    void SaveLuckyBagCount();

    Template<> effect, disappearEffect;
};

} // namespace game

#pragma once

#include "units/UnitBase.h"

namespace game {

/// The base of every monster.
class MonsterBase : public UnitBase {
    COMPONENT(MonsterBase, UnitBase);

public:
    /// The monsters whose objects are active, dying ones too, in the order they appeared. Copy it before walking it
    /// across anything that can hurt one.
    static const std::vector<Ref<MonsterBase>>& MonsterList();

    bool IsAlive() const override { return isReady && m_hp > 0; }
    int MaxHp() const { return m_maxHp; }

    int m_hp = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    int m_maxHp = 0;
};

} // namespace game

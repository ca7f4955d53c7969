#pragma once

#include "units/monsters/MonsterBase.h"
#include "units/player/CharFSM.h"

namespace game {

/// The base of the state behaviours that work on their object's monster.
class MonFSM : public CharFSM {
    REFLECT(MonFSM, CharFSM);

protected:
    MonsterBase& Mon() {
        if (!m_mon) m_mon = GetComponent<MonsterBase>();
        return *m_mon;
    }

private:
    Ref<MonsterBase> m_mon;
};

} // namespace game

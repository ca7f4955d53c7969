#pragma once

#include "app/Prelude.h"

namespace game {

class MonsterBase;
struct Data_Monster_AIRow;

/// Draws a monster's cycle of attack patterns from its rows of the AI table.
class MonsterAI {
public:
    enum class PHASE_TYPE { HP_LESS = 1 };

    /// Without a monster, or rows in the group `key`, the cycle is empty.
    void Set(Ref<MonsterBase> monBase, std::string_view key);
    /// One pattern for each row, in the order of their keys, drawn anew at every call.
    const std::vector<int>& GetPattern();
    /// Whether the monster is in the row's second phase.
    bool PhaseCheck(const Data_Monster_AIRow& row) const;

private:
    Ref<MonsterBase> m_monBase;
    std::vector<const Data_Monster_AIRow*> m_listAI;
    std::vector<int> m_listPattern;
};

} // namespace game

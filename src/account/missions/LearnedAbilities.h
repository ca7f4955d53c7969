#pragma once

#include <string>

#include "app/Face.h"

namespace game {

/// What the missions ask of the run in play about its abilities, which the account may not include: the battle fills it
/// in (battle/RunAnswers.cpp). `ability` is a value of `eABILITY_TYPE`, a key of the ability table.
class LearnedAbilities : public Face<LearnedAbilities> {
public:
    virtual ~LearnedAbilities() = default;

    virtual bool IsLearned(int ability) { return false; }
    virtual std::string Name(int ability) { return {}; }
};

} // namespace game

#pragma once

#include <string>

#include "account/Rewards.h"

/// What the account needs to ask of the folders above it, which it may not include. This is the whole list. Each is
/// set once, before main, by the file named beside it, and stays for the process, like the other registries filled
/// before main. Where none is set (a tool that links no screens) the call does nothing and answers no.
namespace game::AccountHooks {

struct Hooks {
    /// battle/AccountAnswers.cpp: forgets the player's run state, the battle state and the monsters out of their pools.
    void (*forgetRun)() = nullptr;
    /// battle/AccountAnswers.cpp: whether the run has learned that ability, and its name.
    bool (*isLearned)(int ability) = nullptr;
    std::string (*abilityName)(int ability) = nullptr;
    /// lobby/AccountAnswers.cpp: shows rewards in the scene's reward popup; an empty title gives the popup's own.
    void (*showRewards)(const Rewards& rewards, const std::string& title) = nullptr;
    /// lobby/AccountAnswers.cpp: whether the lobby tutorial is at its drone step, whose trip is short.
    bool (*isDroneTutorial)() = nullptr;
};

/// For the setters, and for the account's own calls.
Hooks& Get();

} // namespace game::AccountHooks

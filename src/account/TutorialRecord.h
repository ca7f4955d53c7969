#pragma once

#include "app/Prelude.h"

namespace game {

/// How far a guide has taken the player, saved as JSON in the plain store under "TUTORIAL_" and its object's name. The
/// backend keeps a copy of the lobby's and the battle's, so that a new device does not walk the player through them,
/// and hand out their free goods, once more.
struct TutorialRecord {
    static constexpr std::string_view KEY_PREFIX = "TUTORIAL_";
    static constexpr std::string_view KEY_LOBBY = "TUTORIAL_SceneLobbyTutorials";
    static constexpr std::string_view KEY_BATTLE = "TUTORIAL_SceneBattleTutorials";
    /// The guides' names, which their keys end in.
    static constexpr std::string_view GUIDE_LOBBY = KEY_LOBBY.substr(KEY_PREFIX.size());
    static constexpr std::string_view GUIDE_BATTLE = KEY_BATTLE.substr(KEY_PREFIX.size());
    static_assert(KEY_LOBBY.starts_with(KEY_PREFIX) && KEY_BATTLE.starts_with(KEY_PREFIX),
                  "a guide's record is kept under the prefix and its name");
    /// The step of a guide that this player need not see.
    static constexpr int kSkipped = 100;

    bool isStart = false;       ///< only carried along
    int step = 0;               ///< how many are complete
    bool isReward = false;      ///< only carried along
    std::vector<int> listClear; ///< steps that were completed by number
    FIELDS(isStart, step, isReward, listClear)

    /// The key of the guide of that name: a guide can reach no record but its own.
    static std::string KeyOf(std::string_view guide);
    /// The record of the guide of that name; a fresh one if there is none or it is damaged.
    static TutorialRecord Load(std::string_view guide);
    /// Stores it as that guide's; the write asks for its upload by itself.
    static void Save(std::string_view guide, const TutorialRecord& record);
    /// Starts the guide of that name over, from its first step, but keeps as completed every step that it has
    /// completed: a step that gives something gives it once, and ends at once when it finds itself completed.
    static void StartOver(std::string_view guide);
    /// Starts the lobby's and the battle's guides over.
    static void StartOverAll();
};

} // namespace game

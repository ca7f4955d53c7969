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

    bool isStart = false;       ///< only carried along
    int step = 0;               ///< how many are complete
    bool isReward = false;      ///< only carried along
    std::vector<int> listClear; ///< steps that were completed by number
    FIELDS(isStart, step, isReward, listClear)
};

} // namespace game

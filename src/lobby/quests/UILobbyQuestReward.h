#pragma once

#include "app/Prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// One box on the daily quests' gauge.
class UILobbyQuestReward final : public Component {
    COMPONENT(UILobbyQuestReward, Component);

public:
    enum class eSTATE { STANDBY, OPENABLE, COMPLETE };

    void SetState(eSTATE state);

    Ref<Button> btnOpen;

private:
    Ref<Object> goStandby, goOpenable, goComplete;
};

} // namespace game

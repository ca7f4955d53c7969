#pragma once

#include "app/Prelude.h"

namespace game {

/// Goes with the part of a panel in which the character stands: a press there makes it greet the player.
class LobbyCharacterEvent final : public Component {
    COMPONENT(LobbyCharacterEvent, Component);

public:
    void Greet();
};

} // namespace game

/*
 * Passes a press on the character's area on to the lobby scene's greeting.
 */
#include "lobby/LobbyCharacterEvent.h"

#include "engine/content/Register.h"
#include "lobby/SceneLobby.h"

namespace game {

REGISTER(LobbyCharacterEvent, Greet);

void LobbyCharacterEvent::Greet() {
    SceneLobby::Instance()->EventTabMainCharacter();
}

} // namespace game

/*
 * Hands out the one set of lobby events from the engine's state.
 */
#include "app/navigation/LobbyNotes.h"

namespace game {

LobbyNotes& LobbyNotes::Get() {
    return State<LobbyNotes>();
}

} // namespace game

#pragma once

#include "app/Prelude.h"
#include "data/TableEnums.h"

namespace game {

/// What the lobby's pages tell the lobby, which they may not include. `SceneLobby` listens while it lives; outside the
/// lobby nobody does, and a note changes nothing.
struct LobbyNotes {
    /// What the bottom bar's badges count may have changed: the talents' costs, the shop's free goods, the quests.
    Event<> badgesChanged;
    /// The stage is to show that character (its id) in what is worn now, for a look before it is chosen.
    Event<int> characterShown;
    /// What is worn of that kind has changed, and the stage shows it.
    Event<eITEM_TYPE> itemWorn;
    /// An event's popup has closed: the main page's event buttons and their badges are drawn again.
    Event<> eventsSeen;

    /// One for each engine.
    static LobbyNotes& Get();
};

} // namespace game

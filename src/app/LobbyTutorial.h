#pragma once

#include "app/Face.h"

namespace game {

/// What the account and the lobby's pages ask of the lobby's tutorial, which they may not include: the lobby fills it
/// in (lobby/LobbyAnswers.cpp). Outside the lobby there is no tutorial running, and every step counts as finished.
class LobbyTutorial : public Face<LobbyTutorial> {
public:
    /// The steps, in the order the tutorial runs them; the saved step is the number of the next one.
    enum class eSTEP {
        BATTLE_START,
        SHOP_BOX_GACHA,
        INVENTORY_EQUIP,
        TALENT_UP,
        EQUIP_UPGRADE,
        EQUIP_COMPOSE,
        DRON,
        TOTAL
    };

    virtual ~LobbyTutorial() = default;

    /// Whether that step is running now.
    virtual bool IsProceedingAt(eSTEP /*step*/) { return false; }
    /// Whether every step before that one is complete.
    virtual bool HasReached(eSTEP /*step*/) { return true; }
    /// Notes that the free box has been opened, in the frame that grants its goods, so that a game closed while they
    /// show does not offer it again: the step then ends at the next visit.
    virtual void NoteFreeBoxTaken() {}
    /// Notes that the fusion has been made, in the frame that makes it, so that a game closed while its result shows
    /// does not give the armours for it again.
    virtual void NoteComposed() {}
};

} // namespace game

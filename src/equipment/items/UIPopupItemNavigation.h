#pragma once

#include "app/popups/UIPopupBase.h"

namespace game {

/// What the player is short of. `CHAOS_OIL` is the second cost of an enhancement.
enum class eITEM_NAVIGATION_TYPE { DRONE_TICKET = 1, CORE, CHAOS_OIL };

/// Lists the places that yield something, and leads to them. Show it, then call `Set`.
class UIPopupItemNavigation final : public UIPopupBase {
    COMPONENT(UIPopupItemNavigation, UIPopupBase);

public:
    void Set(eITEM_NAVIGATION_TYPE type);

private:
    // For the layout's buttons. The other jumps are plain changes of panel.
    void OpenHelp();
    void OpenShop();
    void OpenExchange();

    Ref<Object> goDroneTicket, goCore, goChaosOil;

    eITEM_NAVIGATION_TYPE navigationType = eITEM_NAVIGATION_TYPE::CHAOS_OIL;
};

} // namespace game

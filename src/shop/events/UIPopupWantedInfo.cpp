/*
 * Shows the bounty introduction and sets the CDBWanted info flag as soon as it opens, not when OK
 * is pressed.
 */
#include "shop/events/UIPopupWantedInfo.h"

#include "account/events/CDBWanted.h"
#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupWantedInfo, btnOK);

void UIPopupWantedInfo::OnStart() {
    SetEventOnClick(btnOK, [this] { Hide(); });
}

void UIPopupWantedInfo::OnShow(const IParams*) {
    CDBWanted::SetIsInfo(true);
}

} // namespace game

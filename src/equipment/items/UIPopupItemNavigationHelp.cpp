/*
 * Picks the title and message for the kind of thing that the params name.
 */
#include "equipment/items/UIPopupItemNavigationHelp.h"

#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupItemNavigationHelp, txtTitle, txtMessage);

void UIPopupItemNavigationHelp::OnShow(const IParams* p) {
    Params params;
    if (!KeepParams(p, params)) return;
    using enum eITEM_NAVIGATION_TYPE;
    // No default case: a value outside the enum, such as the 0 of untouched params, leaves both
    // labels as they were. A new kind needs its own case here.
    switch (params.navigationType) {
        case DRONE_TICKET: return Explain("TXT_POPUP_SOURCE_DRONETICKET_TITLE", "TXT_POPUP_SOURCE_DRONETICKET");
        case CORE: return Explain("TXT_POPUP_SOURCE_CORE_TITLE", "TXT_POPUP_SOURCE_CORE");
        case CHAOS_OIL: return Explain("TXT_POPUP_SOURCE_CHAOSOIL_TITLE", "TXT_POPUP_SOURCE_CHAOSOIL");
    }
}

void UIPopupItemNavigationHelp::Explain(std::string titleKey, std::string textKey) {
    txtTitle->SetKey(std::move(titleKey));
    txtMessage->SetKey(std::move(textKey));
}

} // namespace game

/*
 * Gives the event popups their OK button and announces when one is hidden. A subclass that
 * overrides OnStart or OnHide has to call the version here to keep that.
 */
#include "shop/events/UIPopupEvent.h"

#include "app/EngineExtensions.h"
#include "app/navigation/LobbyNotes.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/time/Date.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupEvent, btnOK);

void UIPopupEvent::OnStart() {
    SetEventOnClick(btnOK, [this] { Hide(); });
}

void UIPopupEvent::OnHide() {
    LobbyNotes::Get().eventsSeen.Fire();
}

// Accepts null so that callers can pass the result of a row lookup directly.
std::string EventPeriod(const Data_EventRow* event) {
    if (!event) return {};
    using engine::Date;
    // A date that can't be parsed is printed as the default Date.
    const auto day = [](const std::string& text) { return Date::Parse(text).value_or(Date()).ToString("yyyy-MM-dd"); };
    return Format("{0} ~ {1}", day(event->m_dateStart), day(event->m_dateEnd));
}

} // namespace game

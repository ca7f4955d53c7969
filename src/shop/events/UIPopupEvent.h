#pragma once

#include "app/popups/UIPopupBase.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

struct Data_EventRow;

/// A popup behind one of the main panel's event buttons. Hiding it brings those buttons up to date.
class UIPopupEvent : public UIPopupBase {
    COMPONENT(UIPopupEvent, UIPopupBase);

protected:
    void OnStart() override;
    void OnHide() override;

private:
    Ref<Button> btnOK;
};

/// "2026-01-01 ~ 2026-01-31"; empty for no event.
std::string EventPeriod(const Data_EventRow* event);

} // namespace game

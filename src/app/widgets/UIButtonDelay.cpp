#include "app/widgets/UIButtonDelay.h"

#include "app/EngineExtensions.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIButtonDelay, DelayTime);

void UIButtonDelay::OnWake() {
    const Ref<Button> button = GetComponent<Button>();
    if (!button) return;
    SetEventOnClick(button, [this, button] {
        button->SetInteractable(false);
        // Not a task, which would end, and leave the button dead, if the tap hides it.
        CallAfter(DelayTime, [button] { button->SetInteractable(true); });
    });
}

} // namespace game

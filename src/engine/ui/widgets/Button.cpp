#include "engine/ui/widgets/Button.h"

#include "engine/content/Register.h"

namespace engine {

REGISTER(Button, onClick, shortcut);

void Button::OnClick() {
    if (!Interactable()) return;
    onClick.Fire();
    clicked.Fire();
}

} // namespace engine

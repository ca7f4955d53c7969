/*
 * Runs a tap through the control's own state, then the one gate that all buttons share, then
 * content's actions and code's listeners.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/content/Register.h"
#include "engine/core/State.h"

namespace engine {
namespace {

struct Gate {
    std::function<bool(const Button&)> allows;
};

} // namespace

REGISTER(Button, onClick);

void Button::OnClick() {
    if (!Interactable()) return;
    // With no gate set, every tap passes.
    if (const auto& gate = State<Gate>().allows; gate && !gate(*this)) return;
    onClick.Fire();
    clicked.Fire();
}

void Button::SetGate(std::function<bool(const Button&)> gate) {
    State<Gate>().allows = std::move(gate);
}

} // namespace engine

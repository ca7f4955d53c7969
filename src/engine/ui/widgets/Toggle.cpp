/*
 * A tap and both setters go through `Set`, which settles the group first, then restyles, then
 * reports. In a group it switches the other lit toggles off by calling itself on them.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/content/Register.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

REGISTER(Toggle, isOn, whenOn, whenOff, onChanged, SetOn);

void Toggle::OnClick() {
    if (Interactable()) SetOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on) return;
    // Set before the group is looked at: when B goes on and calls A to go off, A finds B already
    // on, so A is not put back on as the last one.
    isOn = on;
    if (const auto group = Owner().GetComponentInParent<ToggleGroup>()) {
        auto others = group->Owner().GetComponentsInChildren<Toggle>(Search::All);
        std::erase_if(others, [&](const Ref<Toggle>& other) {
            return other == this || !other->isOn || other->Owner().GetComponentInParent<ToggleGroup>() != group;
        });
        if (others.empty() && !group->allowSwitchOff) isOn = true;
        for (const Ref<Toggle>& other : others) {
            if (on && other) other->Set(false, notify);
        }
    }
    OnRestyle();
    if (notify) onChanged.Fire(isOn);
}

const Style& Toggle::ShownStyle() const {
    return !isOn && style->off ? *style->off : Super::ShownStyle();
}

void Toggle::OnRestyle() {
    Super::OnRestyle();
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

} // namespace engine

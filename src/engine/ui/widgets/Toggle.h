#pragma once

#include "engine/core/Event.h"
#include "engine/ui/widgets/Pressable.h"

namespace engine {

/// A control that is on or off. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle final : public Pressable {
    COMPONENT(Toggle, Pressable);

public:
    Toggle() : Pressable("tab") {}

    bool IsOn() const { return isOn; }
    /// Fires `onChanged` if that is a change. In a group the old toggle reports off first; and switching off the one
    /// that must stay on leaves it on and reports true, as tapping it does.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

    Event<bool> onChanged;

    void OnClick() override;

protected:
    void OnWake() override { OnRestyle(); }
    void OnRestyle() override;
    const Style& ShownStyle() const override;

private:
    void Set(bool on, bool notify);

    bool isOn = false;
    /// Shown only while it is on, and only while it is off.
    OptionalRef<Object> whenOn, whenOff;
};

} // namespace engine

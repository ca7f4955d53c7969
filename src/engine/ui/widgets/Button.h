#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Pressable.h"

namespace engine {

/// Does something when it is tapped.
class Button final : public Pressable {
    COMPONENT(Button, Pressable);

public:
    Button() : Pressable("neutral") {}

    /// For code. It fires after the actions that content gave as `onClick`, which clearing this leaves alone.
    Event<> clicked;

    void OnClick() override;

    /// Asked before any tap acts; a tap that it refuses does nothing. Until the engine ends.
    static void SetGate(std::function<bool(const Button&)> gate);

private:
    Event<> onClick;
};

} // namespace engine

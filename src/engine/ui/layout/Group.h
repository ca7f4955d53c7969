#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fades, disables or clips its object and everything below it as one.
class Group final : public Widget {
    COMPONENT(Group, Widget);

public:
    /// Whether the controls below it answer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool answers) { interactable = answers; }
    /// With false, the pointer goes through to what lies behind.
    void SetBlocks(bool stopsPointer) { blocks = stopsPointer; }

    Color TreeTint() const override { return color; }
    bool Clips() const override { return clips; }
    bool LetsThrough() const override { return !blocks; }

private:
    bool interactable = true;
    bool blocks = true;
    bool clips = false;
};

} // namespace engine

#pragma once

#include "app/Prelude.h"
#include "engine/ui/widgets/PointerEvents.h"

namespace game {

/// Turns an object as the pointer is dragged sideways over this one.
class UIDragAndRotate final : public Component {
    COMPONENT(UIDragAndRotate, Component);

public:
    using Requires = PointerEvents;

protected:
    void OnWake() override;

private:
    OptionalRef<Object> target;
    /// Degrees about the target's own axes, for each pixel and second of frame time.
    Vec3 rotDir;
};

} // namespace game

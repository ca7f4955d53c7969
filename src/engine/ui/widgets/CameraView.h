#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Camera;

/// Shows what a camera sees inside its rectangle, among the other widgets. The camera draws nowhere else.
class CameraView final : public Widget {
    COMPONENT(CameraView, Widget);

public:
    void Paint(Painter& painter, Area area) const override;

protected:
    void OnWake() override;

private:
    /// Null while it is not running.
    Camera* Shown() const;

    OptionalRef<Camera> camera;
    /// In place of `camera`, for one in another file: the tag of its object. That camera must say `embedded` itself.
    std::string tagged;
};

} // namespace engine

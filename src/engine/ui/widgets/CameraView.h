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
    Ref<Camera> camera;
};

} // namespace engine

/*
 * Finds the running camera that content named or tagged and draws it into the widget's pixel
 * bounds, faded by tint and colour.
 */
#include "engine/ui/widgets/CameraView.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/paint/Painter.h"

namespace engine {

REGISTER(CameraView, camera, tagged);

void CameraView::OnWake() {
    if (camera) camera->SetEmbedded(true);
}

Camera* CameraView::Shown() const {
    for (Camera* running : Camera::All()) {
        // A given `camera` wins; the tag is compared only without one.
        if (camera ? camera == running : running->Owner().HasTag(tagged)) return running;
    }
    return nullptr;
}

void CameraView::Paint(Painter& painter, Area area) const {
    const Area pixels = painter.GetTransform().Bounds(area);
    Camera* shown = Shown();
    if (!shown || pixels.IsEmpty()) return;
    // What was painted before must be out first, or it could land over the camera's picture.
    painter.Flush();
    shown->SetPixelArea(pixels);
    DrawCamera(*shown, painter.Clip(), painter.Tint().a * color.a);
}

} // namespace engine

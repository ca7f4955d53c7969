#include "engine/ui/widgets/CameraView.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/paint/Painter.h"

namespace engine {

REGISTER(CameraView, camera);

void CameraView::OnWake() {
    camera->SetEmbedded(true);
}

void CameraView::Paint(Painter& painter, Area area) const {
    const Area pixels = painter.GetTransform().Bounds(area);
    if (!camera->IsRunning() || pixels.IsEmpty()) return;
    painter.Flush();
    camera->SetPixelArea(pixels);
    DrawCamera(*camera, painter.Clip(), painter.Tint().a * color.a);
}

} // namespace engine

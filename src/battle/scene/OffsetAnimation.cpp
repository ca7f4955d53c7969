#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

/// Scrolls a tiled sprite slowly, as flowing water. Only content names it.
class OffsetAnimation final : public Component {
    COMPONENT(OffsetAnimation, Component);

protected:
    void OnFrame() override {
        constexpr float kTilesPerSecond = 0.05f;
        fTime += Time::Delta();
        render->SetTextureOffset({0, fTime * kTilesPerSecond});
    }

private:
    Ref<Renderer> render;
    float fTime = 0;
};

REGISTER(OffsetAnimation, render);

} // namespace
} // namespace game

#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

/// Makes renderers pulse between clear and half opaque, as a warning on the ground does.
class SpriteRenderTweenAlpha final : public Component {
    COMPONENT(SpriteRenderTweenAlpha, Component);

protected:
    void OnStart() override { color = colorIndicator; }

    void OnFrame() override {
        if (listSRenderer.empty()) return;
        if (color.a <= 0) fValue = 1;
        if (color.a >= kStrongest) fValue = -1;
        color.a += Time::Delta() * fValue * kAlphaPerSecond;
        for (const Ref<Renderer>& renderer : listSRenderer) {
            if (renderer && renderer->ActiveInHierarchy()) renderer->SetTint(color.WithAlpha(std::max(color.a, 0.0f)));
        }
    }

    void OnDeactivated() override { color.a = 0; }

private:
    static constexpr float kStrongest = 0.5f, kAlphaPerSecond = 1.3f;

    Color colorIndicator;
    std::vector<Ref<Renderer>> listSRenderer;

    Color color;
    /// The way the alpha is going.
    float fValue = 1;
};

REGISTER(SpriteRenderTweenAlpha, colorIndicator, listSRenderer);

} // namespace
} // namespace game

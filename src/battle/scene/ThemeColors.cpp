#include "battle/scene/MapTheme.h"
#include "engine/content/Register.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Model.h"

namespace game {
namespace {

/// Gives the models at and below it the colours of the same names in pieces of the nearest `MapTheme` above it, so that
/// a hazard's water is that of the chapter's pools. Without a theme they keep their own.
class ThemeColors final : public Component {
    COMPONENT(ThemeColors, Component);

protected:
    void OnWake() override {
        const Ref<MapTheme> theme = Owner().GetComponentInParent<MapTheme>();
        if (!theme) return;
        const auto renderers = Owner().GetComponentsInChildren<ModelRenderer>(Search::All);
        for (const std::string& piece : pieces) {
            const Model* model = LoadAsset<Model>(theme->folder + "/" + piece);
            for (size_t slot = 1; slot < model->colorNames.size(); ++slot) {
                for (const Ref<ModelRenderer>& renderer : renderers)
                    renderer->SetColor(model->colorNames[slot], model->palette[slot]);
            }
        }
    }

private:
    std::vector<std::string> pieces;
};

REGISTER(ThemeColors, pieces);

} // namespace
} // namespace game

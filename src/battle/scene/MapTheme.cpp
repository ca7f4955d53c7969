// Lets the chapters share their zones' templates and still look their own.

#include "app/Prelude.h"
#include "engine/content/Register.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Model.h"

namespace game {
namespace {

/// Names the folder of models that the `Scenery` below it shows.
class MapTheme final : public Component {
    COMPONENT(MapTheme, Component);

public:
    std::string folder;
};

/// Shows the model of this name from the nearest `MapTheme` above it.
class Scenery final : public Component {
    COMPONENT(Scenery, Component);

public:
    using Requires = ModelRenderer;

protected:
    void OnWake() override {
        if (const Ref<MapTheme> theme = Owner().GetComponentInParent<MapTheme>())
            GetComponent<ModelRenderer>()->SetModel(LoadAsset<Model>(theme->folder + "/" + piece));
    }

private:
    std::string piece;
};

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

REGISTER(MapTheme, folder);
REGISTER(Scenery, piece);
REGISTER(ThemeColors, pieces);

} // namespace
} // namespace game

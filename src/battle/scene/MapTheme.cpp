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

REGISTER(MapTheme, folder);
REGISTER(Scenery, piece);

} // namespace
} // namespace game

#include "battle/scene/MapTheme.h"
#include "engine/content/Register.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Model.h"

namespace game {
namespace {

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

REGISTER(Scenery, piece);

} // namespace
} // namespace game

/*
 * Joins the nearest theme's folder and its own piece name into a model path, and gives that model
 * to its renderer on waking.
 */
#include "battle/scene/Scenery.h"

#include "battle/scene/MapTheme.h"
#include "engine/content/Register.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Model.h"

namespace game {

REGISTER(Scenery, piece);

const Model* Scenery::Piece() const {
    const Ref<MapTheme> theme = Owner().GetComponentInParent<MapTheme>();
    return theme ? LoadAsset<Model>(theme->folder + "/" + piece) : nullptr;
}

void Scenery::OnWake() {
    // Without a theme the renderer is left as it was.
    if (const Model* model = Piece()) GetComponent<ModelRenderer>()->SetModel(model);
}

} // namespace game

#include "app/Boot.h"

#include "app/Prelude.h"
#include "engine/core/Scenes.h"

namespace game {

void Boot(const std::string& scene) {
    // TODO(UIPopupTitle): without a named scene, load "01_SceneTitle".
    if (!scene.empty()) Scenes::Load(scene);
}

} // namespace game

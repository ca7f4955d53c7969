#include "app/Boot.h"

#include "app/Prelude.h"
#include "data/TableManager.h"
#include "data/text/KroString.h"
#include "engine/core/Scenes.h"

namespace game {

void Boot(const std::string& scene) {
    TableManager::Load();
    KroString::ApplyLanguage();
    // TODO(UIPopupTitle): without a named scene, load "01_SceneTitle".
    if (!scene.empty()) Scenes::Load(scene);
}

} // namespace game

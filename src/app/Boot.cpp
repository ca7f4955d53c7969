/*
 * Loads the tables, then applies the language, and only then opens the named scene, or the title
 * scene for an empty name.
 */
#include "app/Boot.h"

#include "account/GameManager.h"
#include "app/Prelude.h"
#include "data/TableManager.h"
#include "data/text/KroString.h"
#include "engine/core/Scenes.h"

namespace game {

void Boot(const std::string& scene) {
    TableManager::Load();
    KroString::ApplyLanguage();
    Scenes::Load(scene.empty() ? GameManager::SCENE_TITLE : scene);
}

} // namespace game

/*
 * Prepares the tables, the language and the save guard, then loads the first scene last, so that
 * it starts with them in place.
 */
#include "title/Boot.h"

#include "account/GameManager.h"
#include "app/Prelude.h"
#include "app/SaveGuard.h"
#include "data/TableManager.h"
#include "data/text/KroString.h"
#include "engine/core/Scenes.h"

namespace game {

void Boot(const std::string& scene) {
    TableManager::Load();
    KroString::ApplyLanguage();
    SaveGuard::Install();
    Scenes::Load(scene.empty() ? GameManager::SCENE_TITLE : scene);
}

} // namespace game

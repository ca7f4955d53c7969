/*
 * Sends each load through Set, which announces the coming scene and listens for the end of
 * loading. OnSceneLoaded then shifts the two names and takes down the loading popup.
 */
#include "app/navigation/SceneLoadManager.h"

#include "app/navigation/PanelManager.h"
#include "app/popups/UIPopupLoading.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(SceneLoadManager);

Event<const std::string&>& SceneLoadManager::Switching() {
    static Event<const std::string&> switching;
    return switching;
}

void SceneLoadManager::Load(const std::string& strScene) {
    Set(strScene);
    Scenes::Load(strScene);
}

std::shared_ptr<SceneLoad> SceneLoadManager::LoadSceneAsync(const std::string& strScene, SceneMode mode) {
    Set(strScene);
    return Scenes::LoadInBackground(strScene, mode);
}

void SceneLoadManager::LoadLobby(PANEL startPanel) {
    // Must precede the load, since the lobby's start page is read from the panel manager.
    PanelManager::Instance().SetPannelLobbyStart(startPanel);
    Load(SceneNames::kLobby);
}

void SceneLoadManager::Set(const std::string& strScene) {
    Switching().Fire(strScene);
    Scenes::Loaded().Add(this, &SceneLoadManager::OnSceneLoaded);
}

void SceneLoadManager::OnSceneLoaded(const std::string& name, SceneMode) {
    // After the lobby, loading the battle makes `strPrev` "10_SceneLobby" and `strCurrent`
    // "11_SceneBattle".
    strPrev = std::exchange(strCurrent, name);
    // Each subscription serves one load; the next Set adds it again.
    Scenes::Loaded().Remove(this, &SceneLoadManager::OnSceneLoaded);
    UIPopupLoading::OFF(UIPopupLoading::kSceneLoad);
}

} // namespace game

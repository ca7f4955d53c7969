#include "app/navigation/SceneLoadManager.h"

#include "app/navigation/PanelManager.h"
#include "app/popups/UIPopupLoading.h"
#include "engine/content/Register.h"
#include "online/LoopRequest.h"

namespace game {

REGISTER(SceneLoadManager);

void SceneLoadManager::Load(const std::string& strScene) {
    Set(strScene);
    Scenes::Load(strScene);
}

std::shared_ptr<SceneLoad> SceneLoadManager::LoadSceneAsync(const std::string& strScene, SceneMode mode) {
    Set(strScene);
    return Scenes::LoadInBackground(strScene, mode);
}

void SceneLoadManager::LoadLobby(PANEL startPanel) {
    PanelManager::Instance().SetPannelLobbyStart(startPanel);
    Load(SceneNames::kLobby);
}

void SceneLoadManager::Set(const std::string& strScene) {
    if (strScene == SceneNames::kLobby) LoopRequest::Active(true);
    if (strScene == SceneNames::kBattle) LoopRequest::Active(false);
    Scenes::Loaded().Add(this, &SceneLoadManager::OnSceneLoaded);
}

void SceneLoadManager::OnSceneLoaded(const std::string& name, SceneMode) {
    strPrev = std::exchange(strCurrent, name);
    Scenes::Loaded().Remove(this, &SceneLoadManager::OnSceneLoaded);
    UIPopupLoading::OFF(UIPopupLoading::kSceneLoad);
}

} // namespace game

#pragma once

#include "app/Singleton.h"
#include "app/navigation/PANEL.h"

namespace game {

/// The scenes that code names. The maps are named by the stage table.
namespace SceneNames {
inline constexpr const char* kTitle = "01_SceneTitle";
inline constexpr const char* kLobby = "10_SceneLobby";
/// The battle's interface, loaded on top of a map.
inline constexpr const char* kBattle = "11_SceneBattle";
inline constexpr const char* kSurvival = "9999_Survive";
} // namespace SceneNames

/// Makes every switch of scenes, and remembers the last two.
class SceneLoadManager final : public SingletonDontDestroyed<SceneLoadManager> {
    COMPONENT(SceneLoadManager, SingletonDontDestroyed<SceneLoadManager>);

public:
    /// In place of all loaded scenes, at the frame's end.
    void Load(const std::string& strScene);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& strScene, SceneMode mode);
    void LoadLobby(PANEL startPanel);
    bool IsInit() const { return !strCurrent.empty(); }

    /// Raised by each switch as it is asked for, with the scene to come, before the old scenes go. For the folders
    /// above that keep something running only in some scenes.
    static Event<const std::string&>& Switching();

    /// The scene that was loaded last, additive ones included, and the one before it.
    std::string strCurrent, strPrev;

private:
    void Set(const std::string& strScene);
    void OnSceneLoaded(const std::string& name, SceneMode mode);
};

} // namespace game

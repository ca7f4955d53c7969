#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

enum class SceneMode {
    /// Destroys the loaded scenes first.
    Single,
    Additive
};

/// A scene load that has been asked for.
struct SceneLoad {
    /// What `progress` reads once the file is read and only the activation is left.
    static constexpr float kReady = 0.9f;

    std::string name;
    SceneMode mode = SceneMode::Single;
    /// While false, the load waits at `kReady`, and holds up those asked for after it.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// Loads the scenes under resources/Scenes, and searches the loaded ones. A scene whose file is missing or mistaken
/// ends the game: the frame that reads it throws a `ContentError` that names the file and line.
namespace Scenes {

/// Loads at the end of this frame, never inside the call.
void Load(std::string name, SceneMode mode = SceneMode::Single);
/// Reads the file at the end of this frame and activates the scene at the end of a later one.
std::shared_ptr<SceneLoad> LoadInBackground(std::string name, SceneMode mode = SceneMode::Single);
/// Fires after the new objects have woken and before they start.
Event<const std::string&, SceneMode>& Loaded();

/// The scene that was last loaded singly.
const std::string& ActiveName();
bool IsLoaded(std::string_view name);
/// The top objects of the loaded scenes in order of loading, then the kept ones.
std::vector<Ref<Object>> TopObjects();

/// Moves `object` to the top of a scene that no load destroys.
void Keep(Object& object);

} // namespace Scenes

/// The components of every scene, in tree order. These searches walk everything: not for every frame.
std::vector<Component*> AllComponents(Search search = Search::Active);
/// The first active object of that name.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    for (Component* component : AllComponents(search)) {
        if (T* found = Cast<T>(component)) all.emplace_back(found);
    }
    return all;
}

template <class T>
Ref<T> FindComponent(Search search = Search::Active) {
    for (Component* component : AllComponents(search)) {
        if (T* found = Cast<T>(component)) return found;
    }
    return {};
}

namespace detail {
void RunSceneLoads();
}

} // namespace engine

#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Owns every object, and knows which components want which hook. Private to the core and the content loader.
/// Each scene is a hidden object without a parent, whose children are the scene's top objects.
class World {
public:
    World();

    /// Where new objects go: the scene that was last loaded singly.
    Object& ActiveScene() { return *m_scenes.front(); }
    /// Holds the objects that survive scene loads.
    Object& KeptScene() { return *m_kept; }
    /// Never active: holds objects while they are being built, and the templates' prototypes.
    Object& Backstage() { return *m_backstage; }
    /// The loaded scenes and, last, the kept one.
    std::vector<Object*> Scenes() const;

    /// A scene that stays inactive until `SetActive(true)`.
    Object& AddScene(std::string name);
    /// Destroys the loaded scenes, frees their memory, and starts an inactive one as the active scene. Only at a
    /// frame's end.
    Object& ReplaceScenes(std::string name);

    void Enlist(Component& component);
    void Delist(Component& component);
    void RunStarts();
    void RunFrameHook(Component::FrameHook hook);
    void RunQuitHooks();
    std::vector<Component*>& RefreshStack() { return m_refreshStack; }

    void DestroyLater(Ref<Entity> objectOrComponent) { m_doomed.push_back(objectOrComponent); }
    void Destroy(Object& object);
    /// Destroys what `DestroyLater` was given, and frees the memory of everything destroyed.
    void FlushDestroyed();
    void DestroyEverything();

private:
    static std::unique_ptr<Object> MakeScene(std::string name, bool active);
    static void Finish(Component& component);
    static void Invalidate(Object& object);
    void Destroy(Component& component);
    void Clear(Object& scene);

    std::vector<std::unique_ptr<Object>> m_scenes;
    std::unique_ptr<Object> m_kept;
    std::unique_ptr<Object> m_backstage;

    std::array<Roster<Component>, Component::kFrameHookCount> m_rosters;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Component*> m_refreshStack;
    std::vector<Ref<Entity>> m_doomed;
    std::vector<std::unique_ptr<Entity>> m_graveyard;
};

} // namespace engine

#include "engine/core/World.h"

namespace engine {

World::World() : m_kept(MakeScene("Kept", true)), m_backstage(MakeScene("Backstage", false)) {
    m_scenes.push_back(MakeScene("", true));
}

std::unique_ptr<Object> World::MakeScene(std::string name, bool active) {
    std::unique_ptr<Object> scene(new Object);
    scene->m_name = std::move(name);
    scene->m_activeSelf = scene->m_active = active;
    return scene;
}

std::vector<Object*> World::Scenes() const {
    std::vector<Object*> scenes;
    scenes.reserve(m_scenes.size() + 1);
    for (const auto& scene : m_scenes) scenes.push_back(scene.get());
    scenes.push_back(m_kept.get());
    return scenes;
}

Object& World::AddScene(std::string name) {
    return *m_scenes.emplace_back(MakeScene(std::move(name), false));
}

Object& World::ReplaceScenes(std::string name) {
    // The active scene goes last, since it takes in whatever the destruction hooks create.
    for (const auto& scene : m_scenes | std::views::reverse) Clear(*scene);
    for (auto& scene : std::exchange(m_scenes, {})) m_graveyard.push_back(std::move(scene));
    // Loads run at a frame's end, where no hook holds a pointer to the dead. Freeing them before the new scene is built
    // keeps the two from ever taking memory together, which would leave the heap that much larger for good.
    m_graveyard.clear();
    return AddScene(std::move(name));
}

void World::Clear(Object& scene) {
    // Everything stops before anything dies, so that deactivation hooks find their neighbours alive.
    scene.SetActive(false);
    while (scene.ChildCount() > 0) Destroy(scene.Child(0));
}

void World::Enlist(Component& component) {
    if (!component.m_started) {
        m_unstarted.emplace_back(&component);
        return;
    }
    const unsigned hooks = component.Type().frameHooks;
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (hooks >> hook & 1) m_rosters[hook].Add(component, component.m_seats[hook]);
    }
}

void World::Delist(Component& component) {
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) m_rosters[hook].Remove(component.m_seats[hook]);
}

void World::RunStarts() {
    // By index: a start may activate more components, which start in the same pass.
    for (size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        if (!component || !component->m_running || component->m_started) continue;
        component->m_started = true;
        Enlist(*component);
        component->RunHook("OnStart", [component] { component->OnStart(); });
    }
    m_unstarted.clear();
}

void World::RunFrameHook(Component::FrameHook hook) {
    struct Hook {
        const char* name;
        void (Component::*method)();
    };
    static constexpr Hook kHooks[] = {{"OnPhysicsStep", &Component::OnPhysicsStep},
                                      {"OnFrame", &Component::OnFrame},
                                      {"OnAfterFrame", &Component::OnAfterFrame}};

    RunStarts();
    const Hook& chosen = kHooks[hook];
    m_rosters[hook].ForEach(
        [&](Component& component) { component.RunHook(chosen.name, [&] { (component.*chosen.method)(); }); });
}

void World::RunQuitHooks() {
    for (const Object* scene : Scenes()) {
        for (Component* component : scene->ComponentsInTree(Search::Active)) {
            if (component->IsAlive() && component->m_woken)
                component->RunHook("OnQuit", [component] { component->OnQuit(); });
        }
    }
}

void World::Finish(Component& component) {
    if (component.m_dying) return;
    component.m_dying = true;
    component.Refresh();
    if (component.m_woken) component.RunHook("OnDestroyed", [&] { component.OnDestroyed(); });
}

void World::Invalidate(Object& object) {
    object.m_dying = true;
    object.Die();
    for (const auto& component : object.m_components) component->Die();
    for (const auto& child : object.m_children) Invalidate(*child);
}

void World::Destroy(Object& object) {
    if (object.m_dying) return;
    object.m_dying = true;
    object.RefreshActivity();
    for (Component* component : object.ComponentsInTree(Search::All)) {
        // A hook may have moved a child to safety.
        if (component->Owner().IsUnder(object)) Finish(*component);
    }
    Invalidate(object);
    m_graveyard.push_back(object.Detach());
}

void World::Destroy(Component& component) {
    Finish(component);
    component.Die();
    Object& owner = component.Owner();
    const auto place = std::ranges::find(owner.m_components, &component, &std::unique_ptr<Component>::get);
    m_graveyard.push_back(std::move(*place));
    owner.m_components.erase(place);
    owner.MarkTreeChanged();
}

void World::FlushDestroyed() {
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        const Ref<Entity> doomed = m_doomed[i];
        if (const auto object = doomed.As<Object>()) Destroy(*object);
        if (const auto component = doomed.As<Component>()) Destroy(*component);
    }
    m_doomed.clear();
    m_graveyard.clear();
}

void World::DestroyEverything() {
    m_kept->SetActive(false);
    ReplaceScenes("");
    Clear(*m_kept);
    Clear(ActiveScene());
    Clear(*m_backstage);
    FlushDestroyed();
}

} // namespace engine

/*
 * Queues scene loads and carries them out in order when `RunSceneLoads` is called, and searches
 * the objects of the loaded scenes. A load goes from the queue through reading to activation,
 * which builds the scene's objects, wakes them, fires the loaded event and runs their starts. The
 * queue and the event live in one `State`, the scenes themselves in the `World`.
 */
#include "engine/core/Scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/content/Asset.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Element.h"
#include "engine/core/Fault.h"
#include "engine/core/State.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Loads {
    std::deque<std::shared_ptr<SceneLoad>> pending;
    Event<const std::string&, SceneMode> loaded;
};

// A scene that cannot be read would leave the screen black, or the previous one waiting, for ever: it ends the game.
const Blueprint& ReadScene(const SceneLoad& load) {
    const Blueprint* blueprint = LoadAsset<Blueprint>("Scenes/" + load.name);
    if (!blueprint) throw ContentError(fmt::format("there is no scene Scenes/{}.xml", load.name));
    return *blueprint;
}

void Activate(const SceneLoad& load) {
    // Read before the world is touched, so a missing file throws while the previous scenes still
    // stand.
    const Blueprint& blueprint = ReadScene(load);
    World& world = State<World>();
    Object& scene = load.mode == SceneMode::Single ? world.ReplaceScenes(load.name) : world.AddScene(load.name);
    try {
        blueprint.BuildScene(scene);
    } catch (const ContentError&) {
        // Mistaken content goes on up to the caller. Any other exception is only reported, and the
        // scene carries on with what was built before it.
        throw;
    } catch (const std::exception&) {
        Faults::ReportCurrent(load.name);
    }
    scene.SetActive(true);
    Scenes::Loaded().Fire(load.name, load.mode);
    // Input comes first in the next frame, and nothing may be tapped before it has started.
    world.RunStarts();
#ifdef __GLIBC__
    // What the old scene held goes back to the system, and does not stay with the process as free heap.
    if (load.mode == SceneMode::Single) malloc_trim(0);
#endif
}

template <class Test>
Ref<Object> FindActive(const Object& parent, const Test& test) {
    // Depth first, a parent before its children: a match deep under the first child wins over a
    // match that is the second child. An inactive child is skipped with everything below it, so
    // `ActiveSelf` is enough here.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (!child.ActiveSelf()) continue;
        if (test(child)) return &child;
        if (const Ref<Object> found = FindActive(child, test)) return found;
    }
    return {};
}

template <class Test>
Ref<Object> FindActive(const Test& test) {
    for (const Object* scene : State<World>().Scenes()) {
        if (const Ref<Object> found = FindActive(*scene, test)) return found;
    }
    return {};
}

} // namespace

void Scenes::Load(std::string name, SceneMode mode) {
    // Marked ready from the start, the load skips the separate reading step in `RunSceneLoads`,
    // and `Activate` does the reading.
    LoadInBackground(std::move(name), mode)->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name, SceneMode mode) {
    // The queue and the caller share the load, so the caller can watch `progress` or hold back
    // `allowActivation` while it is pending.
    return State<Loads>().pending.emplace_back(std::make_shared<SceneLoad>(std::move(name), mode));
}

Event<const std::string&, SceneMode>& Scenes::Loaded() {
    return State<Loads>().loaded;
}

const std::string& Scenes::ActiveName() {
    return State<World>().ActiveScene().Name();
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(State<World>().Scenes(), [name](const Object* scene) { return scene->Name() == name; });
}

std::vector<Ref<Object>> Scenes::TopObjects() {
    std::vector<Ref<Object>> all;
    for (const Object* scene : State<World>().Scenes()) std::ranges::copy(scene->Children(), std::back_inserter(all));
    return all;
}

void Scenes::Keep(Object& object) {
    // `SetParent` keeps the world place by default, so the object does not jump when it changes
    // scene.
    object.SetParent(&State<World>().KeptScene());
}

std::vector<Component*> AllComponents(Search search) {
    std::vector<Component*> all;
    for (const Object* scene : State<World>().Scenes())
        std::ranges::copy(scene->ComponentsInTree(search), std::back_inserter(all));
    return all;
}

Ref<Object> FindObject(std::string_view name) {
    return FindActive([name](const Object& object) { return object.Name() == name; });
}

Ref<Object> FindWithTag(std::string_view tag) {
    return FindActive([tag](const Object& object) { return object.HasTag(tag); });
}

void detail::RunSceneLoads() {
    auto& pending = State<Loads>().pending;
    // Loads that the new scenes ask for wait for the next frame.
    for (size_t count = pending.size(); count > 0; --count) {
        // A copy of the pointer, because `pop_front` drops the queue's share and the caller may
        // have kept none.
        const std::shared_ptr<SceneLoad> load = pending.front();
        // A background load is read in one call and activated in a later one. With background load
        // B queued ahead of plain load C, the first call reads B and stops; the second activates
        // B, then C.
        if (load->progress < SceneLoad::kReady) {
            load->progress = SceneLoad::kReady;
            ReadScene(*load);
            return;
        }
        if (!load->allowActivation) return;
        pending.pop_front();
        Activate(*load);
        // Set only after `Activate` returns, so listeners to the loaded event still see `kReady`
        // and `isDone` false.
        load->progress = 1;
        load->isDone = true;
    }
}

} // namespace engine

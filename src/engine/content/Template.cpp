/*
 * Builds objects from blueprints for Template. Instantiate makes a new object in a scene on each
 * call, while Prototype keeps one per path that is given no parent and serves for reading fields.
 * CheckTemplate lets content fail early on a bad path.
 */
#include "engine/content/Template.h"

#include "engine/content/Blueprint.h"
#include "engine/core/State.h"
#include "engine/core/World.h"

namespace engine::detail {
namespace {

struct Prototypes {
    std::map<std::string, Ref<Object>> byPath;
};

} // namespace

Ref<Object> Instantiate(const std::string& path, Ref<Object> parent, std::optional<Placement> placement) {
    const Blueprint* blueprint = LoadAsset<Blueprint>(path);
    if (!blueprint) return {};
    const Ref<Object> object = &blueprint->Build();

    // Held inactive until it stands in its place, which its components may read as they wake.
    const bool active = object->ActiveSelf();
    object->SetActive(false);
    object->SetParent(parent ? parent : &State<World>().ActiveScene(), false);
    if (placement) {
        // Set after SetParent, since this place is in the world and not relative to the parent.
        object->SetPosition(placement->position);
        object->SetRotation(placement->rotation);
    }
    object->SetActive(active);
    return object;
}

Object& Prototype(const std::string& path) {
    Ref<Object>& prototype = State<Prototypes>().byPath[path];
    // A new map entry is an empty Ref, so the first use builds the object and later ones share it.
    if (!prototype) prototype = &Asset<Blueprint>(path)->Build();
    return *prototype;
}

bool TemplateExists(std::string_view path) {
    return Blueprint::Kind().Exists(path);
}

void CheckTemplate(std::string_view path, const TypeInfo& type, Loader& loader) {
    if (!TemplateExists(path)) loader.Fail(fmt::format("there is no template \"{}\"", path));
    // For plain Object, existence is enough and the blueprint isn't loaded.
    if (&type != &Object::StaticType() && !LoadAsset<Blueprint>(path)->RootHas(type)) {
        loader.Fail(fmt::format("the root of \"{}\" has no {}", path, type.name));
    }
}

} // namespace engine::detail

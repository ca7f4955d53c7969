/*
 * Keeps the tree of objects: each parent owns its children and components, and children point back
 * with a plain pointer. A scene is itself an object at the top, so an object without a visible
 * parent still has a holder. Changes to the tree raise version counters up to the top, while moves
 * mark places below as outdated. Activity is worked out for a whole subtree first, and only then
 * do component hooks run.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/State.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Where a scale is zero, every point is the origin.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    const auto divide = [](float part, float by) { return by == 0 ? 0 : part / by; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

const TypeInfo& Object::StaticType() {
    static const TypeInfo type{.name = "Object", .base = &Reflected::StaticType()};
    return type;
}

Object::Object() = default;

Object::~Object() = default;

// Without a parent, the active scene holds the object. It copies the holder's activity directly,
// as it has no components yet to tell.
Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& holder = parent ? *parent : State<World>().ActiveScene();
    std::unique_ptr<Object> created(new Object);
    created->m_name = std::move(name);
    created->m_active = holder.m_active;
    const Ref<Object> result = created.get();
    holder.Attach(std::move(created));
    return result;
}

void Object::Destroy() {
    State<World>().DestroyLater(this);
}

void Object::DestroyImmediate() {
    State<World>().Destroy(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : m_children) child->Destroy();
}

std::string Object::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

// Compares the object's own switch, not the resulting activity: under an inactive parent the
// switch is stored, but no hook runs until the parent becomes active.
void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    MarkTreeChanged();
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole tree gets its flags before any hook runs. Hooks may come back here, hence a stack.
    std::vector<Component*>& stack = State<World>().RefreshStack();
    // Each call handles only the entries from `first` on. If a hook re-enters when the stack holds
    // 3, the inner call starts at 3 and cuts back to 3, leaving the outer entries alone. Indices
    // are used because growth may move the vector's storage.
    const size_t first = stack.size();
    SpreadActivity(stack);
    for (size_t i = first; i < stack.size(); ++i) stack[i]->Refresh();
    stack.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_dying && (!m_parent || m_parent->m_active);
    // Children depend on this flag alone from above, so if it stays the same, the subtree below is
    // already right.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (const auto& child : m_children) child->SpreadActivity(affected);
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
    if (m_dying) return;
    Object& holder = parent ? *parent : *Root().m_parent;
    // Checked before detaching, since a cycle would cut the branch off from its owner.
    if (holder.IsUnder(*this)) throw Fault(fmt::format("{} cannot be put under itself", Path()));
    if (&holder == m_parent) return;

    // A copy, because attaching elsewhere changes what WorldPlace gives. A world scale of 6 under
    // a holder of scale 3 becomes a local scale of 2.
    const Place place = WorldPlace();
    holder.Attach(Detach());
    MarkTreeMoved();
    if (keepWorldPlace) {
        SetPosition(place.position);
        SetRotation(place.rotation);
        SetLocalScale(Unscale(place.scale, holder.Scale()));
    }
    RefreshActivity();
}

void Object::Attach(std::unique_ptr<Object> child) {
    child->m_parent = this;
    m_children.push_back(std::move(child));
    MarkTreeChanged();
}

// The caller receives ownership and must attach the object again, or it is deleted. m_parent still
// points to the old parent, which SetSiblingIndex relies on.
std::unique_ptr<Object> Object::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent->MarkTreeChanged();
    return self;
}

Object& Object::Root() {
    return Parent() ? m_parent->Root() : *this;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (m_dying) return;
    std::unique_ptr<Object> self = Detach();
    auto& siblings = m_parent->m_children;
    // The index counts places after removal: moving A to 2 in A, B, C leaves B, C, and inserting
    // at 2 puts A last.
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

// Searches breadth first, so the shallowest match wins, and never matches this object itself. In
// "a/b", b may lie at any depth under the first a found; a second a is not tried.
Ref<Object> Object::Find(std::string_view path) const {
    if (const size_t slash = path.find('/'); slash != path.npos) {
        const Ref<Object> first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : first;
    }
    std::vector<const Object*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->m_children) {
            if (child->m_name == path) return child.get();
            if (!child->m_children.empty()) queue.push_back(child.get());
        }
    }
    return {};
}

void Object::MarkTreeChanged() {
    for (Object* object = this; object; object = object->m_parent) ++object->m_treeVersion;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent->WorldToLocal(position));
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent->Rotation().Inverse() * rotation);
}

void Object::LookAt(Vec3 point) {
    // A point at the object's own position gives no direction to look in.
    if (point != Position()) SetRotation(Quat::LookRotation(point - Position()));
}

Vec3 Object::LocalToWorld(Vec3 point) const {
    const Place& place = WorldPlace();
    return place.position + place.rotation * (point * place.scale);
}

// Undoes LocalToWorld in reverse order. At position 10 with scale 2 and no rotation, local 3
// becomes 16, and (16 - 10) / 2 gives 3 again.
Vec3 Object::WorldToLocal(Vec3 point) const {
    const Place& place = WorldPlace();
    return Unscale(place.rotation.Inverse() * (point - place.position), place.scale);
}

void Object::UpdateWorldPlace() const {
    m_world = m_local;
    // A parent without a parent of its own is the top of the tree; its place is left out, so local
    // and world are the same for the objects directly in it.
    if (m_parent && m_parent->m_parent) {
        const Place& above = m_parent->WorldPlace();
        m_world = {above.position + above.rotation * (m_local.position * above.scale),
                   above.rotation * m_local.rotation, above.scale * m_local.scale};
    }
    m_moved = false;
    ++m_placeVersion;
}

void Object::MarkTreeMoved() {
    m_moved = true;
    for (const auto& child : m_children) child->MarkMoved();
}

Ref<Component> Object::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.IsA(Component::StaticType()))
        throw Fault(fmt::format("{} is not a component that can be added", type.name));
    // The required component goes in first, so it is already there when this one's hooks run. The
    // call recurses through chains of requirements.
    if (type.required && !GetComponent(type.required())) AddComponent(type.required());

    auto* component = static_cast<Component*>(type.create());
    component->m_owner = this;
    m_components.emplace_back(component);
    MarkTreeChanged();
    const Ref<Component> result = component;
    if (m_active) component->Refresh();
    return result;
}

Ref<Component> Object::GetComponent(const TypeInfo& type) const {
    for (const auto& component : m_components) {
        if (component->Type().IsA(type)) return component.get();
    }
    return {};
}

std::vector<Component*> Object::ComponentsInTree(Search search) const {
    std::vector<Component*> all;
    CollectComponents(search, all);
    return all;
}

void Object::CollectComponents(Search search, std::vector<Component*>& all) const {
    for (const auto& component : m_components) all.push_back(component.get());
    for (const auto& child : m_children) {
        // Only children are tested for their switch; the object the search starts from is included
        // even when inactive.
        if (search == Search::All || child->m_activeSelf) child->CollectComponents(search, all);
    }
}

bool Object::Send(std::string_view action, std::string_view argument) {
    bool heard = false;
    // An action may add components or destroy this object, so both the size and IsAlive are
    // checked again before each one.
    for (size_t i = 0; i < m_components.size() && IsAlive(); ++i) {
        Component& component = *m_components[i];
        const ActionInfo* found = component.Type().FindAction(action);
        if (!found) continue;
        heard = true;
        component.RunHook(found->name, [&] { found->call(component, argument); });
    }
    return heard;
}

} // namespace engine

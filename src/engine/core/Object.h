#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"

namespace engine {

class Component;

/// Whether a search enters inactive children.
enum class Search { Active, All };

/// A node of a scene: a name, a place relative to its parent, components and children, all of which it owns.
/// The templates over components are defined in Component.h.
class Object final : public Entity {
    REFLECT(Object, Entity);

public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    /// Destroys this object and all below it at the frame's end.
    void Destroy();
    /// The same at once. `Ref`s go empty now; the memory stays until the frame's end.
    void DestroyImmediate();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the scene down to here, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    /// 0 to 31; see `Layers`.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_active; }
    /// Wakes, activates or deactivates the components at and below this object before it returns.
    void SetActive(bool active);

    // The tree.

    /// Empty at the top of a scene.
    Ref<Object> Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    /// Moves this to the end of `parent`'s children; an empty parent is the top of this object's scene.
    void SetParent(Ref<Object> parent, bool keepWorldPlace = true);
    /// The ancestor at the top of the scene, or this.
    Object& Root();
    /// True for `ancestor` itself too.
    bool IsUnder(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& Child(int index) const { return *m_children.at(index); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }
    void DestroyChildren();
    /// The nearest descendant of that name, active or not. In "a/b", b is looked for below a.
    Ref<Object> Find(std::string_view path) const;
    /// Changes when an object or component is added, removed, moved, activated or deactivated at or below this one.
    uint32_t TreeVersion() const { return m_treeVersion; }

    // The place. World values are cached until this object or an ancestor moves. Scale does not shear.

    Vec3 LocalPosition() const { return m_local.position; }
    Quat LocalRotation() const { return m_local.rotation; }
    Vec3 LocalScale() const { return m_local.scale; }
    void SetLocalPosition(Vec3 position) {
        m_local.position = position;
        MarkMoved();
    }
    void SetLocalRotation(Quat rotation) {
        m_local.rotation = rotation;
        MarkMoved();
    }
    void SetLocalScale(Vec3 scale) {
        m_local.scale = scale;
        MarkMoved();
    }

    Vec3 Position() const { return WorldPlace().position; }
    Quat Rotation() const { return WorldPlace().rotation; }
    Vec3 Scale() const { return WorldPlace().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    /// Turns +z toward a world point; no turn if that is where the object stands.
    void LookAt(Vec3 point);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation((m_local.rotation * Quat::Euler(degrees)).Normalized()); }
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;
    /// Changes when the world place may have.
    uint32_t PlaceVersion() const {
        WorldPlace();
        return m_placeVersion;
    }

    // Components. A search for T also finds classes derived from it.

    /// On an active object the component wakes before this returns.
    template <class T>
    Ref<T> AddComponent();
    Ref<Component> AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> GetComponent() const;
    Ref<Component> GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// Here or below, in tree order.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const;
    /// Here or above.
    template <class T>
    Ref<T> GetComponentInParent() const;
    /// Not safe to walk across game code, which may add one.
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }
    std::vector<Component*> ComponentsInTree(Search search) const;

    /// Calls the registered action of that name on each component that has one. Returns whether any had.
    bool Send(std::string_view action, std::string_view argument = {});

private:
    friend class World;

    struct Place {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One;
    };

    Object();

    const Place& WorldPlace() const {
        if (m_moved) UpdateWorldPlace();
        return m_world;
    }
    void UpdateWorldPlace() const;
    void MarkMoved() {
        if (!m_moved) MarkTreeMoved();
    }
    void MarkTreeMoved();
    void MarkTreeChanged();

    void Attach(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void CollectComponents(Search search, std::vector<Component*>& all) const;

    Place m_local;
    mutable Place m_world;
    /// The cached world place is out of date. If so, it is for every descendant too.
    mutable bool m_moved = true;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_dying = false;
    int m_layer = 0;
    mutable uint32_t m_placeVersion = 0;
    uint32_t m_treeVersion = 0;
    /// Null only for the hidden object that holds a scene.
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag;
};

} // namespace engine

#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Roster.h"
#include "engine/core/Task.h"

/// Opens the body of a component class; its source file has the matching `REGISTER`.
#define COMPONENT(Class, Base) REFLECT(Class, Base)

namespace engine {

class Collider;
struct Collision;

/// A piece of behaviour or data, owned by an `Object`. docs/architecture.md gives the order of the hooks.
class Component : public Entity {
    REFLECT(Component, Entity);

public:
    /// The hooks that run every frame. Only components that override one are visited for it.
    enum FrameHook { kPhysicsStep, kFrame, kAfterFrame, kFrameHookCount };

    /// A class that says true here is written in content as an object of its own, as widgets are.
    static constexpr bool kMakesObject = false;
    /// A class may name a component here that is added to the object before it, unless that has one.
    using Requires = void;

    Object& Owner() const { return *m_owner; }
    /// Class and place, for messages.
    std::string Describe() const;

    /// A disabled component gets no hooks. Its tasks run on.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Woken, enabled and on an active object: between `OnActivated` and `OnDeactivated`.
    bool IsRunning() const { return m_running; }
    /// Removes this component from its object at the frame's end. `Owner().Destroy()` destroys the object.
    void RemoveFromOwner();

    // Short for the same calls on `Owner()`.
    const std::string& Name() const { return m_owner->Name(); }
    bool ActiveSelf() const { return m_owner->ActiveSelf(); }
    bool ActiveInHierarchy() const { return m_owner->ActiveInHierarchy(); }
    void SetActive(bool active) { m_owner->SetActive(active); }
    Vec3 Position() const { return m_owner->Position(); }
    void SetPosition(Vec3 position) { m_owner->SetPosition(position); }
    Quat Rotation() const { return m_owner->Rotation(); }
    void SetRotation(Quat rotation) { m_owner->SetRotation(rotation); }
    Vec3 Forward() const { return m_owner->Forward(); }
    template <class T>
    Ref<T> GetComponent() const {
        return m_owner->GetComponent<T>();
    }

    /// Runs `task` to its first wait, or resumes a stopped one. It ends at the latest when the object is deactivated.
    /// On an inactive object this does nothing and returns an empty task.
    Task StartTask(Task task);
    void StopAllTasks();

    /// Calls `call` after scaled seconds, also if the object is inactive by then, but not if it is destroyed.
    void CallAfter(float seconds, std::function<void()> call);
    void CancelCalls();

    /// Runs game code on this component's behalf; a fault in it is reported under this component's name.
    template <class Body>
    void RunHook(std::string_view hook, Body&& body) {
        try {
            body();
        } catch (const std::exception&) {
            ReportFault(hook);
        }
    }

protected:
    /// Once, inside the call that first makes the object active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnActivated() {}
    /// Once, after `OnActivated` and before the first per-frame hook, drawing or tap.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    /// When the player quits, before anything is destroyed.
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;
    friend struct ContactHooks;

    /// Runs the hooks that a change of activity or of the enabled flag calls for.
    void Refresh();
    void ReportFault(std::string_view hook) const;

    Object* m_owner = nullptr;
    bool m_enabled = true;
    bool m_woken = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
    std::array<RosterSeat, kFrameHookCount> m_seats;
    std::vector<std::shared_ptr<TaskState>> m_tasks;
};

/// The way in for physics, which alone delivers contacts.
struct ContactHooks {
    static void TriggerEnter(Component& to, Collider& other) {
        to.RunHook("OnTriggerEnter", [&] { to.OnTriggerEnter(other); });
    }
    static void TriggerExit(Component& to, Collider& other) {
        to.RunHook("OnTriggerExit", [&] { to.OnTriggerExit(other); });
    }
    static void CollisionEnter(Component& to, const Collision& collision) {
        to.RunHook("OnCollisionEnter", [&] { to.OnCollisionEnter(collision); });
    }
};

template <class T>
Ref<T> Object::GetComponent() const {
    for (const auto& component : m_components) {
        if (T* found = Cast<T>(component.get())) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetComponents() const {
    std::vector<Ref<T>> all;
    for (const auto& component : m_components) {
        if (T* found = Cast<T>(component.get())) all.emplace_back(found);
    }
    return all;
}

template <class T>
Ref<T> Object::GetComponentInChildren(Search search) const {
    if (const Ref<T> own = GetComponent<T>()) return own;
    for (const auto& child : m_children) {
        if (search == Search::Active && !child->m_activeSelf) continue;
        if (const Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(Search search) const {
    std::vector<Ref<T>> all;
    for (Component* component : ComponentsInTree(search)) {
        if (T* found = Cast<T>(component)) all.emplace_back(found);
    }
    return all;
}

template <class T>
Ref<T> Object::GetComponentInParent() const {
    for (const Object* object = this; object; object = object->m_parent) {
        if (const Ref<T> found = object->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> Object::AddComponent() {
    static_assert(std::is_same_v<typename T::Self, T>, "the class needs its own COMPONENT(...)");
    return AddComponent(T::StaticType()).template As<T>();
}

} // namespace engine

#pragma once

#include "app/Prelude.h"
#include "engine/core/Scenes.h"

namespace game {

/// The root object under which the singletons outlive scene loads.
namespace SingletonGroup {

/// Made on first use.
Ref<Object> RootObject();
/// Destroys the root and every singleton under it. The next use makes them anew.
void DestroyImmediate();

} // namespace SingletonGroup

/// The base of a manager that exists once: `class Foo final : public Singleton<Foo> { COMPONENT(Foo, Singleton<Foo>);`
template <class T>
class Singleton : public Component {
public:
    /// The registered instance, else an active one that a scene holds, else a new one, which wakes before it is
    /// registered. From then on it survives scene loads.
    static T& Instance() {
        if (T* registered = State<Slot>().singleton.Get()) return *registered;
        return Adopt();
    }
    /// Never finds or creates.
    static bool IsInstanceExists() { return static_cast<bool>(State<Slot>().singleton); }

protected:
    void OnDestroyed() override { State<Slot>().singleton = nullptr; }

private:
    friend T;

    struct Slot {
        Ref<T> singleton;
    };

    Singleton() = default;

    static T& Adopt() {
        Ref<T> instance = FindComponent<T>();
        if (instance) {
            instance->Owner().SetParent(SingletonGroup::RootObject());
        } else {
            instance = Object::Create(std::string(T::StaticType().name), SingletonGroup::RootObject())
                           ->template AddComponent<T>();
        }
        State<Slot>().singleton = instance;
        return *instance;
    }
};

/// Every singleton survives scene loads; managers that depend on that say so with this name.
template <class T>
using SingletonDontDestroyed = Singleton<T>;

/// The base of a piece of interface that exists once a scene. It registers as it wakes, and replaces an older one.
template <class T>
class StaticUI : public Component {
public:
    /// Empty until one has woken.
    static Ref<T> Instance() { return State<Slot>().singleton; }

protected:
    void OnWake() override {
        if (const Ref<T> older = Instance()) older->Owner().Destroy();
        State<Slot>().singleton = GetComponent<T>();
    }
    void OnDestroyed() override {
        if (Instance() == this) State<Slot>().singleton = nullptr;
    }

private:
    friend T;

    struct Slot {
        Ref<T> singleton;
    };

    StaticUI() = default;
};

} // namespace game

#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A list of callbacks. It keeps their order, allows duplicates and drops a listener whose owner has died. It may be
/// changed, or destroyed, while it fires: those who listened when it began are called.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    /// Listens for as long as the event exists.
    void Add(Function function) { Append({{}, false, {}, std::move(function)}); }
    /// Listens for as long as `owner` lives.
    void Add(Ref<Entity> owner, Function function) { Append({owner, true, {}, std::move(function)}); }
    template <class Owner, class Class, class... Params>
    void Add(Owner* owner, void (Class::*method)(Params...)) {
        Append({owner, true, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    /// Takes back the latest `Add` of this method.
    template <class Method>
    void Remove(const Entity* owner, Method method) {
        List& listeners = Edit();
        const auto found = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
            return listener.owner == owner && listener.method == KeyOf(method);
        });
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }
    /// Takes back everything that `owner` added.
    void Remove(const Entity* owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { m_listeners.reset(); }
    bool Empty() const { return !m_listeners || m_listeners->empty(); }

    void Fire(Args... args) const {
        const auto listeners = m_listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (!listener.IsOrphan()) listener.function(args...);
        }
    }

private:
    /// The bytes of a pointer to a method.
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        Ref<Entity> owner;
        bool owned;
        MethodKey method;
        Function function;

        bool IsOrphan() const { return owned && !owner; }
    };
    using List = std::vector<Listener>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    /// The list to change: a copy, if a `Fire` is walking the present one.
    List& Edit() {
        if (m_listeners.use_count() != 1) m_listeners = std::make_shared<List>(m_listeners ? *m_listeners : List());
        return *m_listeners;
    }

    void Append(Listener listener) {
        List& listeners = Edit();
        std::erase_if(listeners, [](const Listener& other) { return other.IsOrphan(); });
        listeners.push_back(std::move(listener));
    }

    std::shared_ptr<List> m_listeners;
};

} // namespace engine

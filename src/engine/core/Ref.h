#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/Reflected.h"

namespace engine {

class Entity;

namespace detail {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
};

struct HandleSlot {
    Entity* entity;
    uint32_t generation;
};

/// Slot 0 never holds anything. The table outlives engines, so a `Ref` from an earlier one is simply empty.
extern HandleSlot* g_handleSlots;

inline Entity* Resolve(Handle handle) {
    const HandleSlot& slot = g_handleSlots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

std::string ReadableName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

} // namespace detail

/// What a `Ref` can point at: objects, components, and anything else whose holders must notice its death.
class Entity : public Reflected {
public:
    Entity();
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    bool IsAlive() const { return m_handle.index != 0; }

protected:
    /// Empties every `Ref` to this, ahead of the destructor.
    void Die();

private:
    template <class>
    friend class Ref;

    detail::Handle m_handle;
};

/// A reference that owns nothing and is empty once its target is destroyed. Using an empty one is a `Fault`.
/// T may be only declared where a `Ref<T>` is merely held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) m_handle = static_cast<const Entity*>(target)->m_handle;
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_handle(other.m_handle) {}

    /// Null when empty. The pointer stays safe to use until the frame's end.
    T* Get() const { return static_cast<T*>(detail::Resolve(m_handle)); }
    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            detail::ThrowEmptyRef(typeid(T));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return detail::Resolve(m_handle) != nullptr; }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return Cast<U>(detail::Resolve(m_handle));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return detail::Resolve(m_handle) == detail::Resolve(other.m_handle);
    }
    bool operator==(const Entity* other) const { return detail::Resolve(m_handle) == other; }

private:
    template <class>
    friend class Ref;

    detail::Handle m_handle;
};

/// A field that content may leave unbound; an unbound plain `Ref` field is an error.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(Ref<T> other) : Ref<T>(other) {}
};

} // namespace engine

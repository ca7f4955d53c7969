#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Blueprint;

namespace detail {

struct Placement {
    Vec3 position;
    Quat rotation;
};

Ref<Object> Instantiate(const std::string& path, Ref<Object> parent, std::optional<Placement> placement);
Object& Prototype(const std::string& path);
bool TemplateExists(std::string_view path);
void CheckTemplate(std::string_view path, const TypeInfo& type, Loader& loader);

template <class T>
Ref<T> RootAs(Ref<Object> object) {
    if constexpr (std::is_same_v<T, Object>) {
        return object;
    } else {
        return object ? object->template GetComponent<T>() : nullptr;
    }
}

} // namespace detail

/// Names a template file whose root has a T. May be empty. It is read when first used.
template <class T = Object>
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : m_path(std::move(path)) {}
    template <class U>
        requires(!std::same_as<U, T> && (std::same_as<T, Object> || std::convertible_to<U*, T*>))
    Template(const Template<U>& other) : m_path(other.Path()) {}

    /// Empty if there is no such file.
    static Template Find(std::string path) {
        return detail::TemplateExists(path) ? Template(std::move(path)) : Template();
    }

    explicit operator bool() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }
    /// The last part of the path, which is also what its instances are named.
    std::string_view Name() const { return std::string_view(m_path).substr(m_path.rfind('/') + 1); }
    bool operator==(const Template&) const = default;

    /// Reads the fields of an instance that is in no scene and never wakes.
    const T* operator->() const { return detail::RootAs<T>(&detail::Prototype(m_path)).operator->(); }

    /// Builds an instance under `parent`, or at the top of the active scene, at the local place its file gives. It has
    /// woken when this returns, unless it is inactive. Empty, and reported, if the file is missing.
    Ref<T> Instantiate(Ref<Object> parent = {}) const {
        return detail::RootAs<T>(detail::Instantiate(m_path, parent, {}));
    }
    /// The same at a place in the world.
    Ref<T> Instantiate(Vec3 position, Quat rotation = {}, Ref<Object> parent = {}) const {
        return detail::RootAs<T>(detail::Instantiate(m_path, parent, detail::Placement{position, rotation}));
    }

private:
    std::string m_path;
};

} // namespace engine

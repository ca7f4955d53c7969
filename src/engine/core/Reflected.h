#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Entity;
class Loader;
class Reflected;
struct Element;

/// A member that content can set.
struct FieldInfo {
    std::string_view name;
    /// From an attribute's text.
    void (*parse)(Reflected& owner, std::string_view text, Loader& loader);
    /// From a child element of the field's name.
    void (*read)(Reflected& owner, const Element& element, Loader& loader);
    /// When content says nothing. Null for a field that then just keeps its value.
    void (*leaveUnset)(Reflected& owner, std::string_view name, Loader& loader);
    /// What a reference field, or a list of them, points at. Null for other fields.
    std::vector<Entity*> (*targets)(Reflected& owner);
};

/// A method that content can call, with one argument at most, which is passed as text.
struct ActionInfo {
    std::string_view name;
    void (*call)(Reflected& owner, std::string_view argument);
    /// Fails the load if the argument would not parse.
    void (*check)(std::string_view argument, Loader& loader);
};

/// What is known about a reflected class. There is one for each, for the life of the process.
struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;
    /// Null for an abstract class.
    Reflected* (*create)() = nullptr;
    /// The base's come first, so a field has the same index in every derived class.
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;

    // Components only.
    /// One bit for each per-frame hook that the class overrides.
    unsigned frameHooks = 0;
    bool makesObject = false;
    const TypeInfo& (*required)() = nullptr;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* type = this; type; type = type->base) {
            if (type == &other) return true;
        }
        return false;
    }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const ActionInfo* FindAction(std::string_view actionName) const;

    static const TypeInfo* Find(std::string_view name);
    /// Every registered class, by name.
    static std::vector<const TypeInfo*> All();
    static bool Register(const TypeInfo& type);
};

/// A class that content can name, create and fill: components, asset records, graph nodes. The class says `REFLECT`
/// (or `COMPONENT`) first thing, and its source file lists its fields and actions with `REGISTER`.
class Reflected {
public:
    using Self = Reflected;

    virtual ~Reflected() = default;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& Type() const { return StaticType(); }

protected:
    /// Is given each child element that names no field. Unless overridden, that is an error.
    virtual void OnLoadChild(const Element& child, Loader& loader);
    /// Runs when the values are set but no reference is bound yet: the place to check them, and to make child objects
    /// that references may name.
    virtual void OnLoaded(Loader& loader) {}

    friend class Loader;
};

/// Null unless `object` is a T. Faster than `dynamic_cast` for reflected classes, and the same for others.
template <class T>
T* Cast(Reflected* object) {
    if constexpr (requires { requires std::is_same_v<typename T::Self, T>; }) {
        return object && object->Type().IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

} // namespace engine

/// Opens the body of a reflected class. What follows is private.
#define REFLECT(Class, Base)                          \
public:                                               \
    using Self = Class;                               \
    using Super = Base;                               \
    static const ::engine::TypeInfo& StaticType();    \
    const ::engine::TypeInfo& Type() const override { \
        return StaticType();                          \
    }                                                 \
                                                      \
private:                                              \
    static_assert(true)

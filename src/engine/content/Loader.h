#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Element.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

/// Fills reflected objects from elements. It knows where in the content it is, for messages, and which object the
/// fields belong to, for references. Those are bound by `Finish`, when everything they may name exists.
class Loader {
public:
    /// For content that belongs to no object, and so has no references.
    Loader() = default;
    /// For content that belongs to `owner`. Its references may name anything under `scope`; by default, under `owner`.
    explicit Loader(Object& owner, Object* scope = nullptr) : m_owner(&owner), m_scope(scope ? scope : &owner) {}

    /// Makes the class that the element names, which must be a T, and fills it. `ignored` attributes are the caller's.
    template <class T>
    std::unique_ptr<T> Create(const Element& element, std::initializer_list<std::string_view> ignored = {}) {
        return std::unique_ptr<T>(static_cast<T*>(Create(T::StaticType(), element, ignored).release()));
    }
    /// Sets the fields of `target` from the element's attributes and children.
    void Fill(Reflected& target, const Element& element, std::initializer_list<std::string_view> ignored = {});
    /// Binds the references. What was filled must not have moved since.
    void Finish();

    /// Where one field's value is written. With neither set, content says nothing.
    struct Setting {
        const Attribute* attribute = nullptr;
        const Element* element = nullptr;
    };
    /// The form that `Fill` ends in: one setting for each of the class's fields, and the children that name no field.
    void Fill(Reflected& target, const std::vector<Setting>& settings, const std::vector<const Element*>& children,
              SourceLine source);
    void NotifyLoaded(Reflected& target, SourceLine source);

    // For codecs.

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Sets the place that messages name.
    void At(SourceLine source, std::string_view field = {}) {
        m_source = source;
        m_field = field;
    }
    SourceLine Source() const { return m_source; }
    /// Runs `bind` in `Finish`, with the loader's place and owner as they are now.
    void Later(std::function<void(Loader&)> bind);
    /// Fails if the content belongs to no object.
    Object& Owner() const;
    void SetOwner(Object& owner) { m_owner = &owner; }
    Object& Scope() const { return *m_scope; }

    /// The object that `name` names, or the component of `type` on it: "." is the owner; another name is looked for
    /// below the owner, then ever further out. Fails if there is none.
    Entity& Resolve(std::string_view name, const TypeInfo& type) const;
    /// The objects, or components of `type`, below the owner that have that name, in tree order.
    std::vector<Entity*> Below(std::string_view name, const TypeInfo& type) const;
    /// The nearest of those, or null.
    Entity* NearestBelow(std::string_view name, const TypeInfo& type) const;

private:
    struct Deferred {
        Object* owner;
        SourceLine source;
        std::string_view field;
        std::function<void(Loader&)> bind;
    };

    std::unique_ptr<Reflected> Create(const TypeInfo& base, const Element& element,
                                      std::initializer_list<std::string_view> ignored);

    Object* m_owner = nullptr;
    Object* m_scope = nullptr;
    SourceLine m_source;
    std::string_view m_field;
    std::vector<Deferred> m_deferred;
};

/// The message for a field that a class lacks, with those it has.
std::string NoSuchField(const TypeInfo& type, std::string_view field);

} // namespace engine

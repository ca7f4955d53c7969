/*
 * Turns parsed elements into reflected objects. Create makes an object from its element's name and
 * passes it to Fill, which matches attributes and children to fields, reads them in class order,
 * hands over the remaining children and ends with OnLoaded. The loader keeps a current source
 * line, field and owner, and Later stores all three with each postponed binding. Finish has to run
 * last, since a binding may name objects that are made after it was stored.
 */
#include "engine/content/Loader.h"

#include <fmt/ranges.h>

#include "engine/core/Component.h"

namespace engine {
namespace {

// Asking for Object or one of its bases gives the object itself; another type is looked for among
// its components, with null if there is none.
Entity* AsType(Object& object, const TypeInfo& type) {
    if (Object::StaticType().IsA(type)) return &object;
    return object.GetComponent(type).Get();
}

void CollectBelow(const Object& parent, std::string_view name, const TypeInfo& type, std::vector<Entity*>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (Entity* match = child.Name() == name ? AsType(child, type) : nullptr) found.push_back(match);
        CollectBelow(child, name, type, found);
    }
}

} // namespace

std::string NoSuchField(const TypeInfo& type, std::string_view field) {
    return fmt::format("{} has no field {}; it has: {}", type.name, field,
                       fmt::join(type.fields | std::views::transform(&FieldInfo::name), ", "));
}

std::unique_ptr<Reflected> Loader::Create(const TypeInfo& base, const Element& element,
                                          std::initializer_list<std::string_view> ignored) {
    const TypeInfo* type = TypeInfo::Find(element.name);
    // The base check makes the static_cast in the public Create valid. Classes without a create
    // function, such as abstract ones, are refused here too.
    if (!type || !type->create || !type->IsA(base))
        element.Fail(fmt::format("<{}> is no registered kind of {}", element.name, base.name));
    std::unique_ptr<Reflected> created(type->create());
    Fill(*created, element, ignored);
    return created;
}

void Loader::Fill(Reflected& target, const Element& element, std::initializer_list<std::string_view> ignored) {
    const TypeInfo& type = target.Type();
    std::vector<Setting> settings(type.fields.size());
    std::vector<const Element*> children;
    for (const Attribute& attribute : element.attributes) {
        if (std::ranges::find(ignored, attribute.name) != ignored.end()) continue;
        const FieldInfo* field = type.FindField(attribute.name);
        if (!field) attribute.source.Fail(NoSuchField(type, attribute.name));
        settings[field - type.fields.data()].attribute = &attribute;
    }
    for (const Element& child : element.children) {
        if (const FieldInfo* field = type.FindField(child.name)) {
            // Assigning the whole Setting also clears an attribute of the same name, so the child
            // element wins. Of two children with one name, the last wins.
            settings[field - type.fields.data()] = {.element = &child};
        } else {
            children.push_back(&child);
        }
    }
    Fill(target, settings, children, element.source);
    NotifyLoaded(target, element.source);
}

void Loader::Fill(Reflected& target, const std::vector<Setting>& settings, const std::vector<const Element*>& children,
                  SourceLine source) {
    const std::vector<FieldInfo>& fields = target.Type().fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& field = fields[i];
        const auto [attribute, element] = settings[i];
        // Set before each value is read, so that Fail and Later see this field's own line.
        At(attribute ? attribute->source : element ? element->source : source, field.name);
        if (attribute) {
            field.parse(target, attribute->value, *this);
        } else if (element) {
            field.read(target, *element, *this);
        } else if (field.leaveUnset) {
            field.leaveUnset(target, field.name, *this);
        }
    }
    for (const Element* child : children) {
        At(child->source);
        target.OnLoadChild(*child, *this);
    }
}

void Loader::NotifyLoaded(Reflected& target, SourceLine source) {
    At(source, target.Type().name);
    target.OnLoaded(*this);
}

void Loader::Later(std::function<void(Loader&)> bind) {
    m_deferred.push_back({m_owner, m_source, m_field, std::move(bind)});
}

void Loader::Finish() {
    // A binding may call Later again. The exchange empties the list first, so additions never
    // change the one being walked, and the outer loop runs until none are left.
    while (!m_deferred.empty()) {
        for (const Deferred& deferred : std::exchange(m_deferred, {})) {
            m_owner = deferred.owner;
            At(deferred.source, deferred.field);
            deferred.bind(*this);
        }
    }
}

void Loader::Fail(std::string_view problem) const {
    m_source.Fail(m_field.empty() ? std::string(problem) : fmt::format("{}: {}", m_field, problem));
}

Object& Loader::Owner() const {
    if (!m_owner) Fail("only content that belongs to an object can name one");
    return *m_owner;
}

Entity& Loader::Resolve(std::string_view name, const TypeInfo& type) const {
    Ref<Object> named = name == "." ? &Owner() : nullptr;
    // Each step looks below `from`, then at `from` itself. With scope A holding B holding owner C,
    // the order is C, B, A, then stop. An owner outside the scope climbs to its topmost parent,
    // and the search then jumps to the scope for a last round.
    for (Object* from = &Owner(); from && !named; from = from == m_scope  ? nullptr
                                                         : from->Parent() ? from->Parent().Get()
                                                                          : m_scope) {
        named = from->Find(name);
        if (!named && from->Name() == name) named = from;
    }
    if (!named) Fail(fmt::format("there is no object named \"{}\"", name));
    Entity* target = AsType(*named, type);
    if (!target) Fail(fmt::format("\"{}\" has no {}", name, type.name));
    return *target;
}

std::vector<Entity*> Loader::Below(std::string_view name, const TypeInfo& type) const {
    std::vector<Entity*> found;
    if (m_owner) CollectBelow(*m_owner, name, type, found);
    return found;
}

Entity* Loader::NearestBelow(std::string_view name, const TypeInfo& type) const {
    const Ref<Object> nearest = m_owner ? m_owner->Find(name) : nullptr;
    if (!nearest) return nullptr;
    if (Entity* match = AsType(*nearest, type)) return match;
    // The nearest object of that name may lack the type while another has it, so the first such in
    // tree order is taken.
    const std::vector<Entity*> others = Below(name, type);
    if (others.empty()) Fail(fmt::format("the object of that name has no {}", type.name));
    return others.front();
}

} // namespace engine

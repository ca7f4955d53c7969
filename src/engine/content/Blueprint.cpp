/*
 * Turns an XML element into an `ObjectPlan`, a tree of objects with their components and settings.
 * `PlanObject` starts from a copy of the template that the element extends, if any, and `Apply`
 * lays the element's attributes and children over it, calling `PlanObject` again for nested
 * objects. Settings are pointers to the attributes and elements of the parsed files, so those must
 * outlive the plan. Components are referred to by index, because their vector may grow.
 */
#include "engine/content/Blueprint.h"

#include "engine/content/Codec.h"
#include "engine/content/Resources.h"
#include "engine/core/Component.h"

// Reading a file into a plan. BlueprintBuild.cpp makes objects from one.

namespace engine {
namespace {

void Apply(ObjectPlan& plan, const Element& element);

const TypeInfo* ComponentType(std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(name);
    return type && type->IsA(Component::StaticType()) ? type : nullptr;
}

template <class T>
T ValueOf(const Attribute& attribute, T value = {}) {
    Loader loader;
    loader.At(attribute.source, attribute.name);
    ParseValue(value, attribute.value, loader);
    return value;
}

/// The index of the plan for an element of class `type`: one that it amends, or a new one.
size_t PlanComponent(ObjectPlan& object, const TypeInfo& type, SourceLine source) {
    if (!type.create) source.Fail(fmt::format("{} is abstract", type.name));
    const auto has = [&](const TypeInfo& wanted) {
        return std::ranges::any_of(object.components,
                                   [&](const ComponentPlan& plan) { return plan.type->IsA(wanted); });
    };
    // What a class requires is planned first and left amendable. `<CameraRig>` alone thus plans a
    // `Camera` and then the rig, and a later `<Camera>` sets up that same camera and does not add
    // a second one.
    if (type.required && !has(type.required())) {
        const size_t required = PlanComponent(object, type.required(), source);
        object.components[required].amendable = true;
    }

    // A match in either direction counts: an element may name a base or a derived class of what is
    // planned. If it names the base, the derived class stays.
    auto plan = std::ranges::find_if(object.components, [&](const ComponentPlan& other) {
        return other.amendable && (type.IsA(*other.type) || other.type->IsA(type));
    });
    // New plans go to the end, so indices handed out earlier, such as `widget`, keep their
    // meaning.
    if (plan == object.components.end()) plan = object.components.insert(plan, {.type = &type});
    // A derived class takes the place of its base, and keeps what was set on that.
    if (type.IsA(*plan->type)) plan->type = &type;
    // Settings are kept by field index. Those made for a base stay right only if the derived class
    // lists the base's fields first.
    plan->settings.resize(plan->type->fields.size());
    plan->source = source;
    // Amended once, it is closed, so a second element of the same class in this file adds another
    // component.
    plan->amendable = false;
    return plan - object.components.begin();
}

bool TrySet(ComponentPlan& plan, std::string_view name, Loader::Setting setting) {
    const FieldInfo* field = plan.type->FindField(name);
    // The field's place in its class is the index of its setting. A later setting replaces an
    // earlier one, which is how a file overrides its template.
    if (field) plan.settings[field - plan.type->fields.data()] = setting;
    return field != nullptr;
}

/// Offers a setting to a component, then to those it requires.
bool TrySetWithRequired(ObjectPlan& object, size_t index, std::string_view name, Loader::Setting setting) {
    ComponentPlan& plan = object.components[index];
    if (TrySet(plan, name, setting)) return true;
    if (!plan.type->required) return false;
    const auto required = std::ranges::find_if(
        object.components, [&](const ComponentPlan& other) { return other.type->IsA(plan.type->required()); });
    // `PlanComponent` has made sure that the required component is there, so the search finds one.
    // The recursion then follows that component's own requirement.
    return TrySetWithRequired(object, required - object.components.begin(), name, setting);
}

void ApplyComponent(ObjectPlan& object, const TypeInfo& type, const Element& element) {
    const size_t index = PlanComponent(object, type, element.source);
    for (const Attribute& attribute : element.attributes) {
        // This only says where the component goes, which `Apply` has already acted on; it is no
        // field.
        if (attribute.name == "on" && attribute.value == "self") continue;
        if (!TrySetWithRequired(object, index, attribute.name, {.attribute = &attribute}))
            attribute.source.Fail(NoSuchField(type, attribute.name));
    }
    for (const Element& child : element.children) {
        // A child that names no field of this component is no error at this point; it is kept in
        // the plan in the order written.
        if (!TrySet(object.components[index], child.name, {.element = &child}))
            object.components[index].children.push_back(&child);
    }
}

bool TrySetOnObject(ObjectPlan& plan, const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "tag") {
        plan.tag = attribute.value;
    } else if (name == "layer") {
        plan.layer = Layers::Find(attribute.value);
        if (!plan.layer)
            attribute.source.Fail(
                fmt::format("there is no layer \"{}\"; name it in settings/Layers.xml", attribute.value));
    } else if (name == "active") {
        plan.active = ValueOf<bool>(attribute);
    } else if (name == "at") {
        plan.position = ValueOf<Vec3>(attribute);
    } else if (name == "turn") {
        plan.rotation = ValueOf<Quat>(attribute);
    } else if (name == "scale") {
        plan.scale = ValueOf(attribute, Vec3::One);
    } else if (name == "under") {
        plan.under = &attribute;
    } else if (name == "slot") {
        plan.slot = ValueOf<bool>(attribute);
    } else {
        // These count as handled, so that they are not taken for fields. `PlanObject` reads the
        // first two itself, and an `<Edit>` does not rename its object by the name it searches
        // for.
        return name == "name" || name == "extends" || name == "abstract";
    }
    return true;
}

void ApplyAttribute(ObjectPlan& plan, const Attribute& attribute) {
    if (TrySetOnObject(plan, attribute)) return;
    const Loader::Setting setting{.attribute = &attribute};
    // The object's own attributes came first, then the widget with what it requires, and last the
    // other components in their order. The first that has the field gets it.
    if (plan.widget && TrySetWithRequired(plan, *plan.widget, attribute.name, setting)) return;
    for (ComponentPlan& component : plan.components) {
        if (TrySet(component, attribute.name, setting)) return;
    }
    attribute.source.Fail(
        plan.widget ? NoSuchField(*plan.components[*plan.widget].type, attribute.name)
                    : fmt::format("neither an object nor a component it has inherited has a field {}", attribute.name));
}

/// The nearest descendant that passes the test, and its parent.
template <class Test>
std::pair<ObjectPlan*, ObjectPlan*> FindBelow(ObjectPlan& root, const Test& test) {
    std::vector<ObjectPlan*> queue{&root};
    // Goes by index, since the queue grows in the loop. Level by level, a child is found before a
    // grandchild. The root itself is not tested.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (ObjectPlan& child : queue[next]->children) {
            if (test(child)) return {&child, queue[next]};
            queue.push_back(&child);
        }
    }
    return {};
}

std::pair<ObjectPlan*, ObjectPlan*> FindNamed(ObjectPlan& root, const Element& element) {
    std::pair<ObjectPlan*, ObjectPlan*> found{&root, nullptr};
    const std::string path = element.Require<std::string>("name");
    for (const std::string_view name : SplitWords(path, "/")) {
        // Each part of the path is searched at any depth below the one before. "Panel/Title" takes
        // the nearest Panel and then the nearest Title under it, without trying another Panel if
        // that fails.
        found = FindBelow(*found.first, [name](const ObjectPlan& plan) { return plan.name == name; });
        if (!found.first) break;
    }
    // The parent is null both when a part was not found and when the path is empty.
    if (!found.second) element.Fail(fmt::format("nothing inherited is named \"{}\"", path));
    return found;
}

void ClearSlots(ObjectPlan& plan) {
    plan.slot = false;
    std::ranges::for_each(plan.children, ClearSlots);
}

// Opens only this object's components. Those of its children are opened when an `<Edit>` reaches
// them.
void MakeAmendable(ObjectPlan& plan) {
    for (ComponentPlan& component : plan.components) component.amendable = true;
}

ObjectPlan PlanObject(const Element& element) {
    ObjectPlan plan{.name = element.name};
    if (const Attribute* extends = element.Find("extends")) {
        // The quiet lookup lets the error point at the attribute. A template that extends itself
        // is caught by the asset cache while it loads.
        const Blueprint* base = TryLoadAsset<Blueprint>(extends->value);
        if (!base) extends->source.Fail(fmt::format("there is no template \"{}\"", extends->value));
        // A copy, so that changes made here do not reach others who extend the same template. It
        // brings the template's name, which stays unless the element has its own.
        plan = base->Plan();
        MakeAmendable(plan);
    }
    if (element.Has("name")) plan.name = element.Text("name");
    // Must come after the template, so that the widget amends the inherited one, and before
    // `Apply`, which offers attributes to it.
    if (const TypeInfo* widget = ComponentType(element.name))
        plan.widget = PlanComponent(plan, *widget, element.source);
    Apply(plan, element);
    return plan;
}

void Apply(ObjectPlan& plan, const Element& element) {
    for (const Attribute& attribute : element.attributes) ApplyAttribute(plan, attribute);

    // New children wait here until the end, so `<Edit>` and `<Remove>` find only inherited
    // objects, wherever they stand in the file.
    std::vector<ObjectPlan> added;
    for (const Element& child : element.children) {
        const TypeInfo* type = ComponentType(child.name);
        if (child.name == "Edit") {
            ObjectPlan& edited = *FindNamed(plan, child).first;
            MakeAmendable(edited);
            Apply(edited, child);
        } else if (child.name == "Remove") {
            const auto [removed, parent] = FindNamed(plan, child);
            // Both pointers lead into the live tree, and their difference gives the index to
            // erase.
            parent->children.erase(parent->children.begin() + (removed - parent->children.data()));
        } else if (child.name == "Object" || (type && type->makesObject && child.Text("on") != "self")) {
            added.push_back(PlanObject(child));
            // The slots of a nested template were for that element's children, not for those who extend this file.
            if (child.Has("extends")) std::ranges::for_each(added.back().children, ClearSlots);
        } else if (type) {
            ApplyComponent(plan, *type, child);
        } else if (!plan.widget || !TrySetWithRequired(plan, *plan.widget, child.name, {.element = &child})) {
            child.Fail(fmt::format("<{}> is neither a registered component nor Object, Edit or Remove", child.name));
        }
    }

    // Searched after all edits and removals, as these may move memory or take the slot away.
    ObjectPlan* slot = FindBelow(plan, [](const ObjectPlan& other) { return other.slot; }).first;
    // A slot that the new children bring takes over from the inherited one.
    ObjectPlan fresh{.children = std::move(added)};
    // Only the mark moves on. The new children still go into the old slot below, and the next file
    // to extend this one fills the new slot.
    if (slot && FindBelow(fresh, [](const ObjectPlan& other) { return other.slot; }).first) slot->slot = false;
    std::ranges::move(fresh.children, std::back_inserter((slot ? *slot : plan).children));
}

} // namespace

// No formats are named, because the root may be any widget class; `Load` judges it.
REGISTER_ASSET(Blueprint);

bool Blueprint::IsRootElement(std::string_view name) {
    const TypeInfo* type = ComponentType(name);
    return name == "Template" || name == "Scene" || (type && type->makesObject);
}

std::unique_ptr<Blueprint> Blueprint::Load(const ResourceFile& file) {
    const Element& root = file.Xml();
    if (!IsRootElement(root.name))
        root.Fail(fmt::format("<{}> begins no template; write <Template>, <Scene> or a widget", root.name));
    auto blueprint = std::make_unique<Blueprint>();
    blueprint->m_plan = PlanObject(root);
    // Replaces the name taken from the element or from the template it extends.
    if (!root.Has("name")) blueprint->m_plan.name = file.file.stem();
    return blueprint;
}

bool Blueprint::RootHas(const TypeInfo& component) const {
    // Looks at the root object alone, and a derived class counts as well.
    return std::ranges::any_of(m_plan.components, [&](const ComponentPlan& plan) { return plan.type->IsA(component); });
}

} // namespace engine

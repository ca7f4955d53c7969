#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Loader.h"
#include "engine/math/Quat.h"

namespace engine {

/// One component of a planned object: its class, and where each of its fields is written.
struct ComponentPlan {
    const TypeInfo* type = nullptr;
    /// By field index.
    std::vector<Loader::Setting> settings;
    /// The child elements that name no field.
    std::vector<const Element*> children;
    SourceLine source;
    /// Came from a base template, or because another requires it: an element of its class amends it.
    bool amendable = false;
};

/// One object of a template or scene, with everything it inherits worked in.
struct ObjectPlan {
    std::string name;
    std::string tag;
    /// Where not given, the parent's.
    std::optional<int> layer;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One;
    /// The object to move under once loading has made it, such as a model's bone.
    const Attribute* under = nullptr;
    /// Takes the children that an extending file adds.
    bool slot = false;
    std::vector<ComponentPlan> components;
    /// The index of the widget that the object's own element stands for, if any.
    std::optional<size_t> widget;
    std::vector<ObjectPlan> children;
};

/// A template or scene file, read and checked, from which objects are built. docs/content.md gives the format.
class Blueprint {
    ASSET(Blueprint);

    /// Whether a file with this root element is a template or a scene.
    static bool IsRootElement(std::string_view name);

    const ObjectPlan& Plan() const { return m_plan; }
    bool RootHas(const TypeInfo& component) const;

    /// Builds an instance backstage, bound but not woken.
    Object& Build() const;
    /// Builds the root's children into `scene`, which is inactive.
    void BuildScene(Object& scene) const;

private:
    ObjectPlan m_plan;
};

} // namespace engine

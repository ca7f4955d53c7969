#include "engine/content/Blueprint.h"

#include "engine/core/State.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Builds one tree in passes, so that each may rely on the whole of the one before.
class Builder {
public:
    explicit Builder(Object& root) : m_loader(root) {}

    void Create(Object& object, const ObjectPlan& plan) {
        object.SetTag(plan.tag);
        if (plan.layer) object.SetLayer(*plan.layer);
        object.SetActive(plan.active);
        object.SetLocalPosition(plan.position);
        object.SetLocalRotation(plan.rotation);
        object.SetLocalScale(plan.scale);
        if (plan.under) m_moves.emplace_back(&object, plan.under);

        m_loader.SetOwner(object);
        for (const ComponentPlan& planned : plan.components) {
            Component& component = *object.AddComponent(*planned.type);
            m_loader.Fill(component, planned.settings, planned.children, planned.source);
            m_components.emplace_back(&component, planned.source);
        }
        CreateChildren(object, plan);
    }

    void CreateChildren(Object& parent, const ObjectPlan& plan) {
        for (const ObjectPlan& planned : plan.children) {
            Object& child = *Object::Create(planned.name, &parent);
            child.SetLayer(parent.Layer());
            Create(child, planned);
        }
    }

    void Finish() {
        for (const auto& [component, source] : m_components) {
            m_loader.SetOwner(component->Owner());
            m_loader.NotifyLoaded(*component, source);
        }
        for (const auto& [object, under] : m_moves) {
            m_loader.SetOwner(object->Parent() ? *object->Parent() : m_loader.Scope());
            m_loader.At(under->source, under->name);
            object->SetParent(static_cast<Object*>(&m_loader.Resolve(under->value, Object::StaticType())), false);
        }
        m_loader.Finish();
    }

private:
    Loader m_loader;
    std::vector<std::pair<Component*, SourceLine>> m_components;
    std::vector<std::pair<Object*, const Attribute*>> m_moves;
};

} // namespace

Object& Blueprint::Build() const {
    Object& root = *Object::Create(m_plan.name, &State<World>().Backstage());
    try {
        Builder builder(root);
        builder.Create(root, m_plan);
        builder.Finish();
    } catch (...) {
        root.DestroyImmediate();
        throw;
    }
    return root;
}

void Blueprint::BuildScene(Object& scene) const {
    Builder builder(scene);
    builder.CreateChildren(scene, m_plan);
    builder.Finish();
}

} // namespace engine

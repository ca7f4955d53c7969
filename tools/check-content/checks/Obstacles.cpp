// What stops feet and shots on a floor is what the player sees there.

#include <limits>

#include "battle/scene/Scenery.h"
#include "check-content/Check.h"
#include "data/TableManager.h"
#include "engine/content/Blueprint.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavTile.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/MeshData.h"
#include "engine/render/model/Model.h"

namespace check {
namespace {

using namespace engine;
using namespace game;

/// About as finely as a floor is drawn.
constexpr float kPixelsPerUnit = 8;
/// How far a blocking edge may stand from the drawn one: half a cell of the walkable mesh.
constexpr float kSlack = 0.5f;

/// What something covers of the ground, along the world's x and z.
struct Span {
    float left = std::numeric_limits<float>::infinity(), right = -left;
    float near = left, far = -left;

    static Span Around(Vec3 center, Vec3 extent) {
        return {center.x - extent.x, center.x + extent.x, center.z - extent.z, center.z + extent.z};
    }
    void Add(Vec3 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        near = std::min(near, point.z);
        far = std::max(far, point.z);
    }
    bool IsEmpty() const { return left > right; }
    /// The most that one of its edges stands off the other's.
    float Gap(const Span& other) const {
        return std::max({std::abs(left - other.left), std::abs(right - other.right), std::abs(near - other.near),
                         std::abs(far - other.far)});
    }
    /// About a point of the ground.
    std::string Text(Vec3 origin) const {
        return fmt::format("x {:.2f} to {:.2f}, z {:.2f} to {:.2f}", left - origin.x, right - origin.x, near - origin.z,
                           far - origin.z);
    }
};

/// The solids of the model as the object shows it; its flat shadows and glows cover nothing.
Span DrawnSpan(const Model& model, const Object& object) {
    std::vector<std::optional<Affine>> bones(model.bones.size());
    bones[0] = Affine::From(object.Position(), object.Rotation(), object.Scale());
    for (size_t i = 1; i < bones.size(); ++i) {
        const Model::Bone& bone = model.bones[i];
        if (bone.active && bones[bone.parent])
            bones[i] = *bones[bone.parent] * Affine::From(bone.position, bone.rotation);
    }
    Span span;
    for (const MeshData& mesh : BakeMeshes(model, kPixelsPerUnit)) {
        if (!bones[mesh.bone]) continue;
        for (const uint32_t corner : mesh.surface) span.Add(bones[mesh.bone]->Point(mesh.vertices[corner].position));
    }
    return span;
}

/// A chapter's piece is chosen as the object wakes, so it is looked up here for one that was only built.
const Model* ShownModel(const Object& object) {
    if (const Ref<Scenery> scenery = object.GetComponent<Scenery>()) {
        if (const Model* piece = scenery->Piece()) return piece;
    }
    const Ref<ModelRenderer> renderer = object.GetComponent<ModelRenderer>();
    return renderer ? renderer->Shown() : nullptr;
}

/// `scene` names the object's scene, and `place` the object within it.
void CheckObject(const Object& object, std::string_view scene, std::string_view place, Problems& problems) {
    const Model* model = ShownModel(object);
    if (!model) return;

    std::vector<std::pair<std::string_view, Span>> blocking;
    if (const Ref<NavObstacle> obstacle = object.GetComponent<NavObstacle>(); obstacle && obstacle->Enabled()) {
        const NavFootprint footprint = obstacle->Footprint();
        blocking.emplace_back("its NavObstacle keeps feet off", Span::Around(footprint.center, footprint.Extent()));
    }
    if (object.Layer() == Layers::Index("Map")) {
        for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
            if (collider->IsTrigger() || !collider->Enabled()) continue;
            blocking.emplace_back("its collider stops units and shots on",
                                  Span::Around(collider->WorldShape().center, collider->WorldExtent()));
        }
    }
    if (blocking.empty()) return;

    const Span drawn = DrawnSpan(*model, object);
    for (const auto& [what, span] : blocking) {
        if (!drawn.IsEmpty() && span.Gap(drawn) <= kSlack) continue;
        const Vec3 origin = object.Position();
        problems.push_back(
            fmt::format("Scenes/{}: {}: {} {} about its place, but it is drawn on {}; make the two the same", scene,
                        place, what, span.Text(origin), drawn.IsEmpty() ? "nothing" : drawn.Text(origin)));
    }
}

} // namespace

// In every chapter, each drawn thing that blocks does so just where it is drawn.
CONTENT_CHECK(Obstacles) {
    std::set<std::string> scenes;
    for (const Data_StageRow& row : TableManager::_DATA_STAGE()) scenes.insert(row.m_SceneName);
    for (const std::string& scene : scenes) {
        const Blueprint* blueprint = TryLoadAsset<Blueprint>("Scenes/" + scene);
        if (!blueprint) continue;
        Object& root = blueprint->Build();
        const size_t rootLength = root.Path().size() + 1;
        for (const Ref<ModelRenderer>& renderer : root.GetComponentsInChildren<ModelRenderer>(Search::All)) {
            const Object& object = renderer->Owner();
            CheckObject(object, scene, object.Path().substr(rootLength), problems);
        }
        root.DestroyImmediate();
    }
}

} // namespace check

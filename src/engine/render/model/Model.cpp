/*
 * Loads models, builds composed ones on request and bakes their meshes by level of detail. Both
 * the composed models and the meshes are made at first use and kept for later calls.
 */
#include "engine/render/model/Model.h"

#include "engine/content/Resources.h"
#include "engine/core/State.h"
#include "engine/render/gl/Mesh.h"
#include "engine/render/model/MeshData.h"
#include "engine/render/model/ModelReader.h"

namespace engine {
namespace {

struct ComposedModels {
    // The additions are compared by address, so the elements must stay in place and unchanged.
    std::map<std::pair<std::string, std::vector<const Element*>>, std::unique_ptr<Model>> bySource;
};

} // namespace

REGISTER_ASSET(Model, "Model");

Model::Model() = default;
// Defined here, where `Mesh` is complete, because the header only declares it and `unique_ptr`
// must delete it.
Model::~Model() = default;

std::unique_ptr<Model> Model::Load(const ResourceFile& file) {
    return ReadModel(file.Xml());
}

const Model& Model::Compose(const std::string& basePath, const std::vector<const Element*>& additions) {
    auto& model = State<ComposedModels>().bySource[{basePath, additions}];
    if (!model) {
        // Needs at least one addition, whose source stands for the whole.
        Element root{.name = "Model", .source = additions.front()->source};
        if (!basePath.empty()) root.attributes.push_back({"extends", basePath, root.source});
        for (const Element* addition : additions) root.children.push_back(*addition);
        model = ReadModel(root);
    }
    return *model;
}

int Model::FindColor(std::string_view name) const {
    const auto found = std::ranges::find(colorNames, name);
    // Slot 0 is the unnamed white, so an unknown name gives white.
    return found == colorNames.end() ? 0 : static_cast<int>(found - colorNames.begin());
}

std::span<const std::unique_ptr<Mesh>> Model::Meshes(float pixelsPerUnit) const {
    // Each level has twice the pixels of the one before.
    constexpr float kCoarsest = 3;
    constexpr int kFinestLevel = 5;
    // Levels 0 to 5 stand for 3, 6, 12, 24, 48 and 96 pixels per unit. A request for 10 gives
    // log2(3.33) = 1.74, so level 2, baked for 12.
    const int level = Math::Clamp(Math::RoundToInt(std::log2(pixelsPerUnit / kCoarsest)), 0, kFinestLevel);
    const auto [entry, isNew] = m_meshesByDetail.try_emplace(level);
    if (isNew) {
        for (const MeshData& data : BakeMeshes(*this, kCoarsest * static_cast<float>(1 << level)))
            entry->second.push_back(std::make_unique<Mesh>(data));
    }
    return entry->second;
}

} // namespace engine

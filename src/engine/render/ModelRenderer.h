#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Renderer.h"

namespace engine {

class Model;

/// Shows a `Model`: one from a file, the shapes written inside its element, or both. The model's bones are objects
/// below its own, there to be found by name, moved, hidden and hung from.
class ModelRenderer final : public Renderer {
    COMPONENT(ModelRenderer, Renderer);

public:
    /// Shows another model in its own colours. The old bones are destroyed at once, with what hangs from them.
    void SetModel(const Model* shown);
    /// What it shows now, if anything.
    const Model* Shown() const { return m_model; }

    void Draw(DrawList& list) const override;

protected:
    void OnLoadChild(const Element& child, Loader& loader) override;
    void OnLoaded(Loader& loader) override;
    void SetOwnColor(std::string_view name, Color value) override;
    Color OwnColor(std::string_view name) const override;

private:
    const std::vector<Color>& Palette() const;

    Asset<Model> model;
    /// Changes to the palette: "leaf=#e08030 trunk=#553322".
    std::string colors;
    /// Whether a silhouette shows where something hides it. That draws the model twice.
    bool seeThrough = false;

    const Model* m_model = nullptr;
    std::vector<const Element*> m_additions;
    /// Without the model's first bone, which is the own object.
    std::vector<Ref<Object>> m_bones;
    /// Empty until it differs from the model's.
    std::vector<Color> m_palette;
};

} // namespace engine

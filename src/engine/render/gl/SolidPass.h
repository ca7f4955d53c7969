#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/ViewProgram.h"

namespace engine {

/// Draws meshes with the two-tone light and their outlines, those that are alike in one call.
class SolidPass {
public:
    SolidPass();

    /// Sorts the list's solids and sends their places and looks.
    void Prepare(DrawList& list);
    void DrawOpaque(const View& view);
    void DrawTranslucent(const View& view);

private:
    /// In the order of drawing.
    enum class Group { Plain, SeeThrough, Dissolving, Fading, Glass };
    enum class Side { Surface, Hull };

    struct Batch {
        Group group;
        const Mesh* mesh;
        std::span<const Color> palette;
        int first;
        int count;
    };

    struct Instance {
        Affine place;
        Color tint;
        /// Its alpha is how far it has dissolved.
        Color added;
        Color silhouette;
    };

    static Group GroupOf(const DrawList::Solid& solid);
    void Draw(Group group, Side side, const ViewProgram& program, const View& view) const;

    ViewProgram m_surface, m_hull, m_dissolvingSurface, m_dissolvingHull, m_silhouette;
    GLuint m_instanceBuffer = 0;
    std::vector<Instance> m_instances;
    std::vector<Batch> m_batches;
};

} // namespace engine

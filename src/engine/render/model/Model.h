#pragma once

#include <map>
#include <span>

#include "engine/content/Asset.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Figure.h"
#include "engine/render/model/Shape.h"

namespace engine {

class Mesh;
struct Element;

/// Coloured shapes on named bones, with every copy and reused model written out. Its triangles are made only when it is
/// first drawn. docs/drawing.md gives the format.
class Model {
    ASSET(Model);

    /// The most colours that a palette holds, with the unnamed white that comes first.
    static constexpr int kPaletteSize = 24;

    /// A colour that multiplies one of the palette's.
    struct Pigment {
        Color color = Color::White;
        int slot = 0;
    };

    struct Bone {
        std::string name;
        /// Comes earlier in the list.
        int parent = 0;
        Vec3 position;
        Quat rotation;
        /// Degrees a second at which its own parts are shown turning.
        Vec3 spin;
        bool active = true;
    };

    struct Part {
        int bone = 0;
        int shape = 0;
        Affine place;
        Pigment pigment;
        bool lit = true;
        bool outlined = true;
    };

    /// A floor without gaps, as the parts from `first` up to `end`: it hides what lies just below it.
    struct Cover {
        int first = 0, end = 0;
    };

    /// A flat figure that goes with a bone.
    struct Patch {
        enum class Kind { Shadow, Glow, Decal };

        Kind kind = Kind::Shadow;
        int bone = 0;
        /// Takes a unit square in x and z to its place.
        Affine place;
        Figure figure = Figure::Blob;
        Pigment pigment;
        /// Of a glow; as in `FlatStyle`.
        float additive = 0, toFront = 0;
    };

    Model();
    ~Model();

    /// The model at `basePath`, which may be empty, with `additions` made to it. Read once.
    static const Model& Compose(const std::string& basePath, const std::vector<const Element*>& additions);

    /// Its place in the palette, or 0.
    int FindColor(std::string_view name) const;
    /// Made on first use for each level of detail. Only while drawing.
    std::span<const std::unique_ptr<Mesh>> Meshes(float pixelsPerUnit) const;

    /// The first is the model's own object.
    std::vector<Bone> bones{1};
    std::vector<Shape> shapes;
    std::vector<Part> parts;
    std::vector<Patch> patches;
    std::vector<Cover> covers;
    std::vector<std::string> colorNames{""};
    std::vector<Color> palette{Color::White};

private:
    mutable std::map<int, std::vector<std::unique_ptr<Mesh>>> m_meshesByDetail;
};

} // namespace engine

/*
 * Bakes a model's parts into merged triangle meshes. `BakeMeshes` tessellates each shape once,
 * lets `Orient` fix its winding and `Weld` derive the outline hull, then appends each part that
 * `Uncovered` leaves to the mesh of its bone, transparency and map square. `Enclose` finally gives
 * each mesh its bounding ball. A mesh's surface and hull share one vertex list but have separate
 * indices.
 */
#include "engine/render/model/MeshData.h"

#include "engine/render/model/Model.h"

namespace engine {
namespace {

/// The side of the squares by which scenery is divided.
constexpr float kCellSize = 24;
/// Points nearer than this are one.
constexpr float kWeld = 1e-3f;

/// A shape's triangles, and the same with the corners that share a place made one.
struct Tessellation {
    Geometry surface, hull;
};

/// Drops the triangles without area, and makes the others clockwise from outside.
void Orient(Geometry& geometry) {
    std::vector<uint32_t> kept;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        std::array triangle{geometry.indices[i], geometry.indices[i + 1], geometry.indices[i + 2]};
        const auto &a = geometry.corners[triangle[0]], &b = geometry.corners[triangle[1]],
                   &c = geometry.corners[triangle[2]];
        const Vec3 facing = Vec3::Cross(b.position - a.position, c.position - a.position);
        // The cross product's length is twice the area, so triangles below 2.5e-5 square units go.
        // Their winding could not be told reliably.
        if (facing.Length() < kWeld * kWeld * 50) continue;
        // Swapping two corners reverses the winding.
        if (Vec3::Dot(facing, a.normal + b.normal + c.normal) < 0) std::swap(triangle[1], triangle[2]);
        kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    geometry.indices = std::move(kept);
}

/// The push that moves each of the surfaces meeting at a corner out by one unit, within reason.
Vec3 Mitre(const std::vector<Vec3>& normals) {
    // Two faces at a right angle have a mean that reaches 0.707 along each normal, so the push is
    // 1.414 long and moves both out by 1. Three faces of a box corner need 1.732, still under this
    // limit; sharper corners are cut short so that they do not grow spikes.
    constexpr float kLongest = 1.8f;
    const Vec3 mean = std::accumulate(normals.begin(), normals.end(), Vec3::Zero).Normalized();
    float reach = 0;
    for (const Vec3 normal : normals) reach += Vec3::Dot(mean, normal) / normals.size();
    return mean / std::max(reach, 1 / kLongest);
}

Geometry Weld(const Geometry& surface) {
    Geometry hull;
    std::map<std::array<int, 3>, uint32_t> byPlace;
    std::vector<std::vector<Vec3>> normals;
    for (const uint32_t index : surface.indices) {
        const auto& [position, normal] = surface.corners[index];
        const Vec3 grid = position / kWeld;
        // A new place gets the index that the corner pushed below will have; a known place keeps
        // its first corner.
        const auto [entry, isNew] = byPlace.try_emplace(
            {Math::RoundToInt(grid.x), Math::RoundToInt(grid.y), Math::RoundToInt(grid.z)}, hull.corners.size());
        if (isNew) {
            hull.corners.push_back({position});
            normals.emplace_back();
        }
        auto& meeting = normals[entry->second];
        // Normals within about 8 degrees count once. Otherwise a flat face split into many
        // triangles would pull the push towards itself.
        if (std::ranges::none_of(meeting, [&](Vec3 other) { return Vec3::Dot(other, normal) > 0.99f; }))
            meeting.push_back(normal);
        hull.indices.push_back(entry->second);
    }
    for (size_t i = 0; i < normals.size(); ++i) hull.corners[i].normal = Mitre(normals[i]);
    return hull;
}

void Append(MeshData& mesh, std::vector<uint32_t>& indices, const Geometry& geometry, const Model::Part& part) {
    const auto toByte = [](float value) { return static_cast<uint8_t>(Math::RoundToInt(Math::Clamp01(value) * 255)); };
    const Color color = part.pigment.color;
    // A component can go up to 2 before it is clamped: 1.5 is stored as 191, and the vertex shader
    // doubles it back to about 1.5.
    const std::array bytes{toByte(color.r / 2), toByte(color.g / 2), toByte(color.b / 2), toByte(color.a)};
    const uint32_t first = mesh.vertices.size();
    for (const auto& [position, normal] : geometry.corners) {
        // Multiplying by the old length keeps the reach that `Mitre` gave a hull normal, which the
        // hull shader uses as the outline's width.
        mesh.vertices.push_back({part.place.Point(position), part.place.Normal(normal) * normal.Length(), bytes,
                                 static_cast<uint8_t>(part.pigment.slot), part.lit});
    }
    for (const uint32_t index : geometry.indices) indices.push_back(first + index);
    // A mirroring place turns triangles inside out. Reversing the whole new run, 0 1 2 3 4 5 to 5
    // 4 3 2 1 0, reverses each triangle and keeps its corners together.
    if (part.place.Mirrors()) std::reverse(indices.end() - geometry.indices.size(), indices.end());
}

void Enclose(MeshData& mesh) {
    Vec3 low = Vec3::One * Math::kInfinity, high = -low;
    for (const auto& vertex : mesh.vertices) {
        const Vec3 at = vertex.position;
        low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
    }
    // The centre of the bounding box, with the farthest vertex as the radius: simple, though not
    // always the smallest ball.
    mesh.center = (low + high) / 2;
    for (const auto& vertex : mesh.vertices)
        mesh.radius = std::max(mesh.radius, Vec3::Distance(vertex.position, mesh.center));
}

/// A level rectangle in the model, if the part is one: a floor tile that is neither turned nor tipped.
std::optional<std::pair<Area, float>> LevelRectangle(const Model& model, const Model::Part& part) {
    const Affine& place = part.place;
    // Exact zeros are meant: a slightly tipped tile is no rectangle and stays whole.
    const bool level = place.x.y == 0 && place.x.z == 0 && place.z.x == 0 && place.z.y == 0 && place.y.x == 0 &&
                       place.y.z == 0 && place.y.y > 0;
    if (model.shapes[part.shape].kind != Shape::Kind::Plane || !level) return {};
    const Vec2 half{std::abs(place.x.x) / 2, std::abs(place.z.z) / 2};
    return std::pair{Area::Around({place.origin.x, place.origin.z}, half * 2), place.origin.y};
}

bool IsOpaque(const Model& model, const Model::Part& part) {
    return part.pigment.color.a * model.palette[part.pigment.slot].a >= 1;
}

/// The parts, with the floor tiles that lie just below a floor without gaps cut away where it hides them. A pixel that
/// fails the depth test costs a software renderer nearly as much as one that is drawn.
std::vector<Model::Part> Uncovered(const Model& model) {
    // Below that, a floor hides a thing lower down only if the camera looks down steeply.
    constexpr float kDeepest = 1;
    // Kept under the cover's edge, seen from as low as 20 degrees.
    constexpr float kMargin = kDeepest * 3;

    struct Hider {
        int bone;
        Area area;
        float height;
        const Model::Cover* cover;
    };
    std::vector<Hider> hiders;
    for (const Model::Cover& cover : model.covers) {
        const std::span tiles = std::span(model.parts).subspan(cover.first, cover.end - cover.first);
        if (tiles.empty()) continue;
        std::optional<Area> whole;
        bool solid = true;
        for (const Model::Part& tile : tiles) {
            const auto rectangle = LevelRectangle(model, tile);
            // One tile that is tipped, translucent, on another bone or at another height
            // disqualifies the whole cover, because the box around the tiles is taken as filled.
            solid = solid && rectangle && tile.bone == tiles[0].bone && IsOpaque(model, tile) &&
                    rectangle->second == tiles[0].place.origin.y;
            if (!solid) break;
            whole =
                whole ? Area::Between({std::min(whole->x, rectangle->first.x), std::min(whole->y, rectangle->first.y)},
                                      {std::max(whole->Max().x, rectangle->first.Max().x),
                                       std::max(whole->Max().y, rectangle->first.Max().y)})
                      : rectangle->first;
        }
        // With 3 units off each side, a cover of 10 by 8 hides 4 by 2, and one only 6 wide hides
        // nothing.
        const Area inner = solid ? whole->Inset(kMargin) : Area{};
        if (!inner.IsEmpty()) hiders.push_back({tiles[0].bone, inner, tiles[0].place.origin.y, &cover});
    }

    std::vector<Model::Part> parts;
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const Model::Part& part = model.parts[i];
        const auto rectangle = LevelRectangle(model, part);
        std::vector<Area> pieces{rectangle ? rectangle->first : Area{}};
        for (const Hider& hider : hiders) {
            const bool own = static_cast<int>(i) >= hider.cover->first && static_cast<int>(i) < hider.cover->end;
            // Bones can move apart, so a cover hides only tiles of its own bone. For a cover at
            // height 0, tiles at -0.5 and -1 are cut; those at 0 or -1.5 are not.
            if (!rectangle || own || hider.bone != part.bone || rectangle->second >= hider.height ||
                rectangle->second < hider.height - kDeepest)
                continue;
            std::vector<Area> left;
            for (const Area& piece : pieces) {
                // What is left is up to four rectangles that do not overlap. Cutting 2 by 2 from
                // the middle of 10 by 10 leaves two strips of 10 by 4 and two of 4 by 2, 96 square
                // units in all.
                const Area hidden = piece.Intersect(hider.area);
                if (hidden.IsEmpty()) {
                    left.push_back(piece);
                    continue;
                }
                // Below, above, and the two sides between.
                for (const Area& cut : {Area::Between(piece.Min(), {piece.Max().x, hidden.y}),
                                        Area::Between({piece.x, hidden.Max().y}, piece.Max()),
                                        Area::Between({piece.x, hidden.y}, {hidden.x, hidden.Max().y}),
                                        Area::Between({hidden.Max().x, hidden.y}, {piece.Max().x, hidden.Max().y})}) {
                    // A hole that touches the piece's edge leaves strips without width or height.
                    if (cut.width > 0 && cut.height > 0) left.push_back(cut);
                }
            }
            // The next hider cuts what this one left. If nothing is left, the part disappears from
            // the result.
            pieces = std::move(left);
        }
        if (!rectangle || (pieces.size() == 1 && pieces[0] == rectangle->first)) {
            parts.push_back(part);
            continue;
        }
        for (const Area& piece : pieces) {
            Model::Part cut = part;
            // The plane is one unit wide, so the piece's size serves as its scale.
            cut.place = Affine::From({piece.Center().x, rectangle->second, piece.Center().y}, {},
                                     {piece.width, part.place.y.y, piece.height});
            parts.push_back(cut);
        }
    }
    return parts;
}

} // namespace

std::vector<MeshData> BakeMeshes(const Model& model, float pixelsPerUnit) {
    std::vector<float> largestScale(model.shapes.size());
    // A shape is shared by all its parts, so the largest sets the detail: used at scales 1 and 3
    // with 12 pixels per unit, it is tessellated for 36.
    for (const auto& part : model.parts)
        largestScale[part.shape] = std::max(largestScale[part.shape], part.place.LargestScale());

    std::vector<Tessellation> shapes;
    for (size_t i = 0; i < model.shapes.size(); ++i) {
        Geometry surface = Tessellate(model.shapes[i], pixelsPerUnit * largestScale[i]);
        // Must come before `Weld`, which copies the order of the corners into the hull.
        Orient(surface);
        shapes.push_back({surface, Weld(surface)});
    }

    std::map<std::array<int, 4>, MeshData> byGroup;
    for (const auto& part : Uncovered(model)) {
        const bool translucent = part.pigment.color.a * model.palette[part.pigment.slot].a < 1;
        // A part goes whole into the square nearest its origin: x = 13 rounds to square 1, x = 11
        // to square 0.
        const Vec3 cell = part.place.origin / kCellSize;
        MeshData& mesh = byGroup[{part.bone, translucent, Math::RoundToInt(cell.z), Math::RoundToInt(cell.x)}];
        mesh.bone = part.bone;
        mesh.translucent = translucent;
        Append(mesh, mesh.surface, shapes[part.shape].surface, part);
        // Translucent parts get no outline.
        if (part.outlined && !translucent) Append(mesh, mesh.hull, shapes[part.shape].hull, part);
    }

    std::vector<MeshData> meshes;
    for (auto& [group, mesh] : byGroup) {
        Enclose(mesh);
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

} // namespace engine

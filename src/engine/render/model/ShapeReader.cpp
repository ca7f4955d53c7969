/*
 * Reads the measurements of a single XML element into a Shape with its place, or into the tiles of
 * a floor. ReadShape lets ReadByName choose a reader by the element's name, and then fills in the
 * seed and sides that the kinds have in common. An unknown name gives an empty result, which
 * leaves the error to the caller, whereas bad values fail at once. ReadFloorTiles stands apart and
 * cuts a rectangle into coloured, shaded pieces.
 */
#include "engine/render/model/ShapeReader.h"

#include "engine/content/Codec.h"
#include "engine/core/Random.h"
#include "engine/math/Area.h"
#include "engine/render/model/Copies.h"

namespace engine {
namespace {

enum class Pattern { Checker, Stripes, Bricks, Random };

// The names stand in the order of the enumerators, so a new pattern must go to the same position
// in both.
std::span<const std::string_view> EnumNames(Pattern) {
    static constexpr std::array<std::string_view, 4> kNames{"checker", "stripes", "bricks", "random"};
    return kNames;
}

/// "4", "4 6" for a width and a height, or all three.
Vec3 ReadSize(const Element& element) {
    const auto numbers = element.Require<std::vector<float>>("size");
    // The test for empty must come first, as the minimum of an empty range is undefined.
    if (numbers.empty() || numbers.size() > 3 || std::ranges::min(numbers) <= 0)
        element.Fail("size is one, two or three numbers above 0");
    // The height falls back to the width, and so does the depth: "4" gives 4, 4, 4 and "4 6" gives
    // 4, 6, 4.
    return {numbers[0], numbers[numbers.size() > 1], numbers[numbers.size() > 2 ? 2 : 0]};
}

std::vector<Vec2> ReadOutline(const Element& element, size_t least) {
    auto points = element.Require<std::vector<Vec2>>("points");
    if (points.size() < least) element.Fail(fmt::format("<{}> needs at least {} points", element.name, least));
    return points;
}

PlacedShape ReadSolid(const Element& element, Shape::Kind kind) {
    CheckModelAttributes(element, {"size", "round", "top", "sweep", "sides", "from", "to"});
    Shape shape{.kind = kind, .size = ReadSize(element)};
    Affine place;
    if (element.Has("to")) {
        const Vec3 from = element.Get("from", Vec3::Zero), to = element.Require<Vec3>("to");
        if (from == to) element.Fail("from and to are the same point");
        // The caps of a capsule reach half its width beyond each end, so that the two points are
        // the centres of its caps: 3 apart and 1 wide makes it 4 high.
        shape.size.y = Vec3::Distance(from, to) + (kind == Shape::Kind::Capsule ? shape.size.x : 0);
        place = Affine::From((from + to) / 2, Quat::FromTo(Vec3::Up, (to - from).Normalized()));
    }
    constexpr float kBoxRounding = 0.2f;
    // Taken after the height may have been replaced above. A box of 4, 6, 2 gets a rounding of 0.4
    // by default.
    const float thinnest = std::min({shape.size.x, shape.size.y, shape.size.z});
    shape.round = element.Get("round", kind == Shape::Kind::Box ? thinnest * kBoxRounding : 0);
    // A Cone is a Cylinder in all but this default.
    shape.top = element.Get("top", element.name == "Cone" ? 0.0f : 1.0f);
    shape.sweep = element.Get("sweep", shape.sweep);
    return {shape, place};
}

Shape ReadLathe(const Element& element) {
    CheckModelAttributes(element, {"points", "sweep", "sides"});
    Shape shape{.kind = Shape::Kind::Lathe, .sweep = element.Get("sweep", 360.0f), .outline = ReadOutline(element, 2)};
    // Turn and the normals of LatheProfile need the outline from the bottom up. Ends away from the
    // axis are then closed with a flat lid: (1, 0), (1, 2) becomes (0, 0), (1, 0), (1, 2), (0, 2).
    if (shape.outline.front().y > shape.outline.back().y) std::ranges::reverse(shape.outline);
    if (shape.outline.front().x > 0) shape.outline.insert(shape.outline.begin(), {0, shape.outline.front().y});
    if (shape.outline.back().x > 0) shape.outline.push_back({0, shape.outline.back().y});
    // Width and depth are equal, so Turned does not stretch the outline, and it divides by this
    // width, hence the check for 0.
    shape.size = Vec3::One * (2 * std::ranges::max(shape.outline, {}, &Vec2::x).x);
    if (shape.size.x <= 0) element.Fail("a <Lathe> needs a radius above 0");
    return shape;
}

Shape ReadTube(const Element& element) {
    CheckModelAttributes(element, {"points", "width"});
    const auto points = element.Require<std::vector<Vec3>>("points");
    const auto widths = element.Require<std::vector<float>>("width");
    if (points.size() < 2 || widths.empty()) element.Fail("a <Tube> needs two points and a width");
    Shape shape{.kind = Shape::Kind::Tube};
    for (size_t i = 0; i < points.size(); ++i) {
        // Spreads the widths evenly over the points by count, not by distance. Five points with
        // widths 2 and 1 give 2, 1.75, 1.5, 1.25 and 1. A single width keeps this at 0 and holds
        // throughout.
        const float along = static_cast<float>(i * (widths.size() - 1)) / (points.size() - 1);
        const size_t before = static_cast<size_t>(along), after = std::min(before + 1, widths.size() - 1);
        shape.joints.push_back({points[i], Math::Lerp(widths[before], widths[after], along - before)});
    }
    return shape;
}

Shape ReadSlab(const Element& element) {
    CheckModelAttributes(element, {"points", "thick"});
    return {.kind = Shape::Kind::Slab, .size = {1, element.Get("thick", 0.5f), 1}, .outline = ReadOutline(element, 3)};
}

Shape ReadStar(const Element& element) {
    CheckModelAttributes(element, {"size", "tips", "inner"});
    Shape shape{.kind = Shape::Kind::Slab, .size = ReadSize(element)};
    const int corners = 2 * std::max(element.Get("tips", 5), 2);
    const float inner = element.Get("inner", 0.5f);
    for (int i = 0; i < corners; ++i) {
        // Even corners are tips and odd ones notches: with a size of 4 and an inner of 0.5 they
        // lie 2 and 1 from the middle. The height of the size is left as the thickness.
        const Vec3 corner = Vec3::FromYaw(360.0f * i / corners) * shape.size * (i % 2 ? inner / 2 : 0.5f);
        shape.outline.push_back({corner.x, corner.z});
    }
    return shape;
}

std::optional<PlacedShape> ReadByName(const Element& element) {
    using enum Shape::Kind;
    static constexpr std::pair<std::string_view, Shape::Kind> kSolids[] = {
        {"Ball", Ball},         {"Dome", Dome},     {"Rock", Rock},       {"Box", Box},
        {"Cylinder", Cylinder}, {"Cone", Cylinder}, {"Capsule", Capsule}, {"Torus", Torus}};
    for (const auto& [name, kind] : kSolids) {
        if (element.name == name) return ReadSolid(element, kind);
    }
    if (element.name == "Lathe") return PlacedShape{ReadLathe(element)};
    if (element.name == "Tube") return PlacedShape{ReadTube(element)};
    if (element.name == "Slab") return PlacedShape{ReadSlab(element)};
    if (element.name == "Star") return PlacedShape{ReadStar(element)};
    return {};
}

} // namespace

void CheckModelAttributes(const Element& element, std::initializer_list<std::string_view> own) {
    for (const Attribute& attribute : element.attributes) {
        const std::string& name = attribute.name;
        const bool common = IsPlacementAttribute(name) || name == "color" || name == "lit" || name == "outline";
        if (common || std::ranges::count(own, name) > 0) continue;
        attribute.source.Fail(fmt::format("<{}> has no attribute {}; beside those that place and colour it, it has: {}",
                                          element.name, name, fmt::join(own, ", ")));
    }
}

std::optional<PlacedShape> ReadShape(const Element& element) {
    std::optional<PlacedShape> placed = ReadByName(element);
    if (!placed) return {};
    placed->shape.seed = element.Get("seed", 0);
    placed->shape.sides = element.Get("sides", 0);
    // Asks for the attribute itself, because a missing one gives 0, which means smooth, while a
    // written 0 is refused.
    if (element.Has("sides") && placed->shape.sides < 3) element.Fail("sides must be 3 or more");
    return placed;
}

std::vector<FloorTile> ReadFloorTiles(const Element& element) {
    CheckModelAttributes(element, {"size", "tile", "pattern", "gap", "mottle"});
    const Area whole = Area::Around({}, element.Require<Vec2>("size"));
    const Vec2 size = element.Get("tile", whole.Size());
    if (whole.IsEmpty() || size.x <= 0 || size.y <= 0) element.Fail("a floor's size and tile must be above 0");
    const Pattern pattern = element.Get("pattern", Pattern::Checker);
    const float gap = element.Get("gap", 0.0f), mottle = element.Get("mottle", 0.0f);
    RandomSource random(element.Get("seed", 0));

    std::vector<FloorTile> tiles;
    for (int row = 0; row * size.y < whole.height; ++row) {
        // Odd rows of bricks start half a tile early and are trimmed to the floor. On a width of 4
        // with tiles of 2, they hold pieces of 1, 2 and 1.
        const float shift = pattern == Pattern::Bricks && row % 2 ? -size.x / 2 : 0;
        for (int column = 0; column * size.x + shift < whole.width; ++column) {
            const Area cell{whole.x + column * size.x + shift, whole.y + row * size.y, size.x, size.y};
            // Each tile gives up half the gap on every side, so neighbours end up a whole gap
            // apart.
            const Area tile = cell.Inset(gap / 2).Intersect(whole);
            if (tile.IsEmpty()) continue;
            // Drawn even where the pattern replaces it, so that Checker and Stripes use up the
            // same random numbers and get the same shades. No value here is negative, which
            // PigmentOf needs.
            int color = random.Range(0, 1 << 16);
            if (pattern == Pattern::Checker) color = row + column;
            if (pattern == Pattern::Stripes) color = row;
            tiles.push_back({Affine::From({tile.Center().x, 0, tile.Center().y}, {}, {tile.width, 1, tile.height}),
                             color, 1 + random.Range(-mottle, mottle)});
        }
    }
    return tiles;
}

} // namespace engine

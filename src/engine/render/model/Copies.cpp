/*
 * Turns an element's placement attributes into a list of places. `ReadCopies` feeds each stage's
 * places to the next: a chain of repeats, a ring of those chains, scattered copies of the ring,
 * then small random variations and mirror images. A stage whose attribute is absent runs with a
 * count of 1, so the numbers of copies multiply.
 */
#include "engine/render/model/Copies.h"

#include "engine/content/Codec.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Limits each attribute by itself, not their product.
constexpr int kMostCopies = 1000;

int ReadCount(const Element& element, std::string_view attribute) {
    const int count = element.Get(attribute, 1);
    if (count < 1 || count > kMostCopies) element.Fail(fmt::format("{} must be from 1 to {}", attribute, kMostCopies));
    return count;
}

Vec3 ReadAxis(const Element& element, std::string_view name) {
    if (name == "x") return Vec3::Right;
    if (name == "y") return Vec3::Up;
    if (name != "z") element.Fail(fmt::format("an axis is x, y or z, not \"{}\"", name));
    return Vec3::Forward;
}

std::vector<Affine> Repeated(const Element& element) {
    const Quat turn = element.Get("turn", Quat());
    const Vec3 step = element.Get("step", Vec3::Zero);
    const Quat stepTurn = element.Get("stepTurn", Quat());
    const float stepScale = element.Get("stepScale", 1.0f);
    std::vector<Affine> places;
    // Without `at`, a single chain starts at the origin.
    for (const Vec3 at : element.Get("at", std::vector<Vec3>(1))) {
        Vec3 position = at, scale = element.Get("scale", Vec3::One);
        Quat bend;
        for (int left = ReadCount(element, "repeat"); left > 0; --left) {
            places.push_back(Affine::From(position, bend * turn, scale));
            // The step follows the bend so far, so a chain with a `stepTurn` curves, but it
            // ignores `turn` and the scale. With a `stepScale` of 0.5 three copies have scales 1,
            // 0.5 and 0.25 at equal distances.
            position += bend * step;
            bend = bend * stepTurn;
            scale *= stepScale;
        }
    }
    return places;
}

std::vector<Affine> Ringed(const Element& element, const std::vector<Affine>& places) {
    const int count = ReadCount(element, "ring");
    const Vec3 axis = ReadAxis(element, element.Has("axis") ? element.Text("axis") : "y");
    const bool fanned = element.Has("arc") && count > 1;
    const float arc = element.Get("arc", 360.0f);
    std::vector<Affine> ringed;
    for (int i = 0; i < count; ++i) {
        // A given arc is centred and includes both ends: 90 degrees for 3 copies gives -45, 0 and
        // 45. Otherwise the end is left out, since on a full circle it would fall on the start: 4
        // copies stand at 0, 90, 180 and 270. A single copy takes this branch too, which avoids
        // dividing by 0.
        const float angle = fanned ? arc * i / (count - 1) - arc / 2 : arc * i / count;
        for (const Affine& place : places) ringed.push_back(Affine::From({}, Quat::AngleAxis(angle, axis)) * place);
    }
    return ringed;
}

std::vector<Affine> Scattered(const Element& element, const std::vector<Affine>& places, RandomSource& random) {
    const Vec2 area = element.Get("area", Vec2::Zero);
    std::vector<Affine> scattered;
    for (int left = ReadCount(element, "scatter"); left > 0; --left) {
        for (Affine place : places) {
            place.origin += Vec3{area.x * (random.Value() - 0.5f), 0, area.y * (random.Value() - 0.5f)};
            scattered.push_back(place);
        }
    }
    return scattered;
}

} // namespace

bool IsPlacementAttribute(std::string_view name) {
    static constexpr std::string_view kNames[] = {"at",        "turn", "scale",  "repeat", "step",    "stepTurn",
                                                  "stepScale", "ring", "arc",    "axis",   "scatter", "area",
                                                  "vary",      "sway", "mirror", "seed"};
    return std::ranges::count(kNames, name) > 0;
}

std::vector<Copy> ReadCopies(const Element& element, int seed) {
    // One sequence serves the scattering and then the variations, so an added or reordered draw
    // changes the look of existing models.
    RandomSource random(seed);
    const std::vector<Affine> places = Scattered(element, Ringed(element, Repeated(element)), random);
    const float vary = element.Get("vary", 0.0f), sway = element.Get("sway", 0.0f);

    std::vector<Copy> copies;
    for (int i = 0; i < std::ssize(places); ++i) {
        const Quat turn = Quat::Euler(0, random.Range(-sway, sway), 0);
        const Affine variation = Affine::From({}, turn, Vec3::One * (1 + random.Range(-vary, vary)));
        // The variation is applied first, so it turns and scales a copy about its own origin
        // without moving it.
        copies.push_back({places[i] * variation, places.size() > 1 ? std::to_string(i + 1) : "", i});
    }

    for (const std::string_view name : SplitWords(element.Text("mirror"))) {
        const Vec3 axis = ReadAxis(element, name);
        const std::string_view sides = name == "x" ? "LR" : name == "y" ? "DU" : "BF";
        // The count is fixed before the loop, so new images are not mirrored again in the same
        // round. A second axis does mirror them: "x z" makes four of one.
        for (size_t i = 0, count = copies.size(); i < count; ++i) {
            Copy image = copies[i];
            // Taken before the flip. An original at x = 3 gets R and its image L; one exactly on
            // the plane counts as positive.
            const bool positive = Vec3::Dot(image.place.origin, axis) >= 0;
            image.place = Affine::From({}, {}, Vec3::One - axis * 2) * image.place;
            image.suffix += sides[!positive];
            copies[i].suffix += sides[positive];
            copies.push_back(std::move(image));
        }
    }
    return copies;
}

} // namespace engine

/*
 * Works out how much of each pixel a figure covers, and where each figure lies in the shared
 * texture. Hard-edged shapes are distances, negative within, that `Inside` turns into coverage;
 * soft ones come from `Fade`. `Rasterize` asks `Coverage` about each pixel, and `Cell` must lay
 * out the grid just as `Rasterize` does, in the order of the enum.
 */
#include "engine/render/Figure.h"

namespace engine::FigureSheet {
namespace {

/// The share of a cell that its figure spans; the rest keeps neighbours apart in the smaller mipmaps.
constexpr float kUsed = 0.875f;

/// Covers where `distance` is negative, with an edge one pixel wide.
float Inside(float distance) {
    // A pixel is 2 / (128 * 0.875) = 1/56 wide in the figure's units, so the factor turns a
    // distance into pixels: 0 gives 0.5, and half a pixel to either side gives 1 or 0.
    return Math::Clamp01(0.5f - distance * kCellPixels * kUsed / 2);
}

// Falls smoothly from 1 at `from` to 0 at `to`, passing 0.5 halfway.
float Fade(float from, float to, float value) {
    const float t = Math::InverseLerp(from, to, value);
    return 1 - t * t * (3 - 2 * t);
}

float Circle(Vec2 point, Vec2 center, float radius) {
    return Vec2::Distance(point, center) - radius;
}

/// A stroke whose radius changes from one end to the other.
float Stroke(Vec2 point, Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    // How far along the stroke the nearest point of its middle line lies. The ends must differ, or
    // this divides by zero.
    const float t = Math::Clamp01(Vec2::Dot(point - from, to - from) / (to - from).SqrLength());
    return Circle(point, Vec2::Lerp(from, to, t), Math::Lerp(fromRadius, toRadius, t));
}

// Turns the point towards the nearest of eight spikes, so that one stroke along +x serves for all.
// At 50 degrees `spikes` is 1.11, which rounds to 1 and leaves 5 degrees aside; odd spikes are the
// shorter ones.
float Burst(Vec2 point) {
    constexpr float kSector = Math::kPi / 4;
    const float spikes = std::atan2(point.y, point.x) / kSector;
    const float aside = (spikes - Math::Round(spikes)) * kSector;
    const float length = Math::RoundToInt(spikes) % 2 ? 0.72f : 0.98f;
    return Stroke(Vec2{std::cos(aside), std::sin(aside)} * point.Length(), {}, {length, 0}, 0.24f, 0);
}

/// `point` runs from -1 to 1 across the figure.
float Coverage(Figure figure, Vec2 point) {
    const float radius = point.Length();
    const Vec2 folded{std::abs(point.x), point.y};
    const Vec2 quarter{folded.x, std::abs(point.y)};
    const Vec2 eighth{std::max(quarter.x, quarter.y), std::min(quarter.x, quarter.y)};
    switch (figure) {
        case Figure::Glow: return std::pow(Fade(0, 1, radius), 1.5f);
        case Figure::Disc: return Inside(radius - 0.98f);
        case Figure::Blob: return Fade(0.82f, 1, radius);
        case Figure::Ring: return Inside(std::abs(radius - 0.9f) - 0.08f);
        // The larger of two distances keeps what lies in both shapes, the smaller joins them, and
        // a minus sign takes the outside: the star is a disc less a circle at each corner.
        case Figure::Star: return Inside(std::max(-Circle(quarter, {1.2f, 1.2f}, 1.22f), radius - 0.98f));
        case Figure::Burst: return Inside(Burst(point));
        case Figure::Spark: return Inside((quarter.x - 0.9f * (1 - point.y * point.y)) / 2);
        case Figure::Puff:
            return Inside(std::min({Circle(point, {-0.4f, -0.15f}, 0.55f), Circle(point, {0.45f, -0.1f}, 0.52f),
                                    Circle(point, {0, 0.35f}, 0.58f), Circle(point, {0.05f, -0.45f}, 0.48f)}));
        case Figure::Beam: return Fade(0.2f, 1, quarter.x);
        case Figure::Flame: return Inside(Stroke(point, {0, -0.4f}, {0, 0.95f}, 0.56f, 0.02f));
        case Figure::Plus: return Inside(Stroke(eighth, {}, {0.68f, 0}, 0.28f, 0.28f));
        case Figure::Heart: return Inside(Stroke(folded, {0.42f, 0.36f}, {0, -0.74f}, 0.5f, 0.1f));
        case Figure::Arrow: return Inside(Stroke(folded, {0, 0.4f}, {0.72f, -0.4f}, 0.24f, 0.24f));
        case Figure::Grass:
            return Inside(std::min(Stroke(folded, {0, -0.6f}, {0, 0.9f}, 0.2f, 0.02f),
                                   Stroke(folded, {0.36f, -0.6f}, {0.85f, 0.45f}, 0.2f, 0.02f)));
        case Figure::Slash: return Inside(std::max(radius - 0.98f, -Circle(point, {0, -0.45f}, 1.08f)));
        default: return 1;
    }
}

} // namespace

// Burst, number 6, gets column 2 and row 1, with its centre at (0.625, 0.375).
Area Cell(Figure figure) {
    const int index = static_cast<int>(figure);
    const int column = index % kColumns, row = index / kColumns;
    const Vec2 center = Vec2{column + 0.5f, row + 0.5f} / kColumns;
    // A plain square is read at one point, so that no stretch of it reaches a neighbour.
    return Area::Around(center, Vec2::One * (figure == Figure::Square ? 0 : kUsed / kColumns));
}

std::vector<uint8_t> Rasterize() {
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t{kPixels} * kPixels);
    // Pixel centres run from about -1.13 to 1.13, past the figure's own -1 to 1; the excess is the
    // margin.
    const auto across = [](int pixel) { return ((pixel % kCellPixels + 0.5f) * 2 / kCellPixels - 1) / kUsed; };
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const auto figure = static_cast<Figure>(y / kCellPixels * kColumns + x / kCellPixels);
            pixels.push_back(static_cast<uint8_t>(Coverage(figure, {across(x), across(y)}) * 255));
        }
    }
    return pixels;
}

} // namespace engine::FigureSheet

/*
 * Holds a colour as four floats and does plain arithmetic on it, alpha included. Only the blend
 * factor of `Lerp` is clamped, so sums, differences and products can leave 0..1.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Defined below the struct, because a constexpr constant of this type needs the type to be
    // complete.
    static const Color Black, White, Gray, Red, Green, Blue, Yellow, Clear;

    // Does not clamp: 51 gives 0.2, and 510 would give 2.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xrrggbb.
    static constexpr Color FromHex(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Math::Clamp01(t); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha too; follow it with `WithAlpha` to darken without fading.
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    // Exact in every channel, with no tolerance for rounding.
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color Color::Black{0, 0, 0}, Color::White{1, 1, 1}, Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1},
    Color::Yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace engine

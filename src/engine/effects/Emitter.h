#pragma once

#include <array>
#include <span>

#include "engine/content/Asset.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec2.h"
#include "engine/render/Figure.h"

namespace engine {

class DrawList;
class Model;
class Sprite;
struct Element;

/// One kind of particle in an effect, as an `<Emit>` element describes it; see docs/drawing.md. A `Vec2` here is a
/// range, from which each particle draws its own value.
///
/// Particles are not stepped. Where one is follows from its seed and age, and is worked out only to draw it.
struct Emitter {
    enum class Facing { Camera, Ground, Motion };

    /// What is settled when a particle is born, apart from its emitter.
    struct Particle {
        uint64_t seed;
        /// Its place among those born with it, from 0 to 1.
        float share;
        float age;
        float lifetime;
    };

    /// Read once for each element.
    static const Emitter& Of(const Element& element);

    /// `place` is where the effect stood when the particle was born.
    void Draw(DrawList& list, const Particle& particle, const Affine& place, Color tint, int order) const;

    // When.
    int count = 0;
    float rate = 0;
    float perUnit = 0;
    float delay = 0;
    float duration = Math::kInfinity;
    Vec2 life{0.5f, 0.5f};

    // Where and whither.
    Vec3 at;
    Vec3 box;
    Vec2 radius;
    Vec3 direction = Vec3::Up;
    float spread = 180;
    bool flat = false;
    Vec2 speed;
    float drag = 0;
    float gravity = 0;
    float orbit = 0;
    bool local = false;

    // How it looks.
    Figure figure = Figure::Disc;
    Asset<Sprite> sprite;
    Asset<Model> model;
    Facing facing = Facing::Camera;
    Vec2 size{2, 2};
    float stretch = 1;
    Curve grow = Curve::Constant(1);
    std::vector<Color> color{Color::White};
    bool pick = false;
    Curve alpha{{{0.6f, 1}, {1, 0}}};
    float additive = 0;
    Vec2 angle;
    Vec2 spin;
    float toFront = 0;

    FIELDS(count, rate, perUnit, delay, duration, life, at, box, radius, direction, spread, flat, speed, drag, gravity,
           orbit, local, figure, sprite, model, facing, size, stretch, grow, color, pick, alpha, additive, angle, spin,
           toFront)
};

inline std::span<const std::string_view> EnumNames(Emitter::Facing) {
    static constexpr std::array<std::string_view, 3> kNames{"camera", "ground", "motion"};
    return kNames;
}

} // namespace engine

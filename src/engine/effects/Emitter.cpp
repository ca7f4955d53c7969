/*
 * Reads emitters from content elements and draws their particles. No particle is simulated step by
 * step: `Draw` works out its place, size and colour afresh from its age, share and seed. `Of`
 * keeps each emitter it has read, so an element is parsed once.
 */
#include "engine/effects/Emitter.h"

#include "engine/content/Codec.h"
#include "engine/core/Random.h"
#include "engine/core/State.h"
#include "engine/render/DrawList.h"
#include "engine/render/model/Model.h"
#include "engine/render/paint/Sprite.h"

namespace engine {
namespace {

// The key is the element's address, so an entry is good only while that element lives there.
// Growing the map does not move its values, which lets `Of` hand out references.
struct KnownEmitters {
    std::unordered_map<const Element*, Emitter> byElement;
};

struct Motion {
    Vec3 position, velocity;
};

float Pick(RandomSource& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

/// `around` spaces the particles of a burst evenly, which looks better than chance does.
Vec3 Heading(const Emitter& emitter, float around, RandomSource& random) {
    // Maps 0 to 1 onto the whole fan: with a spread of 30, a share of 0.25 heads 15 degrees to one
    // side of the middle.
    if (emitter.flat) return Vec3::FromYaw(emitter.direction.Yaw() + (around * 2 - 1) * emitter.spread);
    // An even choice of height, not of angle, covers the cap of the sphere evenly. A spread of 90
    // degrees gives heights from 0 to 1, the upper half.
    const float rise = random.Range(std::cos(emitter.spread * Math::kDegToRad), 1.0f);
    const Vec3 aboutUp = (Vec3::FromYaw(around * 360) * std::sqrt(std::max(1 - rise * rise, 0.0f))).WithY(rise);
    return Quat::FromTo(Vec3::Up, emitter.direction.Normalized()) * aboutUp;
}

Motion MotionOf(const Emitter& emitter, const Emitter::Particle& particle, const Affine& place, RandomSource& random) {
    const float age = particle.age;
    const Vec3 heading = Heading(emitter, particle.share, random);
    // The braces fix the order of the three random draws, on which the particle's look depends.
    const Vec3 inBox = emitter.box * Vec3{random.Value() - 0.5f, random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec3 start = inBox + heading * Pick(random, emitter.radius);
    const Vec3 launch = heading * Pick(random, emitter.speed);

    const float slowed = std::exp(-emitter.drag * age);
    // The sum of a speed that decays with drag: at drag 2 and age 1 the particle has gone 0.43
    // times its launch speed, and it never gets past 0.5. Without drag the division would be by
    // zero.
    const float travel = emitter.drag > 0 ? (1 - slowed) / emitter.drag : age;
    const Quat swirl = Quat::AngleAxis(emitter.orbit * age, Vec3::Up);
    const Vec3 fall = Vec3::Down * (emitter.gravity * place.LargestScale() * age);
    // Fall is added after `place` is applied, so it points down in the world however the emitter
    // is turned. As a speed it grows with age, so half of it times age is the distance: 20 and 20
    // for gravity 10, age 2 and scale 1.
    return {place.Point(emitter.at + swirl * (start + launch * travel)) + fall * (age / 2),
            place.Direction(swirl * launch * slowed) + fall};
}

// Needs at least one colour. Of three, a share of 0.75 gives 1.5, halfway from the second to the
// third; at 1 the `min` keeps the index in range.
Color ColorAt(const std::vector<Color>& colors, float share) {
    const float along = share * (colors.size() - 1);
    const size_t before = static_cast<size_t>(along);
    return Color::Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], along - before);
}

} // namespace

const Emitter& Emitter::Of(const Element& element) {
    auto& known = State<KnownEmitters>().byElement;
    if (const auto found = known.find(&element); found != known.end()) return found->second;

    Emitter emitter;
    Loader loader;
    ReadValue(emitter, element, loader);
    // An emitter that names no amount at all emits a single particle.
    if (emitter.count <= 0 && emitter.rate <= 0 && emitter.perUnit <= 0) emitter.count = 1;
    if (emitter.color.empty()) element.Fail("color is empty");
    if (std::min(emitter.life.x, emitter.life.y) <= 0) element.Fail("life must be above 0");
    return known[&element] = std::move(emitter);
}

void Emitter::Draw(DrawList& list, const Particle& particle, const Affine& place, Color tint, int order) const {
    // Seeded anew at each draw, so the particle gets the same random values in every frame.
    // Adding, removing or reordering a draw below or in `MotionOf` changes how existing effects
    // look.
    RandomSource random(particle.seed);
    const Motion motion = MotionOf(*this, particle, place, random);
    const float lived = particle.age / particle.lifetime;
    const float width = Pick(random, size) * grow.Evaluate(lived) * place.LargestScale();
    const float turn = Pick(random, angle) + Pick(random, spin) * particle.age;
    Color shown = tint * (pick ? color[random.Range(0, static_cast<int>(color.size()))] : ColorAt(color, lived));

    if (model) {
        const Vec3 axis = facing == Facing::Ground ? Vec3::Up : random.InsideUnitSphere().Normalized();
        // Every bone gets the same transform, so the model moves as one rigid piece.
        const std::optional bone = Affine::From(motion.position, Quat::AngleAxis(turn, axis), Vec3::One * width);
        list.AddModel(*model, std::vector(model->bones.size(), bone), {.tint = shown}, model->palette);
        return;
    }

    const View& view = list.GetView();
    const bool lying = facing == Facing::Ground;
    const Vec3 normal = lying ? Vec3::Down : view.forward;
    Vec3 along = lying ? Vec3::FromYaw(place.z.Yaw()) : view.up;
    // Takes out the part of the velocity that points along the view, so the quad stays facing the
    // camera: (3, 0, 4) seen along (0, 0, 1) leaves (3, 0, 0).
    if (facing == Facing::Motion) along = motion.velocity - normal * Vec3::Dot(motion.velocity, normal);
    // Half a width long, and so is the cross product with the normal below, which makes the quad
    // square until `stretch` lengthens it along this axis.
    along = Quat::AngleAxis(-turn, normal) * along.Normalized() * (width / 2);

    FlatStyle style(lying ? FlatStyle::Level::Mark : FlatStyle::Level::Air, figure);
    if (sprite) style.Show(*sprite, Vec2::One * (size.y * place.LargestScale() * view.pixelsPerUnit));
    style.order = order;
    style.additive = additive;
    style.toFront = toFront;
    shown.a *= alpha.Evaluate(lived);
    list.AddQuad(style, lying ? motion.position.WithY(view.ground) : motion.position, Vec3::Cross(along, normal),
                 along * stretch, shown);
}

} // namespace engine

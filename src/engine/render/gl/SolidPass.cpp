/*
 * Draws a frame's solid meshes in instanced batches. `Prepare` sorts the caller's list by group
 * and mesh, merges neighbours that are alike and uploads one `Instance` for each solid.
 * `DrawOpaque` and then `DrawTranslucent` call `Draw` with a group, a side and a program, and
 * `Draw` looks the batches up in what `Prepare` left behind. So `Prepare` has to come first, and
 * the meshes and palettes in the list must outlive both draws, since a batch only points at them.
 */
#include "engine/render/gl/SolidPass.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/Mesh.h"
#include "engine/render/model/Model.h"

namespace engine {
namespace {

/// Toward the light, for a camera that looks along +z. It turns with the camera.
constexpr Vec3 kLight{-0.45f, 0.80f, -0.40f};
// In world units. `Draw` takes the smaller of this and a width worked out from pixels.
constexpr float kOutlineUnits = 0.3f;
/// A close view would make that too thick. In pixels of the designed screen.
constexpr float kWidestOutline = 3;
/// In real pixels.
constexpr float kThinnestOutline = 1.8f;

static_assert(Model::kPaletteSize == 24, "the vertex shader says so too");
// Dividing the normal by the squared axis lengths keeps it upright on a stretched model: along an
// axis scaled by 2 it is multiplied by 2/4, a half. The 1e-8 avoids a division by zero when a
// model has shrunk to nothing. Colours leave here multiplied by their alpha. Without a define the
// program paints silhouettes, and one with no alpha collapses into a single point, which covers no
// pixels.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 slotAndLit;
layout(location = 4) in vec3 axisX;
layout(location = 5) in vec3 axisY;
layout(location = 6) in vec3 axisZ;
layout(location = 7) in vec3 origin;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 added;
layout(location = 10) in vec4 silhouette;
uniform vec4 palette[24];
uniform vec3 light;
uniform float outline;
flat out vec4 paint;
#ifdef LIT
flat out vec3 shade;
out float facing;
#endif
#ifdef DISSOLVE
out vec3 local;
flat out float dissolve;
#endif

void main() {
    mat3 axes = mat3(axisX, axisY, axisZ);
    vec3 squares = vec3(dot(axisX, axisX), dot(axisY, axisY), dot(axisZ, axisZ)) + 1e-8;
    vec3 outward = normalize(axes * (normal / squares));
    vec3 world = origin + axes * position;
    vec4 own = color * vec4(2.0, 2.0, 2.0, 1.0) * palette[int(slotAndLit.x * 255.0 + 0.5)] * tint;
#if defined(LIT)
    bool lit = slotAndLit.y > 0.0;
    // Weakened, so that a model under steady fire can still be made out.
    vec3 flash = added.rgb * 0.5;
    paint = vec4(min(own.rgb + flash, 1.0), 1.0) * own.a;
    shade = lit ? min(own.rgb * vec3(0.60, 0.62, 0.80) + flash, 1.0) * own.a : paint.rgb;
    facing = lit ? dot(outward, light) : 0.8;
#elif defined(HULL)
    // The outline of a thing that shrinks away goes with it.
    world += outward * length(normal) * outline * min(1.0, 2.0 * sqrt(squares.x));
    paint = vec4(mix(vec3(0.106, 0.094, 0.188), own.rgb * 0.5, 0.16) + added.rgb * 0.3, 1.0) * own.a;
#else
    paint = vec4(silhouette.rgb, 1.0);
    if (silhouette.a <= 0.0) world = origin;
#endif
#ifdef DISSOLVE
    local = position;
    dissolve = added.a;
#endif
    gl_Position = Project(world);
}
)";

// Below a `facing` of 0.16 a pixel has the shade colour, from about 0.27 the lit one, and from
// 0.915 a highlight sets in. The 0.8 given to unlit parts falls between these, where the factor is
// capped at 1, so their paint comes through unchanged. As `dissolve` goes from 0 to 1, the wave
// height below which pixels vanish rises from 0.05 to 0.9, with a pale rim just above it.
constexpr std::string_view kFragment = R"(
flat in vec4 paint;
#ifdef LIT
flat in vec3 shade;
in float facing;
#endif
#ifdef DISSOLVE
in vec3 local;
flat in float dissolve;
#endif
out vec4 result;

void main() {
    result = paint;
#ifdef LIT
    vec3 lit = paint.rgb * min(0.76 + 0.32 * facing, 1.0);
    lit += (paint.a - lit) * 0.2 * clamp((facing - 0.915) * 50.0, 0.0, 1.0);
    result.rgb = mix(shade, lit, clamp((facing - 0.16) * 9.0, 0.0, 1.0));
#endif
#ifdef DISSOLVE
    vec3 waves = abs(fract(local * 0.21 + abs(fract(local.yzx * 0.17) - 0.5) * 1.3) - 0.5);
    float left = (waves.x + waves.y + waves.z) * 0.667 - mix(0.05, 0.9, dissolve);
    if (left < 0.0) discard;
    if (left < 0.05) result.rgb = vec3(1.0, 0.93, 0.7) * paint.a;
#endif
}
)";

} // namespace

SolidPass::SolidPass()
    : m_surface(kVertex, kFragment, "#define LIT"),
      m_hull(kVertex, kFragment, "#define HULL"),
      m_dissolvingSurface(kVertex, kFragment, "#define LIT\n#define DISSOLVE"),
      m_dissolvingHull(kVertex, kFragment, "#define HULL\n#define DISSOLVE"),
      m_silhouette(kVertex, kFragment) {
    glGenBuffers(1, &m_instanceBuffer);
}

// The order of the tests decides: a translucent mesh is Glass even while it dissolves, and a solid
// that dissolves or fades gets no silhouette, whatever its `seeThrough` says.
SolidPass::Group SolidPass::GroupOf(const DrawList::Solid& solid) {
    if (solid.mesh->IsTranslucent()) return Group::Glass;
    if (solid.look.dissolve > 0) return Group::Dissolving;
    if (solid.look.tint.a < 1) return Group::Fading;
    return solid.seeThrough ? Group::SeeThrough : Group::Plain;
}

void SolidPass::Prepare(DrawList& list) {
    // `Draw` finds a group by binary search, so the group must lead the sort key. The palette is
    // not in the key: solids of one mesh with palettes A, B, A make three batches.
    std::ranges::stable_sort(list.solids, {},
                             [](const DrawList::Solid& solid) { return std::pair(GroupOf(solid), solid.mesh->Id()); });
    m_instances.clear();
    m_batches.clear();
    for (const DrawList::Solid& solid : list.solids) {
        const Group group = GroupOf(solid);
        const bool joins = !m_batches.empty() && m_batches.back().mesh == solid.mesh &&
                           m_batches.back().group == group &&
                           std::ranges::equal(m_batches.back().palette, solid.palette);
        // `first` is the index that the instance pushed below will get; `count` starts at 0 and is
        // raised at once.
        if (!joins) m_batches.push_back({group, solid.mesh, solid.palette, static_cast<int>(m_instances.size())});
        ++m_batches.back().count;

        Look look = solid.look;
        // Glass has no dissolving program, so it fades instead: a tint alpha of 0.8 at a dissolve
        // of 0.25 becomes 0.6.
        if (group == Group::Glass) look.tint.a *= 1 - Math::Clamp01(look.dissolve);
        m_instances.push_back({solid.place, look.tint, look.added.WithAlpha(look.dissolve), look.silhouette});
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_instances.size() * sizeof(Instance), m_instances.data(), GL_STREAM_DRAW);
}

void SolidPass::DrawOpaque(const View& view) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // A software renderer starts filling pixels at a flush, and goes on while the next triangles are set up.
    Draw(Group::Plain, Side::Surface, m_surface, view);
    glFlush();
    Draw(Group::Plain, Side::Hull, m_hull, view);
    glFlush();

    // With the test reversed, the silhouette appears only where something drawn earlier is nearer,
    // so the Plain group must already be in the depth buffer. Depth writes are off because they
    // would replace that nearer depth with the farther one.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    Draw(Group::SeeThrough, Side::Surface, m_silhouette, view);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    Draw(Group::SeeThrough, Side::Surface, m_surface, view);
    Draw(Group::SeeThrough, Side::Hull, m_hull, view);

    // `GroupOf` looks at dissolve before tint, so a solid in this group may be partly transparent
    // too.
    glEnable(GL_BLEND);
    Draw(Group::Dissolving, Side::Surface, m_dissolvingSurface, view);
    Draw(Group::Dissolving, Side::Hull, m_dissolvingHull, view);
}

void SolidPass::DrawTranslucent(const View& view) {
    // A fading model first marks its nearest surface, so that its insides do not show.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Draw(Group::Fading, Side::Surface, m_surface, view);
    // The second pass hits exactly the depths just written, so it needs the `GL_LEQUAL` that
    // `DrawOpaque` leaves set, and the same program for both passes.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glEnable(GL_BLEND);
    // Still off on return; `DrawOpaque` turns depth writes on again.
    glDepthMask(GL_FALSE);
    Draw(Group::Fading, Side::Surface, m_surface, view);
    Draw(Group::Fading, Side::Hull, m_hull, view);
    Draw(Group::Glass, Side::Surface, m_surface, view);
}

void SolidPass::Draw(Group group, Side side, const ViewProgram& program, const View& view) const {
    const auto batches = std::ranges::equal_range(m_batches, group, {}, &Batch::group);
    if (batches.empty()) return;

    program.Use(view);
    // Only the heading of the view turns the light, so its height stays the same when the camera
    // tips.
    const Vec3 light = Quat::Euler(0, view.right.Yaw() - 90, 0) * kLight;
    // At the designed height, 20 pixels per unit give 3 / 20 = 0.15 units. On a screen half as
    // high the 3 pixels become 1.5, the minimum of 1.8 takes over, and the result is 0.09.
    const float widest =
        std::max(kWidestOutline * Screen::Size().y / Screen::kDesignHeight, kThinnestOutline) / view.pixelsPerUnit;
    glUniform3fv(program.Uniform("light"), 1, &light.x);
    const float outline = std::min(kOutlineUnits, widest);
    glUniform1f(program.Uniform("outline"), outline);
    const GLint palette = program.Uniform("palette");
    glEnable(GL_CULL_FACE);
    // Of the swollen hull only the faces turned away are drawn. They lie behind the surface and
    // show as a rim around it.
    glCullFace(side == Side::Hull ? GL_FRONT : GL_BACK);
    glFrontFace(GL_CW);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);

    for (const Batch& batch : batches) {
        if (side == Side::Hull && !batch.mesh->HasHull()) continue;
        // Entries past the palette's end keep what an earlier batch put there, so a mesh must not
        // use a slot that its palette lacks. The palette must not be empty.
        glUniform4fv(palette, batch.palette.size(), &batch.palette[0].r);
        if (batch.count == 1) {
            batch.mesh->BindFor(m_instances[batch.first].place, view.forward, outline);
        } else {
            batch.mesh->Bind();
        }
        GLuint input = Mesh::kFirstInstanceInput;
        // The batch's start goes into the input offsets, so each draw call counts its instances
        // from 0.
        size_t offset = batch.first * sizeof(Instance);
        // The three axes, origin, tint, added and silhouette, in the order of `Instance` and of
        // the shader's locations 4 to 10. A change to one must be made in all three.
        for (const int floats : {3, 3, 3, 3, 4, 4, 4}) {
            Gl::SetInput(input, floats, GL_FLOAT, sizeof(Instance), offset);
            glVertexAttribDivisor(input++, 1);
            offset += floats * sizeof(float);
        }
        side == Side::Hull ? batch.mesh->DrawHull(batch.count) : batch.mesh->DrawSurface(batch.count);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

} // namespace engine

/*
 * Puts a shared orthographic `Project` function in front of a vertex shader and fills in its
 * uniforms from a view.
 */
#include "engine/render/gl/ViewProgram.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr std::string_view kProject = R"(
uniform vec3 eye;
uniform mat3 toClip;
vec4 Project(vec3 world) {
    return vec4((world - eye) * toClip - vec3(0.0, 0.0, 1.0), 1.0);
}
)";

} // namespace

ViewProgram::ViewProgram(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : Program(fmt::format("{}{}", kProject, vertex), fragment, defines) {}

void ViewProgram::Use(const View& view) const {
    Program::Use();
    // The shader takes the dot product with each axis, then subtracts 1 from z: depth 0 becomes
    // -1, and `far` becomes 1.
    const std::array axes{view.right / view.halfExtent.x, view.up / view.halfExtent.y, view.forward * (2 / view.far)};
    glUniform3fv(Uniform("eye"), 1, &view.position.x);
    glUniformMatrix3fv(Uniform("toClip"), 1, GL_FALSE, &axes[0].x);
}

} // namespace engine

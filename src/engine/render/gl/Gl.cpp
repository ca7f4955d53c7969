/*
 * Wraps the few OpenGL steps that the drawing code shares: building programs, describing vertex
 * inputs and counting draw calls. A program compiles and links in its constructor and reports
 * failure with a Fault that carries the driver's log. The counts gather in engine state until
 * TakeCounts collects them.
 */
#include "engine/render/gl/Gl.h"

#include <SDL_video.h>

#include "engine/core/Fault.h"
#include "engine/core/State.h"
#include "engine/render/Drawing.h"

namespace engine::Gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr size_t kLongestLog = 1024;

void Attach(GLuint program, GLenum kind, std::string_view defines, std::string_view body) {
    // GLSL wants the version line before anything else, so the defines come after the preamble.
    const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It lives on while it is attached to the program, so its
    // status and log can still be read below.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, kLongestLog> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw Fault(fmt::format("a shader does not compile: {}", log.data()));
}

struct Counting {
    DrawCounts counts;
};

} // namespace

void CountDraw(int pass, long triangles) {
    DrawCounts& counts = State<Counting>().counts;
    ++counts.calls[pass];
    counts.triangles[pass] += triangles;
}

DrawCounts TakeCounts() {
    // Hands over the counts and starts again from empty ones in one step.
    return std::exchange(State<Counting>().counts, {});
}

bool HasContext() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

void SetInput(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: an unsigned byte of 255 reaches the shader as 1, and
    // one of 51 as 0.2.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, BufferOffset(offset));
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : m_id(glCreateProgram()) {
    Attach(m_id, GL_VERTEX_SHADER, defines, vertex);
    Attach(m_id, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(m_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, kLongestLog> log{};
    glGetProgramInfoLog(m_id, log.size(), nullptr, log.data());
    throw Fault(fmt::format("two shaders do not link: {}", log.data()));
}

Program::~Program() {
    if (HasContext()) glDeleteProgram(m_id);
}

} // namespace engine::Gl

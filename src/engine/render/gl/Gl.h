#pragma once

#include <string_view>

#include <GLES3/gl3.h>

namespace engine {
struct DrawCounts;
}

/// OpenGL ES 3.0, for the engine's drawing code alone. Nothing may call it outside a drawing of the screen, so that a
/// game that is never drawn needs no context. Whoever draws sets the blend, depth, cull and scissor state that they
/// need. Colours are written with premultiplied alpha. The context frees what is left in it when the engine ends.
namespace engine::Gl {

/// Whether a context exists. A destructor asks this before it deletes anything.
bool HasContext();

/// Feeds a shader input of the bound vertex array from the bound buffer. Bytes arrive as 0..1.
void SetInput(GLuint location, int count, GLenum type, size_t stride, size_t offset);

/// An offset in bytes into the bound buffer, in the form of a pointer, which is how OpenGL takes one.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): never dereferenced
}

/// Counts a draw call of that many triangles toward the screen's `DrawCounts`; `pass` is a `DrawCounts::Pass`.
void CountDraw(int pass, long triangles);
/// What was counted since the last call.
DrawCounts TakeCounts();

/// A linked pair of shaders. The sources leave out the version and the default precision.
class Program {
public:
    /// `defines` stands before both sources. A shader that does not compile is a `Fault`.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    GLuint m_id;
};

} // namespace engine::Gl

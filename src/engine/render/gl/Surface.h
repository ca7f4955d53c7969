#pragma once

#include "engine/render/gl/Gl.h"

namespace engine {

/// Pixels with a depth buffer, to draw into.
class Surface {
public:
    /// With `samples` 0 the pixels are a texture.
    Surface(int width, int height, int samples);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    GLuint Framebuffer() const { return m_framebuffer; }
    GLuint Texture() const { return m_texture; }

private:
    int m_width, m_height;
    GLuint m_framebuffer = 0, m_texture = 0, m_samples = 0, m_depth = 0;
};

} // namespace engine

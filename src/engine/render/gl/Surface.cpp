/*
 * Creates a framebuffer with a depth buffer and either a texture or multisampled pixels for
 * colour, and frees them with the object. The constructor leaves the new framebuffer bound.
 */
#include "engine/render/gl/Surface.h"

#include "engine/core/Fault.h"

namespace engine {

Surface::Surface(int width, int height, int samples) : m_width(width), m_height(height) {
    const auto attachBuffer = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this is ordinary storage, so the depth buffer matches the texture, as a
        // complete framebuffer requires.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    attachBuffer(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 0) {
        attachBuffer(m_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // One level only, hence the filters below that never ask for a smaller one.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Fault(fmt::format("the graphics driver cannot draw {} by {} pixels", width, height));
}

Surface::~Surface() {
    // Without a context there is nothing to call GL on. Names still 0, such as `m_texture` on a
    // multisampled surface, are ignored by the deletes.
    if (!Gl::HasContext()) return;
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
    glDeleteRenderbuffers(1, &m_samples);
    glDeleteRenderbuffers(1, &m_depth);
}

} // namespace engine

#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/ViewProgram.h"

namespace engine {

/// Draws shadows, marks, glows, sprites and particles: one call for each run of the same texture.
class FlatPass {
public:
    FlatPass();

    /// Sorts the list's flat things and sends their corners.
    void Prepare(DrawList& list);
    /// Those in the air, or those on the ground.
    void Draw(const DrawList& list, bool inAir) const;

private:
    ViewProgram m_program;
    GLuint m_vertexArray = 0, m_buffer = 0, m_figures = 0;
    std::vector<DrawList::FlatCorner> m_corners;
};

} // namespace engine

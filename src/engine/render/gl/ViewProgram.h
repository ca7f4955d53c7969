#pragma once

#include "engine/render/gl/Gl.h"

namespace engine {

struct View;

/// A program whose vertex shader can call `vec4 Project(vec3 world)`.
class ViewProgram : public Gl::Program {
public:
    ViewProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = {});

    void Use(const View& view) const;
};

} // namespace engine

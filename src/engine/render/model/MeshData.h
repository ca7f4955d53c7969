#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

class Model;

/// Parts of one bone merged into triangles, clockwise from outside.
struct MeshData {
    struct Vertex {
        Vec3 position;
        /// On the hull: where, and how far, an outline one unit wide pushes it.
        Vec3 normal;
        /// Red, green and blue are halved, so that a part can be lighter than its palette colour.
        std::array<uint8_t, 4> color;
        uint8_t slot;
        uint8_t lit;
    };

    int bone = 0;
    bool translucent = false;
    /// A ball that holds it all.
    Vec3 center;
    float radius = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> surface;
    /// The outlined parts again, without creases, to be drawn swollen and inside out.
    std::vector<uint32_t> hull;
};

/// Wide scenery comes in several meshes, so that what is out of view can be left out.
std::vector<MeshData> BakeMeshes(const Model& model, float pixelsPerUnit);

} // namespace engine

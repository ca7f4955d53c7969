#pragma once

#include "engine/math/Vec3.h"

namespace engine {

struct MeshData;

/// Triangles in the graphics library's memory.
class Mesh {
public:
    /// Shader inputs from here on are free for what an instance brings.
    static constexpr unsigned kFirstInstanceInput = 4;

    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Tells it from every other mesh, the same way in every run.
    unsigned Id() const { return m_vertexArray; }
    int Bone() const { return m_bone; }
    bool IsTranslucent() const { return m_translucent; }
    bool HasHull() const { return m_hullIndices > 0; }
    Vec3 Center() const { return m_center; }
    float Radius() const { return m_radius; }

    void Bind() const;
    /// Of the bound mesh.
    void DrawSurface(int instances) const;
    void DrawHull(int instances) const;

private:
    unsigned m_vertexArray = 0, m_vertexBuffer = 0, m_indexBuffer = 0;
    int m_surfaceIndices, m_hullIndices;
    int m_bone;
    bool m_translucent;
    Vec3 m_center;
    float m_radius;
};

} // namespace engine

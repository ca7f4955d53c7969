#pragma once

#include <optional>

#include "engine/math/Affine.h"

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
    /// Binds it for one instance, seen along `forward` with outlines `outline` units wide. Once that has stayed the
    /// same for a few drawings, the triangles that the graphics library would cull are left out: the software renderer
    /// would transform and set them up for nothing, and still scenery is most of what it draws.
    void BindFor(const Affine& place, Vec3 forward, float outline) const;
    /// Of the bound mesh.
    void DrawSurface(int instances) const;
    void DrawHull(int instances) const;

private:
    struct Sighting {
        Affine place;
        Vec3 forward;
        float outline;

        bool operator==(const Sighting& other) const;
    };

    /// The triangles of each side that can face the right way for one sighting.
    struct Facing {
        Sighting sighting;
        unsigned vertexArray, indexBuffer;
        int surfaceIndices, hullIndices;
    };

    /// False if the triangles cannot be read back.
    bool MakeFacing(const Sighting& sighting) const;
    void SetVertexInputs() const;

    unsigned m_vertexArray = 0, m_vertexBuffer = 0, m_indexBuffer = 0;
    int m_vertices;
    int m_surfaceIndices, m_hullIndices;
    int m_bone;
    bool m_translucent;
    Vec3 m_center;
    float m_radius;

    mutable Sighting m_lastSighting{{}, {}, 0};
    /// How many bindings in a row have been for the last sighting.
    mutable int m_steadyBindings = 0;
    mutable std::optional<Facing> m_facing;
    mutable bool m_facingBound = false;
};

} // namespace engine

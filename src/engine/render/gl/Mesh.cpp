#include "engine/render/gl/Mesh.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/model/MeshData.h"

namespace engine {

Mesh::Mesh(const MeshData& data)
    : m_surfaceIndices(static_cast<int>(data.surface.size())),
      m_hullIndices(static_cast<int>(data.hull.size())),
      m_bone(data.bone),
      m_translucent(data.translucent),
      m_center(data.center),
      m_radius(data.radius) {
    using Vertex = MeshData::Vertex;
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    Bind();

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(Vertex), data.vertices.data(), GL_STATIC_DRAW);
    Gl::SetInput(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetInput(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetInput(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::SetInput(3, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, slot));

    std::vector<uint32_t> indices = data.surface;
    indices.insert(indices.end(), data.hull.begin(), data.hull.end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

Mesh::~Mesh() {
    if (!Gl::HasContext()) return;
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void Mesh::Bind() const {
    glBindVertexArray(m_vertexArray);
}

void Mesh::DrawSurface(int instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, m_surfaceIndices, GL_UNSIGNED_INT, nullptr, instances);
}

void Mesh::DrawHull(int instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, m_hullIndices, GL_UNSIGNED_INT,
                            Gl::BufferOffset(m_surfaceIndices * sizeof(uint32_t)), instances);
}

} // namespace engine

/*
 * Holds one mesh in graphics memory and draws its surface and its hull from a shared index buffer.
 * Bind selects all the triangles. BindFor counts how long the view of an instance has stayed the
 * same, and then has MakeFacing build a second, shorter index buffer over the same vertices. Both
 * leave a note of which set is bound, and DrawSurface and DrawHull read it, so one of the two must
 * come before any drawing.
 */
#include "engine/render/gl/Mesh.h"

#include <cstring>
#include <limits>

#include "engine/render/Drawing.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/model/MeshData.h"

namespace engine {

Mesh::Mesh(const MeshData& data)
    : m_vertices(static_cast<int>(data.vertices.size())),
      m_surfaceIndices(static_cast<int>(data.surface.size())),
      m_hullIndices(static_cast<int>(data.hull.size())),
      m_bone(data.bone),
      m_translucent(data.translucent),
      m_center(data.center),
      m_radius(data.radius) {
    using Vertex = MeshData::Vertex;
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // The vertex array must be bound before the index buffer, because it records that binding
    // along with the inputs.
    Bind();

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(Vertex), data.vertices.data(), GL_STATIC_DRAW);
    SetVertexInputs();

    // The surface's indices come first and the hull's follow; DrawHull and MakeFacing count on
    // this layout.
    std::vector<uint32_t> indices = data.surface;
    indices.insert(indices.end(), data.hull.begin(), data.hull.end());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
}

Mesh::~Mesh() {
    if (!Gl::HasContext()) return;
    // The facing set owns only its vertex array and its indices. Its vertices are the mesh's own,
    // deleted once below.
    if (m_facing) {
        glDeleteVertexArrays(1, &m_facing->vertexArray);
        glDeleteBuffers(1, &m_facing->indexBuffer);
    }
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

// Needs the target vertex array and the vertex buffer bound. It serves both the full and the
// facing array, so their inputs cannot drift apart.
void Mesh::SetVertexInputs() const {
    using Vertex = MeshData::Vertex;
    Gl::SetInput(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetInput(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetInput(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // These two bytes are normalised like the colour's, so the shader receives them as 0 to 1.
    Gl::SetInput(3, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, slot));
}

// Compares exactly, without tolerance: the slightest movement makes another sighting, since
// triangles left out for one may be needed in the other.
bool Mesh::Sighting::operator==(const Sighting& other) const {
    const auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    return same(place.x, other.place.x) && same(place.y, other.place.y) && same(place.z, other.place.z) &&
           same(place.origin, other.place.origin) && same(forward, other.forward) && outline == other.outline;
}

void Mesh::Bind() const {
    glBindVertexArray(m_vertexArray);
    m_facingBound = false;
}

// The full set and the facing set have separate vertex arrays, so instance inputs set on one are
// not there on the other. Callers set them after this call, on whichever array it bound.
void Mesh::BindFor(const Affine& place, Vec3 forward, float outline) const {
    // A surface and a hull are bound for each drawing. Waiting some frames spares the work to what stands still, not
    // to a monster that stops for a moment.
    constexpr int kSteady = 20;
    const Sighting sighting{place, forward, outline};
    if (sighting == m_lastSighting) {
        ++m_steadyBindings;
    } else {
        m_lastSighting = sighting;
        // The first binding of a sighting counts as 0, so the 21st in a row reaches the limit. A
        // mesh bound by turns for two places starts again each time and keeps its full set.
        m_steadyBindings = 0;
    }
    // If reading back fails, the count drops so low that no new attempt follows while the sighting
    // lasts. Another sighting sets it to 0 and allows one again.
    if (m_steadyBindings >= kSteady && !(m_facing && m_facing->sighting == sighting) && !MakeFacing(sighting))
        m_steadyBindings = std::numeric_limits<int>::min();
    // This does not ask for steadiness: a thing that returns to exactly the sighting of its facing
    // set gets that set at once.
    if (m_facing && m_facing->sighting == sighting) {
        glBindVertexArray(m_facing->vertexArray);
        m_facingBound = true;
    } else {
        Bind();
    }
}

// Moves the vertices on the processor as the shader would, keeps the triangles that can face the
// right way, and stores their indices. If reading back fails, the earlier facing set is untouched.
bool Mesh::MakeFacing(const Sighting& sighting) const {
    using Vertex = MeshData::Vertex;
    // Copies a buffer back by mapping it, as OpenGL ES 3.0 has no call that reads one directly.
    // The copy target is used because binding an index buffer to its usual target would alter the
    // bound vertex array.
    const auto read = [](GLuint buffer, size_t bytes, auto& into) {
        into.resize(bytes / sizeof(into[0]));
        glBindBuffer(GL_COPY_READ_BUFFER, buffer);
        const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
        if (mapped) {
            std::memcpy(into.data(), mapped, bytes);
            glUnmapBuffer(GL_COPY_READ_BUFFER);
        }
        glBindBuffer(GL_COPY_READ_BUFFER, 0);
        return mapped != nullptr;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    if (!read(m_vertexBuffer, m_vertices * sizeof(Vertex), vertices) ||
        !read(m_indexBuffer, (m_surfaceIndices + m_hullIndices) * sizeof(uint32_t), indices))
        return false;

    // Where the vertex shader puts each corner, on the surface and on the hull.
    const Affine& place = sighting.place;
    // The squared scale along each axis. Dividing a normal by it and then applying the placement
    // leaves a division by the scale, which keeps normals upright under uneven scaling: at a scale
    // of 2, x is divided by 4, then doubled. The small term prevents a division by zero on a
    // flattened axis.
    const Vec3 squares{Vec3::Dot(place.x, place.x) + 1e-8f, Vec3::Dot(place.y, place.y) + 1e-8f,
                       Vec3::Dot(place.z, place.z) + 1e-8f};
    // Below a scale of 0.5 along x the outline shrinks with the object: at 0.25 it has half its
    // width.
    const float reach = sighting.outline * std::min(1.0f, 2 * std::sqrt(squares.x));
    std::vector<Vec3> onSurface, onHull;
    for (const Vertex& vertex : vertices) {
        const Vec3 n = vertex.normal;
        const Vec3 outward = place.Direction({n.x / squares.x, n.y / squares.y, n.z / squares.z}).Normalized();
        onSurface.push_back(place.Point(vertex.position));
        // The direction is normalised, so the length of the stored normal sets this corner's share
        // of the outline: a length of 0.5 moves it half as far.
        onHull.push_back(onSurface.back() + outward * (n.Length() * reach));
    }
    // Facing the camera, a triangle runs clockwise on the screen. Those near the edge are kept, whatever rounding
    // the graphics library does.
    constexpr float kEdgeOn = 0.02f;
    const auto keep = [&](std::span<const uint32_t> from, const std::vector<Vec3>& corners, float side,
                          std::vector<uint32_t>& kept) {
        for (size_t i = 0; i + 2 < from.size(); i += 3) {
            const Vec3 a = corners[from[i]], b = corners[from[i + 1]], c = corners[from[i + 2]];
            const Vec3 normal = Vec3::Cross(b - a, c - a);
            // Compares the cosine between normal and view with the margin, without normalising
            // either. A cosine of 0.01 is kept and one of 0.03 dropped for the surface; for the
            // hull, `side` turns the test round to keep the far side. A triangle without area has
            // a zero normal and is dropped, as 0 is not less than 0.
            if (Vec3::Dot(normal, sighting.forward) * side < kEdgeOn * normal.Length() * sighting.forward.Length())
                kept.insert(kept.end(), {from[i], from[i + 1], from[i + 2]});
        }
    };
    std::vector<uint32_t> kept;
    keep(std::span(indices).first(m_surfaceIndices), onSurface, 1, kept);
    // Taken before the hull is appended, this is both the surface's count and the place where the
    // hull begins.
    const auto surfaceIndices = static_cast<int>(kept.size());
    keep(std::span(indices).subspan(m_surfaceIndices), onHull, -1, kept);

    // The objects are made once. A later sighting only replaces the indices and the counts.
    if (!m_facing) {
        // The caller's instance buffer stays bound.
        GLint arrayBuffer = 0;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        m_facing = Facing{sighting, 0, 0, 0, 0};
        glGenVertexArrays(1, &m_facing->vertexArray);
        glGenBuffers(1, &m_facing->indexBuffer);
        glBindVertexArray(m_facing->vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        SetVertexInputs();
        // Bound while the facing array is, so that the array records it. Filling the buffer
        // further down leaves that link intact.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_facing->indexBuffer);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    }
    m_facing->sighting = sighting;
    m_facing->surfaceIndices = surfaceIndices;
    m_facing->hullIndices = static_cast<int>(kept.size()) - surfaceIndices;
    // Filled through a copy target, which belongs to no vertex array, so this works whichever
    // array is bound.
    glBindBuffer(GL_COPY_WRITE_BUFFER, m_facing->indexBuffer);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(kept.size() * sizeof(uint32_t)), kept.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    return true;
}

// Draws from the start of the bound index buffer. A facing set was culled for a single placement,
// so it suits only the instance that BindFor was given.
void Mesh::DrawSurface(int instances) const {
    const int count = m_facingBound ? m_facing->surfaceIndices : m_surfaceIndices;
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, instances);
    Gl::CountDraw(DrawCounts::Surfaces, static_cast<long>(count) / 3 * instances);
}

void Mesh::DrawHull(int instances) const {
    const int count = m_facingBound ? m_facing->hullIndices : m_hullIndices;
    // The hull starts after the surface's indices in either set. With 300 of them at 4 bytes each,
    // the offset is 1200 bytes.
    const int first = m_facingBound ? m_facing->surfaceIndices : m_surfaceIndices;
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, Gl::BufferOffset(first * sizeof(uint32_t)),
                            instances);
    // Three indices make a triangle, so 300 indices and 2 instances count as 200.
    Gl::CountDraw(DrawCounts::Outlines, static_cast<long>(count) / 3 * instances);
}

} // namespace engine

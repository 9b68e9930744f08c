/*
 * Streams vertices through one GL buffer and sorts them into runs by texture. A DrawList is filled
 * between Begin and End, and its runs are index ranges that fit DrawRange once its vertices have
 * been uploaded. Upload replaces the former contents, so ranges refer to the latest upload only.
 */
#include "platform/render/VertexStream.h"

#include <cstddef>

#include "platform/render/Shaders.h"

namespace render {

VertexStream::VertexStream() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(shaders::kPosition);
    glVertexAttribPointer(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(shaders::kUv);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(shaders::kColor);
    glVertexAttribPointer(shaders::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glDisableVertexAttribArray(shaders::kNormal);
    glBindVertexArray(0);
}

VertexStream::~VertexStream() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void VertexStream::Draw(const std::vector<Vertex>& vertices) {
    Upload(vertices);
    DrawRange(0, vertices.size());
}

void VertexStream::Upload(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const size_t bytes = vertices.size() * sizeof(Vertex);
    // A fresh store each time lets the driver keep drawing from the old one without a stall.
    if (bytes > _capacity) _capacity = bytes * 2;
    // The store grows to twice the need: 1200 bytes arriving at a capacity of 1000 make it 2400.
    // It never shrinks.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void VertexStream::DrawRange(size_t first, size_t count) {
    if (count == 0) return;
    glBindVertexArray(_vao);
    // With the normal array disabled, the shader reads this constant. It belongs to the context
    // and not to the vertex array object, so it is set for each draw.
    glVertexAttrib3f(shaders::kNormal, 0, 0, -1);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

std::vector<Vertex>& DrawList::Begin(const DrawState& state) {
    if (runs.empty() || !(runs.back().state == state)) runs.push_back({state, vertices.size(), 0});
    return vertices;
}

void DrawList::End() {
    // Counting from the run's first vertex also covers merged runs: six more vertices on a run of
    // six give 12.
    if (!runs.empty()) runs.back().count = vertices.size() - runs.back().first;
}

void AppendQuad(std::vector<Vertex>& out, const Vertex& a, const Vertex& b, const Vertex& c,
                const Vertex& d) {
    // The quad is split along the edge from a to c, giving a, b, c and a, c, d with the same
    // winding.
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    out.push_back(a);
    out.push_back(c);
    out.push_back(d);
}

}  // namespace render

#pragma once
// Geometry made fresh every frame (UI quads, glyphs, trails, lines) streamed through one buffer.
#include <vector>

#include <epoxy/gl.h>

#include "platform/engine/Math.h"

namespace render {

// Vertex colours travel as four floats.
inline engine::Vec4 ToVec(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

struct Vertex {
    engine::Vec3 position{0};
    engine::Vec2 uv{0};
    engine::Vec4 color{1};
};

class VertexStream {
  public:
    VertexStream();
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    // Draws the vertices as triangles (three per triangle); the normal slot reads (0, 0, -1).
    void Draw(const std::vector<Vertex>& vertices);
    // The same in two steps: one upload, then any number of ranges of it.
    void Upload(const std::vector<Vertex>& vertices);
    void DrawRange(size_t first, size_t count);

  private:
    GLuint _vao = 0, _vbo = 0;
    size_t _capacity = 0;
};

// Runs of vertices that share a texture, in the order they must be drawn. Consecutive runs with
// the same state merge, which is all the batching the UI needs: one draw per texture change.
struct DrawState {
    GLuint texture = 0;  // 0 or the white stand-in: plain colour
    bool operator==(const DrawState&) const = default;
};

struct DrawRun {
    DrawState state;
    size_t first = 0, count = 0;
};

class DrawList {
  public:
    std::vector<Vertex> vertices;
    std::vector<DrawRun> runs;

    // Starts a run (or extends the last one) and returns where its vertices go.
    std::vector<Vertex>& Begin(const DrawState& state);
    // Closes the vertices appended since Begin into the current run.
    void End();
    bool Empty() const { return vertices.empty(); }
    void Clear() {
        vertices.clear();
        runs.clear();
    }
};

// Appends the two triangles of a quad given by its corners in drawing order around the edge.
void AppendQuad(std::vector<Vertex>& out, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

}  // namespace render

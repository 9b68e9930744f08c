/*
 * Turns trails and lines into flat ribbons that face the eye. TrailPoints and LinePoints reduce
 * their component to points with a position, width and colour; RibbonTriangles widens those points
 * sideways and joins neighbours with quads. The result depends on the eye position, so it has to
 * be rebuilt when the eye moves.
 */
#include "platform/render/RibbonGeometry.h"

#include "platform/engine/Transform.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/TrailRenderer.h"

namespace render {
namespace {

using engine::Vec3;

}  // namespace

std::vector<Vertex> RibbonTriangles(const std::vector<RibbonPoint>& pts, const Vec3& eye, bool loop) {
    std::vector<Vertex> out;
    const size_t n = pts.size();
    if (n < 2) return out;
    std::vector<Vec3> sides(n);
    Vec3 last(0, 1, 0);
    for (size_t i = 0; i < n; ++i) {
        // The tangent runs between both neighbours. An open end uses itself as the missing one,
        // while a loop wraps round.
        const size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : i);
        const size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
        Vec3 tangent = pts[next].position - pts[prev].position;
        // The cross product is at right angles to both the ribbon and the line to the eye, which
        // turns the flat side towards the viewer.
        Vec3 side = glm::cross(tangent, eye - pts[i].position);
        // Points on top of each other or a piece pointing at the eye: keep the previous direction.
        if (glm::dot(side, side) < 1e-12f) side = last;
        side = glm::normalize(side);
        last = side;
        sides[i] = side * (pts[i].width * 0.5f);
    }
    // Four points make three pieces when open and four in a loop, whose last piece joins point 3
    // to point 0 with u from 0.75 to 1. Neighbouring pieces share their side offsets, so they meet
    // without a gap.
    const size_t pieces = loop ? n : n - 1;
    for (size_t k = 0; k < pieces; ++k) {
        const size_t i = k, j = (k + 1) % n;
        const float u0 = static_cast<float>(k) / static_cast<float>(pieces);
        const float u1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
        const Vertex a{pts[i].position - sides[i], {u0, 0}, ToVec(pts[i].color)};
        const Vertex b{pts[i].position + sides[i], {u0, 1}, ToVec(pts[i].color)};
        const Vertex c{pts[j].position + sides[j], {u1, 1}, ToVec(pts[j].color)};
        const Vertex d{pts[j].position - sides[j], {u1, 0}, ToVec(pts[j].color)};
        AppendQuad(out, a, b, c, d);
    }
    return out;
}

std::vector<RibbonPoint> TrailPoints(const engine::TrailRenderer& trail) {
    std::vector<Vec3> positions;
    for (const auto& p : trail.Points()) positions.push_back(p.position);
    if (positions.empty()) return {};
    const Vec3 head = trail.transform()->Position();
    // While emitting, the ribbon is extended to the object's current position, unless the last
    // point is already there and would be doubled.
    if (trail.emitting && glm::length(head - positions.back()) > 1e-5f) positions.push_back(head);
    std::vector<RibbonPoint> out;
    const size_t n = positions.size();
    for (size_t i = 0; i < n; ++i) {
        // 0 at the newest point, 1 at the oldest.
        const float f = n > 1 ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 0.f;
        out.push_back({positions[i], trail.WidthAt(f), trail.ColorAt(f)});
    }
    return out;
}

std::vector<RibbonPoint> LinePoints(const engine::LineRenderer& line) {
    std::vector<RibbonPoint> out;
    const int n = line.PositionCount();
    for (int i = 0; i < n; ++i) {
        // Runs from 0 at the first point to 1 at the last. A single point takes 0, which avoids
        // dividing by zero.
        const float f = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
        out.push_back({line.WorldPosition(i), line.WidthAt(f), line.ColorAt(f)});
    }
    return out;
}

}  // namespace render

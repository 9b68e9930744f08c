/*
 * Keeps blend-shape weights beside a shared mesh and bakes them into a copy of it, leaving the
 * shared mesh untouched.
 */
#include "platform/scene/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    _weights.clear();
}

std::string SkinnedMeshRenderer::GetBlendShapeName(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return "";
    return _mesh->blendShapes[static_cast<size_t>(index)].name;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount() || static_cast<size_t>(index) >= _weights.size()) return 0;
    return _weights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    // The list grows only as far as the highest index written: setting index 3 on an empty list
    // makes four entries, the first three 0.
    if (_weights.size() <= static_cast<size_t>(index)) _weights.resize(static_cast<size_t>(index) + 1, 0.f);
    _weights[static_cast<size_t>(index)] = weight;
}

Mesh SkinnedMeshRenderer::BakeMesh() const {
    if (!_mesh) return Mesh();
    Mesh out = *_mesh;
    for (int s = 0; s < BlendShapeCount(); ++s) {
        // A weight of 50 adds half of each delta, and shapes add up on the same vertices. Bones
        // play no part in the result.
        const float w = GetBlendShapeWeight(s) / 100.f;
        if (w == 0) continue;
        const auto& deltas = _mesh->blendShapes[static_cast<size_t>(s)].deltaVertices;
        for (size_t i = 0; i < out.vertices.size() && i < deltas.size(); ++i)
            out.vertices[i] += deltas[i] * w;
    }
    out.RecalculateBounds();
    return out;
}

}  // namespace engine

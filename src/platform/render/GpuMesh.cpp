/*
 * Copies engine meshes into GL buffers and caches the copies. GpuMesh owns a vertex array and four
 * buffers; Upload can be called again to refill them, and Draw uses what the last Upload left.
 * MeshCache keys shared copies by mesh address and baked copies by renderer address. A pointer it
 * returns holds only until the entry is replaced, erased or swept.
 */
#include "platform/render/GpuMesh.h"

#include <algorithm>

#include "platform/render/Shaders.h"
#include "platform/scene/SkinnedMeshRenderer.h"

namespace render {
namespace {

// The indices must already be checked against the normals, as Upload does. The tolerance grows for
// normals longer than 1: at length 10, corners may differ by 0.001. A mesh without triangles
// counts as flat.
bool HasFlatFaces(const std::vector<engine::Vec3>& normals, const std::vector<uint32_t>& indices) {
    const auto same = [&](uint32_t a, uint32_t b) {
        return glm::length(normals[a] - normals[b]) <= 1e-4f * std::max(1.f, glm::length(normals[a]));
    };
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        if (!same(indices[t], indices[t + 1]) || !same(indices[t], indices[t + 2])) return false;
    return true;
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(4, _buffers);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(4, _buffers);
    glDeleteVertexArrays(1, &_vao);
}

void GpuMesh::Upload(const engine::Mesh& mesh) {
    const size_t n = mesh.vertices.size();
    std::vector<engine::Vec3> normals = mesh.normals;
    if (normals.size() != n) normals.assign(n, engine::Vec3(0, 1, 0));
    std::vector<engine::Vec2> uv = mesh.uv;
    if (uv.size() != n) uv.assign(n, engine::Vec2(0));
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    for (uint32_t i : mesh.triangles)
        if (i >= n) {
            indices.clear();  // a broken mesh draws nothing rather than reading past its buffers
            break;
        } else {
            indices.push_back(i);
        }

    glBindVertexArray(_vao);
    auto attribute = [&](int slot, GLuint buffer, const void* data, size_t bytes, int components) {
        // The pointer call below records whichever buffer is bound at that moment, so the bind has
        // to come first.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    attribute(shaders::kPosition, _buffers[0], mesh.vertices.data(), n * sizeof(engine::Vec3), 3);
    attribute(shaders::kNormal, _buffers[1], normals.data(), n * sizeof(engine::Vec3), 3);
    attribute(shaders::kUv, _buffers[2], uv.data(), n * sizeof(engine::Vec2), 2);
    glDisableVertexAttribArray(shaders::kColor);
    // The element buffer binding is part of the bound vertex array, so this must come before the
    // unbind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    _indexCount = static_cast<GLsizei>(indices.size());
    _flatFaces = HasFlatFaces(normals, indices);
}

void GpuMesh::Draw() const {
    if (_indexCount == 0) return;
    glBindVertexArray(_vao);
    // Meshes carry no vertex colours: the colour slot reads as white.
    glVertexAttrib4f(shaders::kColor, 1, 1, 1, 1);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

const GpuMesh* MeshCache::Get(const engine::MeshPtr& mesh) {
    if (!mesh || mesh->triangles.empty()) return nullptr;
    auto it = _shared.find(mesh.get());
    // An address can come back for a new mesh once the old one is gone: the weak pointer tells.
    if (it != _shared.end() && it->second.mesh.lock() == mesh) return it->second.gpu.get();
    // The entry holds the mesh weakly, so the cache does not keep it alive. Storing it below also
    // replaces what a dead mesh left at the same address.
    Shared entry{mesh, std::make_unique<GpuMesh>()};
    entry.gpu->Upload(*mesh);
    const GpuMesh* gpu = entry.gpu.get();
    _shared[mesh.get()] = std::move(entry);
    return gpu;
}

const GpuMesh* MeshCache::GetSkinned(const engine::SkinnedMeshRenderer& r) {
    const engine::MeshPtr& mesh = r.sharedMesh();
    if (!mesh || mesh->triangles.empty()) return nullptr;
    std::vector<float> weights(static_cast<size_t>(mesh->BlendShapeCount()));
    bool any = false;
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i] = r.GetBlendShapeWeight(static_cast<int>(i));
        any = any || weights[i] != 0;
    }
    if (!any) {
        // With every weight at zero the baked copy is freed at once and the shared upload serves
        // instead.
        _skinned.erase(&r);
        return Get(mesh);
    }
    Skinned& s = _skinned[&r];
    s.used = true;
    // Bakes on first use, for a different mesh or for changed weights. The comparison is exact, so
    // even a tiny change bakes again.
    if (!s.gpu || s.mesh != mesh || s.weights != weights) {
        if (!s.gpu) s.gpu = std::make_unique<GpuMesh>();
        s.gpu->Upload(r.BakeMesh());
        s.mesh = mesh;
        s.weights = std::move(weights);
    }
    return s.gpu.get();
}

void MeshCache::Sweep() {
    // Skinned entries own their mesh, so a mesh that only the next line releases loses its shared
    // copy one sweep later.
    std::erase_if(_shared, [](const auto& e) { return e.second.mesh.expired(); });
    std::erase_if(_skinned, [](const auto& e) { return !e.second.used; });
    // Clearing the marks starts a new period: a copy must pass through GetSkinned before the next
    // sweep to survive it.
    for (auto& [r, s] : _skinned) s.used = false;
}

}  // namespace render

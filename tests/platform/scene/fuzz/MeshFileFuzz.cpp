// Mesh files come from content that may be damaged in any way: the parser must refuse or give a
// consistent mesh, never crash, and everything it accepts must be usable by the renderer as is.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/scene/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto mesh = engine::MeshFile::Parse(text, "fuzz", error);
    if (!mesh) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!mesh->Validate().empty()) std::abort();
    if (mesh->normals.size() != mesh->vertices.size()) std::abort();
    // Centre and half size round off at large magnitudes, so allow for a few units in the last place.
    engine::Bounds b = mesh->LocalBounds();
    const engine::Vec3 far = glm::max(glm::abs(b.Min()), glm::abs(b.Max()));
    b.Expand(1e-3f + 1e-5f * std::max(far.x, std::max(far.y, far.z)));
    for (const auto& v : mesh->vertices)
        if (!b.Contains(v)) std::abort();
    return 0;
}

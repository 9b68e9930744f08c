#include "platform/scene/MeshRenderer.h"

#include "platform/scene/MeshFilter.h"
#include "platform/scene/TextMesh.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
    if (const auto* f = GetComponent<MeshFilter>(); f && f->mesh) return f->mesh->LocalBounds();
    if (const auto* t = GetComponent<TextMesh>()) return t->LocalBounds();
    return Bounds();
}

}  // namespace engine

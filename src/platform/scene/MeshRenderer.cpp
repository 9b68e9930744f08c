/*
 * Answers with the box of the MeshFilter's mesh, falling through to the TextMesh when the filter
 * has no mesh, and keeps both component pointers until StructureVersion() changes.
 */
#include "platform/scene/MeshRenderer.h"

#include "platform/scene/MeshFilter.h"
#include "platform/scene/TextMesh.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
    if (_sourceVersion != StructureVersion()) {
        _sourceVersion = StructureVersion();
        _filter = GetComponent<MeshFilter>();
        _text = GetComponent<TextMesh>();
    }
    if (_filter && _filter->mesh) return _filter->mesh->LocalBounds();
    if (_text) return _text->LocalBounds();
    return Bounds();
}

}  // namespace engine

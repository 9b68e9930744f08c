#include "platform/scene/Renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/scene/Culling.h"

namespace engine {

namespace {
std::vector<Renderer*>& EnabledList() {
    static std::vector<Renderer*> list;
    return list;
}
std::vector<Renderer*>& WatchedList() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

const std::vector<Renderer*>& Renderer::AllEnabled() {
    return EnabledList();
}

const std::vector<Renderer*>& Renderer::AllWatched() {
    return WatchedList();
}

bool Renderer::IsVisible() const {
    if (!_watched) {
        // Nobody read it before, so no frame has kept it up to date: work it out now.
        auto* self = const_cast<Renderer*>(this);
        self->WatchVisibility();
        if (IsActiveAndEnabled()) self->_visible = Culling::SeenByAnyCamera(*this);
    }
    return _visible;
}

void Renderer::WatchVisibility() {
    if (_watched) return;
    _watched = true;
    if (IsActiveAndEnabled()) WatchedList().push_back(this);
}

void Renderer::Awake() {
    Culling::EnsureEveryFrame();
}

void Renderer::OnEnable() {
    EnabledList().push_back(this);
    if (_watched) WatchedList().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(EnabledList(), this);
    if (_watched) std::erase(WatchedList(), this);
    _visible = false;
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    // Materials loaded from content fill the list without the ownership marks.
    _own.resize(_materials.size(), false);
    if (_materials.empty()) {
        _materials.push_back(std::move(m));
        _own.push_back(false);
    } else {
        _materials[0] = std::move(m);
        _own[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    _own.assign(_materials.size(), false);
}

void Renderer::MakeOwn(size_t slot) {
    _own.resize(_materials.size(), false);
    if (_own[slot] || !_materials[slot]) return;
    auto copy = std::make_shared<Material>(*_materials[slot]);
    copy->SetName(_materials[slot]->Name() + " (Instance)");
    _materials[slot] = std::move(copy);
    _own[slot] = true;
}

MaterialPtr Renderer::material() {
    if (_materials.empty()) return nullptr;
    MakeOwn(0);
    return _materials[0];
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (size_t i = 0; i < _materials.size(); ++i) MakeOwn(i);
    return _materials;
}

void Renderer::SetMaterial(MaterialPtr m) {
    SetSharedMaterial(std::move(m));
    _own[0] = _materials[0] != nullptr;
}

Bounds Renderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Transform* t = transform();
    // Compared bit for bit, so that a box of the same value (a zero of the other sign, a NaN) still
    // gives exactly what working it out again would.
    if (_boundsVersion == t->WorldVersion() && std::memcmp(&local, &_boundsLocal, sizeof(Bounds)) == 0)
        return _boundsWorld;
    _boundsWorld = local.Transformed(t->LocalToWorldMatrix());
    _boundsLocal = local;
    _boundsVersion = t->WorldVersion();  // read after the matrix: reading it leaves the transform clean
    return _boundsWorld;
}

}  // namespace engine

#pragma once
// What a pool makes its instances from: a content template, or a live object used as a prefab.
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRef.h"

namespace pool {

struct SpawnSource {
    engine::TemplateRef templ;
    const engine::GameObject* prefab = nullptr;

    SpawnSource() = default;
    SpawnSource(const engine::TemplateRef& t) : templ(t) {}
    SpawnSource(const engine::GameObject* p) : prefab(p) {}

    bool Valid() const { return templ.Valid() || prefab != nullptr; }
};

}  // namespace pool

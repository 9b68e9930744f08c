#pragma once
// The shared materials: those defined in content, loaded once, and those made in code and added
// here. Every renderer naming a material draws with the same object, so a change to it shows on all
// of them (a renderer's own copy is made through Renderer::material()).
//
// A key without '/' is an added material or the file "materials/<key>.json"; a key with '/' is a
// content path (".json" added when it has no extension).
#include <string>

#include "platform/scene/Material.h"

namespace engine::Materials {

// Null when there is no such material. Throws ContentError naming the file when it is broken.
MaterialPtr Find(const std::string& key);
// As Find, but a missing material is a ContentError too.
MaterialPtr Get(const std::string& key);
// A new material made in code, findable under its name from now on.
MaterialPtr Create(const std::string& name, const std::string& shader = "Standard");
void Add(const std::string& key, MaterialPtr material);
// The key a shared material is known by; "" for materials not in the library (per-object copies).
std::string KeyOf(const MaterialPtr& material);
// Forgets a material, so that the next Find reads its file again; renderers keep what they hold.
void Unload(const std::string& key);
void Clear();

}  // namespace engine::Materials

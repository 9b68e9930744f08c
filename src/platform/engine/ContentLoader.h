#pragma once
// Builds scene objects from content JSON.
//
// A scene file:    {"objects": [ <object>, ... ]}
// A template file: <object>  (one tree)
// An object:
//   {"name": "Ball", "tag": "Ball", "layer": "Default" | 0, "active": true,
//    "position": [0, 0, 0], "rotation": [0, 0, 0] (Euler degrees), "scale": [1, 1, 1],
//    "components": [{"type": "Camera", "enabled": true, "<field>": <value>, ...}],
//    "children": [ <object>, ... ]}
// or an instance of a template, whose root takes the listed overrides (name, tag, layer, active,
// transform) and whose components of the listed types take the listed field values (types it lacks
// are added); extra "children" are added under it:
//   {"template": "templates/ball", "name": "Ball2", "components": [...], "children": [...]}
// Object references in fields are {"object": "Root/Child/Grandchild"}, a path from the root objects of
// the same file (for a template, its root). Everything is created and wired before any Awake runs.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ContentError.h"
#include "platform/engine/TemplateRef.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
struct Scene;

namespace Content {

// Reads "scenes.json" ({"scenes": [{"name": "start", "path": "scenes/start"}, ...]}, index 0 first),
// sets the engine's scene list and makes the engine build scenes from their files.
void InstallScenes(Engine& engine, const std::string& listPath = "scenes.json");
// Builds the objects of the scene's file into the scene. Throws ContentError.
void BuildScene(Scene& scene);
// Builds the objects of a scene-format JSON value (used by tests and tools).
void BuildObjects(const nlohmann::json& sceneJson, const std::string& fileName, Scene* scene);

// Makes a copy of a template under `parent` (a root when null), named after the template root with
// "(Clone)" appended. Throws ContentError when the template is missing or broken.
GameObject* Instantiate(const TemplateRef& templ, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
// Deep-copies a live object tree through the registered fields of its components; references to
// objects inside the tree point into the copy, others keep their target.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// The JSON form of a live object tree, as Instantiate(original) copies it.
nlohmann::json Describe(const GameObject* root);

}  // namespace Content
}  // namespace engine

#pragma once
// Scenes: named sets of root objects, loaded from content and unloaded as a whole.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Transform;
class GameObject;

enum class LoadSceneMode { Single, Additive };

struct Scene {
    std::string name;
    std::string path;     // content path of the scene file ("" for built-in scenes)
    int buildIndex = -1;  // position in the scene list, -1 for scenes outside it
    int handle = 0;       // unique per loaded scene
    bool isLoaded = false;
    std::vector<Transform*> roots;
    std::vector<GameObject*> RootObjects() const;
};

// A background scene load: progress rises to 0.9 while the scene is read and to 1 when it is in.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    // While false the load holds at 0.9 and the scene does not appear.
    bool allowSceneActivation = true;
    std::function<void(AsyncOperation&)> completed;
};

}  // namespace engine

#pragma once
// The engine runtime: owns every scene object, runs the frame loop and the fixed step, keeps the
// clocks, the input state, the scenes and the application settings. One engine is current at a time;
// the static facades (Time, Application, Screen, SceneManager) read it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace engine {

class Component;

// Where extra systems (physics, animation, tweens, renderers) join the frame.
enum class Phase {
    FixedStep,   // after the components' FixedUpdate, once per fixed step (physics simulates here)
    Update,      // after the components' Update and the routines (animators, tweens)
    LateUpdate,  // after the components' LateUpdate
    Render,      // the driver draws here
    EndOfFrame,  // after end-of-frame routines, before destroyed objects are removed
};
using HookId = uint64_t;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();
    // Unique per engine made in this process (an address may be reused, this never is).
    uint64_t Id() const { return _id; }

    // A per-engine service of type T (a tween manager, a physics world, ...), made on first use
    // with T(Engine&) and destroyed with the engine, after its objects.
    template <class T>
    T& Service() {
        auto& slot = _services[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }

    // --- Objects.
    GameObject* CreateObject(const std::string& name, Scene* scene = nullptr);
    // Destroys a scene object (with its children and components) or a single component at the
    // end of this frame (of the next one when called between frames), or `delay` game seconds later.
    void Destroy(Object* target, float delay = 0);
    // Between frames: carries out the destroys that are due now (tools and tests).
    void FlushDestroys();
    // Destroys at once; use only outside component callbacks of the same object.
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* go);
    // Finds an active object by name, or by a '/'-separated path from a root.
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    // The same into `out` (cleared first), for callers that ask every frame and keep the buffer.
    void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* t : ComponentsOfType<T>())
            if (Findable(t, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* t : ComponentsOfType<T>())
            if (Findable(t, includeInactive)) out.push_back(t);
        return out;
    }
    static bool Findable(const Component* c, bool includeInactive);
    size_t ObjectCount() const { return _objectCount; }
    // Every live object in creation order (for tools and tests).
    std::vector<GameObject*> AllObjects() const;

    // Holds Awake/OnEnable of newly made objects until the outermost batch ends, so that loaders
    // can wire references between the objects they create first.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

    // --- Frame loop.
    // Runs one frame that took `realDelta` real seconds.
    void Step(float realDelta);
    bool InFrame() const { return _inFrame; }
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    Input& input() { return _input; }
    HookId AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(HookId id);

    // --- Routines (see Component::StartRoutine).
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    size_t RunningRoutineCount() const;
    RoutineId StartChildRoutine(Routine::Handle parent, Routine child);  // for co_await of a routine

    // --- Scenes.
    // The scene list (index 0 is the start scene); normally read from content/scenes.json.
    void SetSceneList(std::vector<std::pair<std::string, std::string>> nameAndPath);
    const std::vector<std::pair<std::string, std::string>>& SceneList() const { return _sceneList; }
    // Builds a scene's objects from its path; the content loader installs itself here.
    void SetSceneBuilder(std::function<void(Scene&)> builder) { _sceneBuilder = std::move(builder); }
    // Loads at the end of the current frame (at once when called outside a frame).
    // Returns false when no scene of that name or index is in the scene list.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the next frames; null when the scene is unknown.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    bool UnloadScene(const std::string& name);
    // A load asked for and not yet in (a single load lands at the end of the frame it was asked in).
    bool IsLoadingScene() const { return !_loads.empty(); }
    Scene* ActiveScene() const { return _activeScene; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* PersistentScene() const { return _persistent.get(); }
    int LoadedSceneCount() const { return static_cast<int>(_scenes.size()); }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    // Called after every scene load with the scene and the mode.
    HookId AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> fn);
    void RemoveSceneLoadedListener(HookId id);

    // --- Application and screen.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Tells every component the application is quitting and asks the driver to stop.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    int ScreenWidth() const { return _screenW; }
    int ScreenHeight() const { return _screenH; }
    void SetScreenSize(int w, int h) {
        _screenW = w;
        _screenH = h;
    }
    int targetFrameRate = -1;  // -1: as fast as vertical sync allows
    int vSyncCount = 1;
    // Opens an address with the platform's handler; the driver installs one (none in tests).
    std::function<void(const std::string&)> urlHandler;
    std::vector<std::string> openedUrls;  // every address asked for, for tests and logs

    // Internal: component registration.
    void RegisterComponent(Component* c);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void OnObjectDeleted(GameObject* go);
    // Internal: the tag index, kept by GameObject::SetTag.
    void Tag(GameObject* go);
    void Untag(GameObject* go);

  private:
    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        std::shared_ptr<LifeToken> ownerLife;
        Routine::Handle handle;
        RoutineId parent = 0;
        int64_t suspendFrame = 0;
        bool running = false;
        bool dead = false;
    };
    struct Hook {
        HookId id;
        Phase phase;
        std::function<void()> fn;
        bool removed = false;  // removed during a pass; dropped when the passes are over
    };
    struct PendingDestroy {
        Object* target;
        std::shared_ptr<LifeToken> life;
        double at;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };

    void RunHooks(Phase phase);
    void RunStarts();
    void ResumeRoutines(bool endOfFrame);
    void Resume(size_t index);
    void FinishRoutine(size_t index);
    RoutineEntry* FindRoutine(RoutineId id);
    void ProcessDestroys();
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Compact();
    void DoLoad(const std::string& name, LoadSceneMode mode);
    int SceneIndex(const std::string& name) const;

    TimeState _time;
    Input _input;
    std::vector<std::unique_ptr<GameObject>> _objects;
    size_t _objectCount = 0;
    std::vector<Component*> _components;
    uint64_t _componentsVersion = 0;  // changes whenever _components does
    // The components with a FixedUpdate, Update or LateUpdate of their own that are enabled and
    // started, each list in registration order: the frame loop calls exactly these, and most of a
    // scene's components (parked pool instances, hidden screens) are not among them. A component
    // that joins or leaves a list while the list's pass runs is called in that pass exactly when it
    // comes after the one being called, as in a walk over every component in registration order.
    struct PhaseList {
        std::vector<Component*> list;
        bool running = false;
        ptrdiff_t cursor = -1;  // while running: the last index called (or where it was)
        uint64_t current = 0;   // while running: the order of the component last called
    };
    PhaseList _phases[3];
    uint64_t _nextOrder = 1;
    // Puts `c` into the lists or takes it out, after its enabled or started state changed.
    void UpdateRunnable(Component* c);
    void ListPhase(PhaseList& p, Component* c);
    void UnlistPhase(PhaseList& p, Component* c);
    void RunPhase(int list);

    // Every registered component that is a T, in registration order. Scenes are searched by type
    // many times a frame and change rarely, so the list is kept (one per type, for the engine that
    // asked last) until a component comes or goes.
    template <class T>
    const std::vector<T*>& ComponentsOfType() const {
        struct Cache {
            uint64_t engineId = 0;
            uint64_t version = 0;
            std::vector<T*> list;
        };
        static Cache cache;
        if (cache.engineId != _id || cache.version != _componentsVersion) {
            cache.engineId = _id;
            cache.version = _componentsVersion;
            cache.list.clear();
            for (auto* c : _components)
                if (auto* t = ComponentCast<T>(c)) cache.list.push_back(t);
        }
        return cache.list;
    }
    std::vector<Component*> _pendingActivation;  // held during a batch
    std::vector<Component*> _startQueue;
    std::vector<RoutineEntry> _routines;
    RoutineId _nextRoutine = 1;
    // Each hook stays where it is while a pass may be calling it (a hook may add or remove hooks).
    std::vector<std::unique_ptr<Hook>> _hooks;
    HookId _nextHook = 1;
    int _hookPasses = 0;
    bool _hooksRemoved = false;
    std::vector<PendingDestroy> _destroys;
    bool _needsCompact = false;
    int _batchDepth = 0;
    bool _inFrame = false;

    std::vector<std::pair<std::string, std::string>> _sceneList;
    std::function<void(Scene&)> _sceneBuilder;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _activeScene = nullptr;
    int _nextSceneHandle = 1;
    std::vector<PendingLoad> _loads;
    std::vector<std::pair<HookId, std::function<void(Scene&, LoadSceneMode)>>> _sceneListeners;

    bool _paused = false, _focused = true, _quitRequested = false;
    int _screenW = 1280, _screenH = 720;
    Engine* _previous = nullptr;
    uint64_t _id = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
    // The objects of each tag but "Untagged", in creation order (the order of _objects): tag
    // searches run many times a frame and most objects are untagged.
    std::unordered_map<std::string, std::vector<GameObject*>> _tagged;
};

}  // namespace engine

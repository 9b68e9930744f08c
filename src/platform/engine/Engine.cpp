/*
 * Runs the frame loop and owns the objects, scenes and coroutines it works on. Activation calls
 * Awake and OnEnable and queues the component for Start, and only a started, enabled component
 * enters the per-phase lists that Step walks. Destroys, and loads asked for inside a frame, wait
 * until Step is nearly done, so callbacks can request them freely. Callbacks may delete almost
 * anything, so loops hold life tokens or copies rather than bare pointers. Removed objects and
 * components leave empty slots, which Compact closes later.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/Snapshot.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

// Engines nest like a stack: the newest becomes current and remembers the one before it, which its
// destructor restores. They must therefore be destroyed in reverse order of construction. An
// unnamed, loaded scene exists from the start, so CreateObject has an active scene before the
// first load.
Engine::Engine() : _previous(g_current) {
    static uint64_t nextId = 1;
    _id = nextId++;
    g_current = this;
    _persistent = std::make_unique<Scene>();
    _persistent->name = "DontDestroyOnLoad";
    _persistent->isLoaded = true;
    _persistent->handle = _nextSceneHandle++;
    auto initial = std::make_unique<Scene>();
    initial->isLoaded = true;
    initial->handle = _nextSceneHandle++;
    _activeScene = initial.get();
    _scenes.push_back(std::move(initial));
}

Engine::~Engine() {
    // Tear everything down with the usual callbacks, newest scene first.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) {
        // Copied because each DestroyObjectNow takes its object out of the list being walked.
        auto roots = (*it)->roots;
        for (auto* t : roots) DestroyObjectNow(t->gameObject());
    }
    auto roots = _persistent->roots;
    for (auto* t : roots) DestroyObjectNow(t->gameObject());
    for (auto& r : _routines)
        if (r.handle && !r.dead) r.handle.destroy();
    _routines.clear();
    _services.clear();
    // Restored last, since the callbacks run by the teardown above may still call
    // Engine::Current().
    g_current = _previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, Scene* scene) {
    auto go = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = go.get();
    raw->_scene = scene ? scene : _activeScene;
    raw->_engine = this;
    // The index in _objects, which lets OnObjectDeleted clear the entry without a search. Compact
    // rewrites it when objects move.
    raw->_slot = _objects.size();
    raw->AttachToRoots();
    _objects.push_back(std::move(go));
    BumpStructureVersion();
    ++_objectCount;
    return raw;
}

bool Engine::Findable(const Component* c, bool includeInactive) {
    return c->Alive() && !c->gameObject()->DestroyRequested() && (includeInactive || c->IsActiveAndEnabled());
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    // _objectCount leaves out the empty slots of deleted objects, so this reserves exactly what is
    // needed outside a deletion.
    out.reserve(_objectCount);
    for (auto& o : _objects)
        if (o) out.push_back(o.get());
    return out;
}

// Must run on a fully constructed component: typeid(*c) yields the most derived type only after
// the constructors are done. _order rises with registration and is the sort key of the phase
// lists, so components are called in the order they were registered.
void Engine::RegisterComponent(Component* c) {
    c->_slot = _components.size();
    _components.push_back(c);
    ++_componentsVersion;
    c->_phaseMask = Component::OwnPhases(*c);
    c->_order = _nextOrder++;
    c->_typeSlot = detail::TypeSlotFor(typeid(*c));
    c->gameObject()->transform()->NoteStructureChange();
}

// Brings a component to life as far as its state allows: Awake once ever, OnEnable on each change
// to enabled, then a place in the start queue. Inside a batch it only queues the component, once,
// and EndBatch calls back here. Does nothing while the object is inactive; activation has to be
// asked for again later.
void Engine::ActivateComponent(Component* c) {
    GameObject* go = c->_gameObject;
    if (!c->Alive() || !go->ActiveInHierarchy()) return;
    if (_batchDepth > 0) {
        if (!c->_queued) {
            c->_queued = true;
            _pendingActivation.push_back(c);
        }
        return;
    }
    // A first-wins singleton destroys its own object in Awake; outside a frame that deletes the
    // component at once, so its liveness is read through the token, never through `c`.
    const std::shared_ptr<LifeToken> life = c->Life();
    if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
        // Awake may have deleted the component or deactivated its object. In the second case
        // _awoken stays set, so the next activation goes straight to OnEnable.
        if (!life->alive || !go->ActiveInHierarchy()) return;
    }
    if (c->_enabled && !c->_enabledEffective) {
        // Set before OnEnable, so a nested activation from that callback does not call it a second
        // time.
        c->_enabledEffective = true;
        UpdateRunnable(c);
        c->gameObject()->transform()->NoteStructureChange();
        c->OnEnable();
        // The token is tested first because OnEnable may have deleted the component. One that is
        // switched off and on before its Start can be queued twice; RunStarts skips the second
        // entry through _started.
        if (life->alive && !c->_started) _startQueue.push_back(c);
    }
}

void Engine::DeactivateComponent(Component* c) {
    if (!c->_enabledEffective) return;
    // Cleared before OnDisable, so a callback that deactivates the component again returns at the
    // check above.
    c->_enabledEffective = false;
    UpdateRunnable(c);
    c->gameObject()->transform()->NoteStructureChange();
    c->OnDisable();
}

// Only the outermost EndBatch activates anything; with depth 2 the first call just lowers it to 1.
// The list is moved out first, because an Awake may open a batch of its own and queue more
// components.
void Engine::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    auto pending = std::move(_pendingActivation);
    _pendingActivation.clear();
    // All tokens are taken before the first Awake, since that Awake may delete components further
    // down the list, and erasing them from _pendingActivation does not reach this local copy.
    std::vector<std::shared_ptr<LifeToken>> lives;
    lives.reserve(pending.size());
    for (auto* c : pending) lives.push_back(c->Life());
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!lives[i]->alive) continue;
        // Cleared before activating; left set, it would keep the component from being queued in
        // any later batch.
        pending[i]->_queued = false;
        ActivateComponent(pending[i]);
    }
}

void Engine::Destroy(Object* target, float delay) {
    if (!target) return;
    const double at = delay > 0 ? _time.time + delay : -std::numeric_limits<double>::infinity();
    // Always deferred, also outside a frame: the caller may be a callback of the very object.
    _destroys.push_back({target, target->Life(), at});
}

// Has no effect inside a frame, where Step processes the queue itself near its end.
void Engine::FlushDestroys() {
    if (!_inFrame) ProcessDestroys();
}

void Engine::DestroyImmediate(Object* target) {
    if (!target || !target->Alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(target))
        DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(target))
        DestroyComponentNow(c);
}

void Engine::ProcessDestroys() {
    // Destroys asked for by OnDestroy handlers run in the same pass.
    for (size_t i = 0; i < _destroys.size();) {
        // Copied, and erased from the list before the target is destroyed, because OnDestroy may
        // call Destroy and make the vector reallocate. After an erase the index stays put, as the
        // next entry has moved into it.
        auto d = _destroys[i];
        if (!d.life->alive) {
            _destroys.erase(_destroys.begin() + static_cast<long>(i));
            continue;
        }
        if (d.at > _time.time) {
            ++i;
            continue;
        }
        _destroys.erase(_destroys.begin() + static_cast<long>(i));
        DestroyImmediate(d.target);
    }
}

// Takes one component down in a fixed order: routines stopped, OnDisable, OnDestroy, every engine
// list cleared, then the owning pointer erased from its object. The lists must be cleared before
// that erase, since they hold plain pointers.
void Engine::DestroyComponentNow(Component* c) {
    if (!c->Alive()) return;
    StopRoutinesOf(c);
    DeactivateComponent(c);
    std::erase(_pendingActivation, c);  // a failed content build frees components still waiting here
    // A component that never had Awake gets no OnDestroy either. The flag is set before the call
    // so that OnDestroy runs at most once.
    if (c->_awoken && !c->_destroyed) {
        c->_destroyed = true;
        c->OnDestroy();
    }
    // Nulled rather than erased, so the slots of the other components stay right until Compact.
    if (c->_slot < _components.size() && _components[c->_slot] == c) _components[c->_slot] = nullptr;
    // Repeated after the callbacks, since a handler may have enabled the component again and so
    // put it back in the phase lists.
    c->_enabledEffective = false;
    UpdateRunnable(c);
    ++_componentsVersion;
    c->gameObject()->transform()->NoteStructureChange();
    std::erase(_startQueue, c);
    if (c->_queued) std::erase(_pendingActivation, c);
    _needsCompact = true;
    auto& list = c->_gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);  // deletes the component
}

// Deletes an object and its subtree at once, children before their parent. All components of an
// object get OnDisable before the first of them gets OnDestroy, so an OnDestroy never meets a
// sibling that is still enabled from before. The flag set at the top makes a nested call for the
// same object return, and hides the object from the searches while its callbacks run.
void Engine::DestroyObjectNow(GameObject* go) {
    if (!go->Alive() || go->_destroyRequested) return;
    go->_destroyRequested = true;
    // Three short copies per object torn down, on the stack: a match tears down whole scenes and
    // the wall of every kick, and these lists were most of what the teardown allocated.
    {
        const detail::Snapshot<Transform*> children(go->transform()->Children(), [](Transform* t) { return t; });
        for (auto* child : children) DestroyObjectNow(child->gameObject());
    }
    const detail::Snapshot<Component*> comps(go->_components,
                                             [](const std::unique_ptr<Component>& c) { return c.get(); });
    // A callback may delete a sibling component, so each pointer in comps is used only while its
    // token is alive.
    const detail::Snapshot<std::shared_ptr<LifeToken>> lives(
        go->_components, [](const std::unique_ptr<Component>& c) { return c->Life(); });
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!lives[i]->alive) continue;
        Component* c = comps[i];
        StopRoutinesOf(c);
        DeactivateComponent(c);
        std::erase(_pendingActivation, c);
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!lives[i]->alive) continue;
        Component* c = comps[i];
        if (c->_awoken && !c->_destroyed) {
            c->_destroyed = true;
            c->OnDestroy();
        }
    }
    // Walks the object's own list again, not the snapshot, because the callbacks may have removed
    // or added components. The components themselves are deleted along with the object in
    // OnObjectDeleted.
    for (auto& c : go->_components) {
        if (c->_slot < _components.size() && _components[c->_slot] == c.get()) _components[c->_slot] = nullptr;
        c->_enabledEffective = false;
        UpdateRunnable(c.get());
        ++_componentsVersion;
        if (!c->_started) std::erase(_startQueue, c.get());
        if (c->_queued) std::erase(_pendingActivation, c.get());
    }
    // Detach from the hierarchy without callbacks.
    Transform* t = go->transform();
    if (t->_parent)
        t->_parent->RemoveChild(t);
    else
        go->DetachFromRoots();
    t->_parent = nullptr;
    for (auto* child : t->_children) child->_parent = nullptr;
    t->_children.clear();
    // Has to come last: it deletes the object, and with it the components and go itself.
    OnObjectDeleted(go);
}

// Adds the object to the index under its current tag. "Untagged" objects are left out of the
// index, so searches for that tag scan all objects instead.
void Engine::Tag(GameObject* go) {
    if (go->_tag == "Untagged") return;
    auto& list = _tagged[go->_tag];
    // Instance ids rise with creation, so this keeps the list in the order of _objects.
    auto it = std::lower_bound(list.begin(), list.end(), go->InstanceId(),
                               [](const GameObject* a, int64_t id) { return a->InstanceId() < id; });
    list.insert(it, go);
}

// Looks the object up under the tag it has now, so it must run before the tag is changed.
// Otherwise the old list would keep the pointer.
void Engine::Untag(GameObject* go) {
    if (go->_tag == "Untagged") return;
    auto found = _tagged.find(go->_tag);
    if (found == _tagged.end()) return;
    std::erase(found->second, go);
    if (found->second.empty()) _tagged.erase(found);
}

void Engine::OnObjectDeleted(GameObject* go) {
    Untag(go);
    go->_engine = nullptr;
    _needsCompact = true;
    BumpStructureVersion();
    --_objectCount;
    const size_t slot = go->_slot;
    // The comparison guards against a slot that no longer belongs to this object. The emptied
    // entry stays until Compact.
    if (slot < _objects.size() && _objects[slot].get() == go) _objects[slot].reset();  // deletes it
}

// Closes the gaps left by deletions while keeping the order: {A, empty, C} becomes {A, C}, and the
// slot of C goes from 2 to 1. Indices into either list taken before this call are no longer valid.
void Engine::Compact() {
    if (!_needsCompact) return;
    _needsCompact = false;
    size_t n = 0;
    for (auto* c : _components)
        if (c) {
            c->_slot = n;
            _components[n++] = c;
        }
    _components.resize(n);
    ++_componentsVersion;
    n = 0;
    for (auto& o : _objects)
        if (o) {
            o->_slot = n;
            // With no gap before it, an entry is moved onto itself; unique_ptr allows that, as it
            // releases the pointer and then takes the same one back.
            _objects[n++] = std::move(o);
        }
    _objects.resize(n);
    std::erase_if(_startQueue, [](Component* c) { return !c; });
}

// Moves the whole tree that contains the object, so passing a child moves its root and siblings
// too. The root leaves the old scene's list before _scene changes and joins the persistent one
// afterwards. Single loads and the unloading of scenes do not touch the persistent scene.
void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform()->Root();
    GameObject* r = root->gameObject();
    if (r->_scene == _persistent.get()) return;
    BumpStructureVersion();
    r->DetachFromRoots();
    std::vector<GameObject*> stack{r};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_scene = _persistent.get();
        for (auto* c : g->transform()->Children()) stack.push_back(c->gameObject());
    }
    r->AttachToRoots();
}

// Matches the first part of the path against root names and hands the rest to Transform::Find. For
// "Arena/Wall/Left" that is "Arena" and then "Wall/Left". Several roots may share a name, so a
// root without the rest of the path does not end the search.
static GameObject* FindByPathFrom(const std::vector<Transform*>& roots, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (auto* r : roots) {
        if (r->gameObject()->Name() != first) continue;
        if (slash == std::string::npos) return r->gameObject();
        if (Transform* t = r->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// A name with a slash is a path from the roots, and a leading slash is dropped, so "/Ball" finds
// only a root while "Ball" finds an object at any depth. The persistent scene is searched after
// the others. Only active objects are returned.
GameObject* Engine::Find(const std::string& name) const {
    if (name.find('/') != std::string::npos) {
        std::string path = name[0] == '/' ? name.substr(1) : name;
        for (auto& s : _scenes)
            if (auto* g = FindByPathFrom(s->roots, path); g && g->ActiveInHierarchy()) return g;
        auto* g = FindByPathFrom(_persistent->roots, path);
        return g && g->ActiveInHierarchy() ? g : nullptr;
    }
    for (auto& o : _objects)
        if (o && !o->_destroyRequested && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    if (tag != "Untagged") {
        auto found = _tagged.find(tag);
        if (found == _tagged.end()) return nullptr;
        // The list is in order of creation, so the oldest active match wins.
        for (GameObject* o : found->second)
            if (!o->_destroyRequested && o->ActiveInHierarchy()) return o;
        return nullptr;
    }
    for (auto& o : _objects)
        if (o && !o->_destroyRequested && o->ActiveInHierarchy() && o->Tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    FindGameObjectsWithTag(tag, out);
    return out;
}

// Replaces the contents of out but keeps its capacity, so a caller that searches often can reuse
// one vector.
void Engine::FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const {
    out.clear();
    if (tag != "Untagged") {
        auto found = _tagged.find(tag);
        if (found != _tagged.end())
            for (GameObject* o : found->second)
                if (!o->_destroyRequested && o->ActiveInHierarchy()) out.push_back(o);
        return;
    }
    for (auto& o : _objects)
        if (o && !o->_destroyRequested && o->ActiveInHierarchy() && o->Tag() == tag) out.push_back(o.get());
}

// ---------------------------------------------------------------- frame loop

HookId Engine::AddHook(Phase phase, std::function<void()> fn) {
    // Each hook has its own allocation, so the one being run stays in place when its function adds
    // hooks and the vector grows.
    _hooks.push_back(std::make_unique<Hook>(Hook{_nextHook, phase, std::move(fn)}));
    return _nextHook++;
}

// Marks the hook and erases it only when no pass is running, because a hook may remove itself and
// its function must outlive its own call. Otherwise the outermost RunHooks does the erasing.
void Engine::RemoveHook(HookId id) {
    for (auto& h : _hooks)
        if (h->id == id && !h->removed) {
            h->removed = true;
            _hooksRemoved = true;
        }
    if (_hookPasses == 0 && _hooksRemoved) {
        _hooksRemoved = false;
        std::erase_if(_hooks, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    }
}

void Engine::RunHooks(Phase phase) {
    // Hooks added during the pass wait for the next one; removed ones are not called again.
    const size_t n = _hooks.size();
    // A count rather than a flag, since a hook may start another pass; only the end of the
    // outermost one may erase.
    ++_hookPasses;
    for (size_t i = 0; i < n; ++i) {
        Hook* h = _hooks[i].get();
        if (h->phase == phase && !h->removed) h->fn();
    }
    if (--_hookPasses == 0 && _hooksRemoved) {
        _hooksRemoved = false;
        std::erase_if(_hooks, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    }
}

// Keeps the phase lists in step with the component's state and must be called after each change to
// _enabledEffective or _started. Bits 0, 1 and 2 of the mask stand for FixedUpdate, Update and
// LateUpdate, so a mask of 5 lists the component in the first and last.
void Engine::UpdateRunnable(Component* c) {
    const bool runnable = c->_enabledEffective && c->_started;
    if (runnable == c->_runnable) return;
    c->_runnable = runnable;
    for (int k = 0; k < 3; ++k)
        if (c->_phaseMask & (1u << k)) {
            if (runnable)
                ListPhase(_phases[k], c);
            else
                UnlistPhase(_phases[k], c);
        }
}

// Inserts by _order, also in the middle of a pass. Say orders 2, 5, 9 are listed and 5 is running
// at cursor 1. Adding 3 moves 5 to index 2, so the cursor follows and 3 waits for the next pass;
// adding 7 leaves the cursor alone and 7 is called in this one.
void Engine::ListPhase(PhaseList& p, Component* c) {
    auto it = std::lower_bound(p.list.begin(), p.list.end(), c->_order,
                               [](const Component* a, uint64_t order) { return a->_order < order; });
    p.list.insert(it, c);
    // One that comes before the component being called is not called in this pass.
    if (p.running && c->_order <= p.current) ++p.cursor;
}

void Engine::UnlistPhase(PhaseList& p, Component* c) {
    auto it = std::lower_bound(p.list.begin(), p.list.end(), c->_order,
                               [](const Component* a, uint64_t order) { return a->_order < order; });
    if (it == p.list.end() || *it != c) return;
    const ptrdiff_t index = it - p.list.begin();
    p.list.erase(it);
    // Steps back when the removed entry is at or before the cursor, so that none is skipped. With
    // orders 2, 5, 9 and 5 removing itself at index 1, the cursor drops to 0 and the next call
    // goes to 9, now at index 1.
    if (p.running && index <= p.cursor) --p.cursor;
}

// Walks one phase list while callbacks change it. The size is read again on each turn, and
// ListPhase and UnlistPhase correct the cursor.
void Engine::RunPhase(int k) {
    PhaseList& p = _phases[k];
    p.running = true;
    p.cursor = -1;
    p.current = 0;
    for (;;) {
        const ptrdiff_t next = p.cursor + 1;
        if (next >= static_cast<ptrdiff_t>(p.list.size())) break;
        p.cursor = next;
        Component* c = p.list[static_cast<size_t>(next)];
        // Kept apart from the cursor because the component may unlist or delete itself during the
        // call. If it is listed again in the same pass, this order shows it has had its turn. The
        // component is not touched after its callback.
        p.current = c->_order;
        if (k == 0)
            c->FixedUpdate();
        else if (k == 1)
            c->Update();
        else
            c->LateUpdate();
    }
    p.running = false;
}

// Repeats until the queue stays empty, so a component enabled by another's Start is started in the
// same call.
void Engine::RunStarts() {
    while (!_startQueue.empty()) {
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        std::vector<std::shared_ptr<LifeToken>> lives;
        for (auto* c : queue) lives.push_back(c ? c->Life() : nullptr);
        for (size_t i = 0; i < queue.size(); ++i) {
            Component* c = queue[i];
            // An entry disabled in the meantime is dropped here; ActivateComponent queues it again
            // when it is next enabled.
            if (!c || !lives[i]->alive || c->_started || !c->_enabledEffective) continue;
            c->_started = true;
            UpdateRunnable(c);
            c->Start();
        }
    }
}

void Engine::Step(float realDelta) {
    _inFrame = true;
    _input.BeginFrame();
    auto& t = _time;
    ++t.frameCount;
    realDelta = std::max(0.f, realDelta);
    t.realtime += realDelta;
    t.unscaledDeltaTime = realDelta;
    t.unscaledTime += realDelta;
    // The limit applies to real time before scaling: with a maximum of 0.1 and a scale of 0.5, a
    // hitch of 0.5 seconds advances the game by 0.05. The unscaled clocks above take the full 0.5.
    const float dt = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
    t.deltaTime = dt;
    t.time += dt;
    // Moves a fifth of the way towards the new value: from 0.010 with a dt of 0.020 it becomes
    // 0.012. The first frame has nothing to blend with and takes dt as it is.
    t.smoothDeltaTime = t.frameCount == 1 ? dt : t.smoothDeltaTime + (dt - t.smoothDeltaTime) * 0.2f;

    RunStarts();
    t.fixedAccumulator += dt;
    // Runs as many fixed steps as the saved-up time covers: a dt of 0.05 with steps of 0.02 gives
    // two steps and carries 0.01 over. The small tolerance keeps rounding from delaying a step
    // that is due. A step length of zero would never use up the accumulator, hence the first test.
    while (t.fixedDeltaTime > 0 && t.fixedAccumulator + 1e-7 >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        // Code run in a fixed step sees the step length as its delta; the frame's own value is put
        // back afterwards.
        t.deltaTime = t.fixedDeltaTime;
        RunPhase(0);
        RunHooks(Phase::FixedStep);
        t.inFixedStep = false;
        t.deltaTime = dt;
    }

    // Components enabled during the fixed steps get their Start before the first Update.
    RunStarts();
    RunPhase(1);
    ResumeRoutines(false);
    RunHooks(Phase::Update);
    RunPhase(2);
    RunHooks(Phase::LateUpdate);

    // Background loads advance one step a frame and finish at the end of the frame.
    std::vector<PendingLoad> due;
    for (auto it = _loads.begin(); it != _loads.end();) {
        if (it->op) {
            if (it->framesLeft > 0) {
                --it->framesLeft;
                it->op->progress = std::min(0.9f, it->op->progress + 0.45f);
                ++it;
                continue;
            }
            it->op->progress = 0.9f;
            // Progress stays at 0.9 for as long as activation is held back.
            if (!it->op->allowSceneActivation) {
                ++it;
                continue;
            }
        }
        due.push_back(*it);
        it = _loads.erase(it);
    }

    RunHooks(Phase::Render);
    ResumeRoutines(true);
    RunHooks(Phase::EndOfFrame);
    // Pending destroys run before the loads, so objects already given up are gone when a new scene
    // wakes. The second pass below handles destroys requested by the loading itself.
    ProcessDestroys();
    for (auto& load : due) {
        DoLoad(load.name, load.mode);
        if (load.op) {
            load.op->progress = 1;
            load.op->isDone = true;
            if (load.op->completed) load.op->completed(*load.op);
        }
    }
    if (!due.empty()) ProcessDestroys();
    Compact();
    // Resume uses its index again after the coroutine returns, so entries may shift only when no
    // routine is in the middle of running.
    if (std::none_of(_routines.begin(), _routines.end(), [](const RoutineEntry& r) { return r.running; }))
        std::erase_if(_routines, [](const RoutineEntry& r) { return r.dead; });
    _inFrame = false;
}

// ---------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    // An id of 0 means nothing was started. Otherwise the routine runs up to its first wait before
    // this returns, so the id may belong to one that has already finished.
    if (!routine || !owner || !owner->Alive() || !owner->gameObject()->ActiveInHierarchy()) return 0;
    auto h = routine.Release();
    h.promise().owner = owner;
    const RoutineId id = _nextRoutine++;
    _routines.push_back({id, owner, owner->Life(), h, 0, _time.frameCount, false, false});
    Resume(_routines.size() - 1);
    return id;
}

// Starts a routine that another one awaits and returns 0 when there is nothing left to wait for,
// either because the child was empty or because it ended in its first run.
RoutineId Engine::StartChildRoutine(Routine::Handle parent, Routine child) {
    RoutineId parentId = 0;
    for (auto& r : _routines)
        if (r.handle == parent && !r.dead) parentId = r.id;
    Component* owner = parent.promise().owner;
    if (!child || !owner) return 0;
    auto h = child.Release();
    h.promise().owner = owner;
    const RoutineId id = _nextRoutine++;
    // Set before the child runs, as FinishRoutine looks for this id. During the child's first run
    // the parent still counts as running, so FinishRoutine leaves it alone and the 0 returned
    // below lets it go on.
    parent.promise().wait = {WaitKind::Child, 0, {}, id};
    _routines.push_back({id, owner, owner->Life(), h, parentId, _time.frameCount, false, false});
    Resume(_routines.size() - 1);
    auto* e = FindRoutine(id);
    return (e && !e->dead) ? id : 0;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    // A child that ends during its first run lets the parent go on without waiting a frame.
    return Engine::Current().StartChildRoutine(parent, std::move(child)) != 0;
}

Engine::RoutineEntry* Engine::FindRoutine(RoutineId id) {
    for (auto& r : _routines)
        if (r.id == id) return &r;
    return nullptr;
}

// Takes an index, not a reference, because the coroutine may start others and make the list
// reallocate.
void Engine::Resume(size_t index) {
    _routines[index].running = true;
    auto h = _routines[index].handle;
    h.resume();
    RoutineEntry& e = _routines[index];  // the list may have grown meanwhile
    e.running = false;
    // StopRoutine was called while the coroutine ran. A frame must not be destroyed while it is
    // executing, so that was left until here.
    if (e.dead) {
        h.destroy();
        e.handle = {};
        return;
    }
    e.suspendFrame = _time.frameCount;
    if (h.done()) FinishRoutine(index);
}

void Engine::FinishRoutine(size_t index) {
    RoutineEntry& e = _routines[index];
    auto h = e.handle;
    // Read before the destroy, since the promise is part of the coroutine frame.
    std::exception_ptr error = h.promise().error;
    const RoutineId id = e.id, parent = e.parent;
    e.dead = true;
    e.handle = {};
    h.destroy();
    if (parent) {
        for (size_t i = 0; i < _routines.size(); ++i) {
            RoutineEntry& p = _routines[i];
            if (p.id != parent) continue;
            // Wakes the parent only if it is suspended on exactly this child.
            if (!p.dead && !p.running && p.handle && p.handle.promise().wait.kind == WaitKind::Child &&
                p.handle.promise().wait.child == id) {
                p.handle.promise().wait = {};
                Resume(i);
            }
            break;
        }
    }
    // Thrown only after the parent has been handled, and it goes to whoever called Resume.
    if (error) std::rethrow_exception(error);
}

// Called twice a frame, the second time only for EndOfFrame waits. The count is fixed at the
// start, so routines started during the pass are not visited; they have already run to their first
// wait.
void Engine::ResumeRoutines(bool endOfFrame) {
    const size_t n = _routines.size();
    for (size_t i = 0; i < n && i < _routines.size(); ++i) {
        RoutineEntry& e = _routines[i];
        if (e.dead || e.running || !e.handle) continue;
        if (!e.ownerLife->alive) {
            StopRoutine(e.id);
            continue;
        }
        const WaitState& w = e.handle.promise().wait;
        // A routine suspended in frame 7 goes on in frame 8 at the earliest, even if its time is
        // already up. EndOfFrame waits skip this test and can finish in the frame they began.
        const bool later = _time.frameCount > e.suspendFrame;
        bool go = false;
        switch (w.kind) {
            case WaitKind::EndOfFrame: go = endOfFrame; break;
            case WaitKind::NextFrame: go = !endOfFrame && later; break;
            case WaitKind::GameSeconds: go = !endOfFrame && later && _time.time >= w.until; break;
            case WaitKind::RealSeconds: go = !endOfFrame && later && _time.realtime >= w.until; break;
            case WaitKind::Until: go = !endOfFrame && later && w.predicate(); break;
            case WaitKind::While: go = !endOfFrame && later && !w.predicate(); break;
            case WaitKind::None:
            case WaitKind::Child: break;
        }
        if (go) {
            // Cleared before resuming, as the coroutine stores its next wait in the same place.
            e.handle.promise().wait = {};
            Resume(i);
        }
    }
}

// Stops a routine and, through the parent ids, every routine it is waiting for, however deep. One
// that is running right now is only marked, and Resume frees it once it suspends.
void Engine::StopRoutine(RoutineId id) {
    if (!id) return;
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineEntry& e = _routines[i];
        if (e.id != id || e.dead) continue;
        e.dead = true;
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
        break;
    }
    std::vector<RoutineId> children;
    for (auto& r : _routines)
        if (r.parent == id && !r.dead) children.push_back(r.id);
    for (RoutineId c : children) StopRoutine(c);
}

void Engine::StopRoutinesOf(const Component* owner) {
    std::vector<RoutineId> ids;
    for (auto& r : _routines)
        if (r.owner == owner && !r.dead) ids.push_back(r.id);
    for (RoutineId id : ids) StopRoutine(id);
}

size_t Engine::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(), [](auto& r) { return !r.dead; }));
}

double RoutineGameClock() { return Engine::Current().time().time; }
double RoutineRealClock() { return Engine::Current().time().realtime; }

// ---------------------------------------------------------------- scenes

void Engine::SetSceneList(std::vector<std::pair<std::string, std::string>> list) { _sceneList = std::move(list); }

// Returns -1 for an unknown name; of two entries with the same name the first one counts.
int Engine::SceneIndex(const std::string& name) const {
    for (size_t i = 0; i < _sceneList.size(); ++i)
        if (_sceneList[i].first == name) return static_cast<int>(i);
    return -1;
}

// Inside a frame the load is queued for the end of it, since a single load deletes the objects
// whose callbacks may be asking. Outside a frame it is done before the call returns, and an error
// from building the scene reaches the caller. False means only that the name is not in the list.
bool Engine::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (SceneIndex(name) < 0) return false;
    if (_inFrame)
        _loads.push_back({name, mode, nullptr, 0});
    else
        DoLoad(name, mode);
    return true;
}

bool Engine::LoadScene(int index, LoadSceneMode mode) {
    if (index < 0 || index >= static_cast<int>(_sceneList.size())) return false;
    return LoadScene(_sceneList[static_cast<size_t>(index)].first, mode);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (SceneIndex(name) < 0) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    _loads.push_back({name, mode, op, 2});
    return op;
}

// Expects a name that is still in the scene list; a queued load is looked up again here, not when
// it was requested.
void Engine::DoLoad(const std::string& name, LoadSceneMode mode) {
    const int index = SceneIndex(name);
    if (mode == LoadSceneMode::Single) {
        auto old = std::move(_scenes);
        _scenes.clear();
        _activeScene = nullptr;
        for (auto& s : old) {
            auto roots = s->roots;
            for (auto* t : roots) DestroyObjectNow(t->gameObject());
        }
        Compact();
    }
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->path = _sceneList[static_cast<size_t>(index)].second;
    scene->buildIndex = index;
    scene->handle = _nextSceneHandle++;
    Scene* raw = scene.get();
    _scenes.push_back(std::move(scene));
    if (!_activeScene) _activeScene = raw;
    // Holds back every Awake until the whole scene is built, so that components can rely on each
    // other being there.
    BeginBatch();
    try {
        if (_sceneBuilder) _sceneBuilder(*raw);
        raw->isLoaded = true;
        if (mode == LoadSceneMode::Single) {
            // Done before EndBatch, so an Awake already sees the new active scene and a time since
            // load of zero.
            _activeScene = raw;
            _time.levelLoadTime = _time.time;
        }
        EndBatch();  // Awake and OnEnable of the new objects; a content fault there also undoes the load
    } catch (...) {
        // A scene that fails to build leaves nothing behind.
        _pendingActivation.clear();
        _batchDepth = 0;
        auto roots = raw->roots;
        for (auto* t : roots) DestroyObjectNow(t->gameObject());
        std::erase_if(_scenes, [&](auto& s) { return s.get() == raw; });
        if (_activeScene == raw) _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
        // A single load has already removed the old scenes, so an empty one takes their place and
        // CreateObject still has somewhere to put objects.
        if (!_activeScene) {
            auto empty = std::make_unique<Scene>();
            empty->isLoaded = true;
            empty->handle = _nextSceneHandle++;
            _activeScene = empty.get();
            _scenes.push_back(std::move(empty));
        }
        Compact();
        throw;
    }
    // Copied so that a listener may add or remove listeners, itself included. They are called only
    // after a load that succeeded.
    auto listeners = _sceneListeners;
    for (auto& [id, fn] : listeners) fn(*raw, mode);
}

bool Engine::UnloadScene(const std::string& name) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s->name == name; });
    if (it == _scenes.end()) return false;
    // Out of the list but kept alive to the end of the function, because its objects point to it
    // while they are torn down.
    std::unique_ptr<Scene> s = std::move(*it);
    _scenes.erase(it);
    auto roots = s->roots;
    for (auto* t : roots) DestroyObjectNow(t->gameObject());
    if (_activeScene == s.get()) _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
    Compact();
    return true;
}

// Accepts only a loaded scene from the list, so one still being built and the persistent scene are
// both refused.
bool Engine::SetActiveScene(Scene* scene) {
    for (auto& s : _scenes)
        if (s.get() == scene && s->isLoaded) {
            _activeScene = scene;
            return true;
        }
    return false;
}

Scene* Engine::GetSceneByName(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->name == name) return s.get();
    return nullptr;
}

HookId Engine::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> fn) {
    // Ids come from the same counter as those of AddHook, so no listener shares an id with a hook.
    _sceneListeners.emplace_back(_nextHook, std::move(fn));
    return _nextHook++;
}

void Engine::RemoveSceneLoadedListener(HookId id) {
    std::erase_if(_sceneListeners, [&](auto& p) { return p.first == id; });
}

// ---------------------------------------------------------------- application

template <class F>
static void ForEachActive(const std::vector<Component*>& list, F f) {
    // Works on a copy, as a callback may register components and make the engine's list
    // reallocate. Who is called is settled up front: a component disabled by an earlier callback
    // is still called, a deleted one is not.
    std::vector<Component*> copy;
    for (auto* c : list)
        if (c && c->IsActiveAndEnabled()) copy.push_back(c);
    std::vector<std::shared_ptr<LifeToken>> lives;
    for (auto* c : copy) lives.push_back(c->Life());
    for (size_t i = 0; i < copy.size(); ++i)
        if (lives[i]->alive) f(copy[i]);
}

void Engine::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    ForEachActive(_components, [&](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    ForEachActive(_components, [&](Component* c) { c->OnApplicationFocus(focused); });
}

// Tells the active components once and sets the flag; the current frame runs on and nothing is
// torn down here.
void Engine::Quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    ForEachActive(_components, [](Component* c) { c->OnApplicationQuit(); });
}

// ---------------------------------------------------------------- time facade

namespace Time {
// The clock itself is a double. As a float it grows coarse over time: at 100000 seconds
// neighbouring values are about 0.008 apart.
float GameTime() { return static_cast<float>(Engine::Current().time().time); }
float DeltaTime() { return Engine::Current().time().deltaTime; }
float SmoothDeltaTime() { return Engine::Current().time().smoothDeltaTime; }
float UnscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
float UnscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float RealtimeSinceStartup() { return static_cast<float>(Engine::Current().time().realtime); }
float TimeScale() { return Engine::Current().time().timeScale; }
// Negative values become 0, which stops game time and fixed steps while the unscaled clocks run
// on.
void SetTimeScale(float s) { Engine::Current().time().timeScale = std::max(0.f, s); }
float FixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
// Stored unchecked; with zero or less, Step runs no fixed steps.
void SetFixedDeltaTime(float s) { Engine::Current().time().fixedDeltaTime = s; }
float FixedTime() { return static_cast<float>(Engine::Current().time().fixedTime); }
float TimeSinceLevelLoad() {
    auto& t = Engine::Current().time();
    // Subtracted as doubles and narrowed afterwards, which keeps small differences exact late in a
    // long run. Additive loads do not reset the starting point.
    return static_cast<float>(t.time - t.levelLoadTime);
}
int64_t FrameCount() { return Engine::Current().time().frameCount; }
}  // namespace Time

}  // namespace engine

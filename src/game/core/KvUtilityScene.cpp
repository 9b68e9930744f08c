/*
 * Switches, places and fills scene objects, and turns the main camera's view into world bounds.
 * The random position functions build on getBoundary, and the overloads taking a transform check
 * it for null before passing on its position. In TransformExtension, both public fill functions
 * lead into Fill, which reuses or destroys existing children before it instantiates a template.
 * Null objects and transforms generally result in no action or a zero or empty answer, so callers
 * get no signal that nothing was done.
 */
#include "game/core/KvUtilityScene.h"

#include <cmath>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace KvUtility {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

void tabSelect(const std::vector<GameObject*>& list, int num) {
    // A num outside the list matches no index and switches off every object in it.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(static_cast<int>(i) == num);
}

void setActiveChild(GameObject* obj, bool active) {
    if (!obj) return;
    const auto children = obj->transform()->Children();
    for (auto* c : children) c->gameObject()->SetActive(active);
}

void ChangeLayersRecursively(Transform* trans, int layer) {
    if (!trans) return;
    trans->gameObject()->SetLayer(layer);
    for (auto* c : trans->Children()) ChangeLayersRecursively(c, layer);
}

void ChangeLayersRecursively(Transform* trans, const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // A negative layer number leaves the whole tree unchanged.
    if (layer >= 0) ChangeLayersRecursively(trans, layer);
}

void posMatchXY(Transform* source, const Transform* target) {
    if (!source || !target) return;
    const Vec3 p = source->Position(), t = target->Position();
    // Keeps the source's own z, so its depth does not change.
    source->SetPosition({t.x, t.y, p.z});
}

// Places the object relative to parent; a null parent means the scene root. With setToParent false
// the parent serves just as a frame of reference, and the object returns to its old parent
// afterwards.
void setToChild(GameObject* obj, GameObject* parent, const Vec3& pos, const Vec3& rot, const Vec3& scale,
                bool setToParent) {
    if (!obj) return;
    Transform* t = obj->transform();
    Transform* old = t->Parent();
    auto* rect = engine::ui::RectTransform::Find(obj);
    const bool bothUI = rect && parent && engine::ui::RectTransform::Find(parent);
    // Read before reparenting, because the steps below can change the rectangle's layout. When
    // both objects are UI, these values are written back last and take precedence over what pos
    // did to the anchored position.
    const engine::Vec2 anchored = bothUI ? rect->AnchoredPosition() : engine::Vec2(0);
    const engine::Vec2 size = bothUI ? rect->SizeDelta() : engine::Vec2(0);
    t->SetParent(parent ? parent->transform() : nullptr, false);
    t->SetLocalScale(scale);
    t->SetLocalEulerAngles(rot);
    t->SetLocalPosition(pos);
    if (bothUI) {
        rect->SetAnchoredPosition(anchored);
        rect->SetSizeDelta(size);
    }
    // Passing true here, unlike the first SetParent, keeps the world placement just computed while
    // the parent changes back.
    if (!setToParent) t->SetParent(old, true);
}

engine::Vec4 getBoundary(const Vec3& pos) {
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam) return engine::Vec4(0);
    const Transform* ct = cam->transform();
    // Depth is measured along the view direction, because a perspective camera sees a wider area
    // farther away. A camera at z -10 looking along +z gives depth 10 for a point at z 0.
    const float depth = glm::dot(pos - ct->Position(), ct->Forward());
    const auto px = cam->PixelRect();
    const Vec3 lb = cam->ScreenToWorldPoint({px.x, px.y, depth});
    const Vec3 rt = cam->ScreenToWorldPoint({px.x + px.width, px.y + px.height, depth});
    return {lb.x, lb.y, rt.x, rt.y};
}
engine::Vec4 getBoundary(const Transform* t) { return t ? getBoundary(t->Position()) : engine::Vec4(0); }

Vec3 getRandomPosInArea(const Vec3& pos) {
    const engine::Vec4 b = getBoundary(pos);
    // The bounds are ordered left, bottom, right, top, so x pairs with z and y with w.
    return {engine::Random::Range(b.x, b.z), engine::Random::Range(b.y, b.w), 0};
}
Vec3 getRandomPosInArea(const Transform* t) { return t ? getRandomPosInArea(t->Position()) : Vec3(0); }

Vec3 getRandomPosInBoundary(const Vec3& pos) {
    const engine::Vec4 b = getBoundary(pos);
    const float left = b.x, bottom = b.y, right = b.z, top = b.w;
    const float w = right - left, h = top - bottom;
    // One number walks the whole perimeter, so longer edges get proportionally more points. With w
    // 4 and h 2 the range is 0 to 12: 5 lands on the right edge, 1 above the bottom, and 7 on the
    // bottom edge, 1 from the left.
    const float r = engine::Random::Range(0.f, 2 * w + 2 * h);
    if (r < w) return {left + r, top, 0};
    if (r < w + h) return {right, bottom + (r - w), 0};
    if (r < 2 * w + h) return {left + (r - w - h), bottom, 0};
    return {left, bottom + (r - 2 * w - h), 0};
}
Vec3 getRandomPosInBoundary(const Transform* t) { return t ? getRandomPosInBoundary(t->Position()) : Vec3(0); }

void setToChild(GameObject* obj, GameObject* parent, bool setToParent) {
    setToChild(obj, parent, Vec3(0), Vec3(0), Vec3(1), setToParent);
}

// Binds the first component that has a method of this name without parameters. The result is an
// empty function when nothing matches, and calling an empty std::function throws, so callers must
// test it first.
std::function<void()> getDelegateVoid(GameObject* obj, const std::string& name) {
    if (!obj) return {};
    for (auto& c : obj->Components()) {
        const engine::MethodInfo* m = engine::TypeRegistry::Instance().FindMethod(*c, name);
        // A method that takes parameters does not end the search; a later component may still
        // match.
        if (!m || !m->paramKinds.empty()) continue;
        // The lambda holds a handle rather than the raw pointer and checks it at call time, so the
        // call does nothing once the handle yields null.
        engine::Handle<engine::Component> target(c.get());
        return [target, m] {
            if (engine::Component* comp = target.Get()) m->invoke(*comp, {});
        };
    }
    return {};
}

float GetMSTime() { return engine::Time::GameTime(); }

}  // namespace KvUtility

namespace TransformExtension {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

void Reset(Transform* trans) {
    if (trans) trans->Reset();
}

void Clear(Transform* trans) {
    if (!trans) return;
    const auto children = trans->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::Engine::Current().DestroyImmediate((*it)->gameObject());
}

void DisableChild(Transform* trans) {
    if (!trans) return;
    for (auto* c : trans->Children()) c->gameObject()->SetActive(false);
}

namespace {

std::string WithoutClone(std::string name) {
    for (const char* tag : {"(Clone)", "(clone)"}) {
        // Searches again after each cut, so repeated tags go too: "Orb(Clone)(Clone)" becomes
        // "Orb".
        for (size_t at = name.find(tag); at != std::string::npos; at = name.find(tag)) name.erase(at, std::string(tag).size());
    }
    return name;
}

// The root name the template file gives its object.
std::string TemplateRootName(const std::string& path) {
    try {
        auto j = engine::Resources::LoadJson(path);
        return j->value("name", std::string());
    } catch (const engine::ContentError&) {
        // An empty name matches no child in Fill, so a template that cannot be loaded here causes
        // no reuse.
        return "";
    }
}

// With keepSame, children named like the template's root are shown, reset and kept, and the others
// are destroyed; a new object is made when none matched. Without keepSame the children are cleared
// first and the template is instantiated afresh.
GameObject* Fill(Transform* trans, const std::string& path, bool keepSame) {
    if (!trans) return nullptr;
    if (keepSame) {
        const std::string want = TemplateRootName(path);
        GameObject* found = nullptr;
        const auto children = trans->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* child = (*it)->gameObject();
            if (!want.empty() && WithoutClone(child->Name()) == want) {
                child->SetActive(true);
                child->transform()->Reset();
                found = child;  // walking backwards, the last one kept is the lowest index
            } else {
                engine::Engine::Current().DestroyImmediate(child);
            }
        }
        if (found) return found;
    } else {
        Clear(trans);
    }
    GameObject* made = engine::Content::Instantiate(path, trans);
    made->transform()->Reset();
    return made;
}

}  // namespace

GameObject* FillObject(Transform* trans, const engine::TemplateRef& templ, bool keepSame) {
    // An invalid template returns before Fill, so the existing children are left alone.
    return templ.Valid() ? Fill(trans, templ.path, keepSame) : nullptr;
}

GameObject* FillObjectFromResource(Transform* trans, const std::string& path, bool keepSame) {
    return Fill(trans, path, keepSame);
}

void RectToFill(GameObject* obj, float extendSize) {
    if (!obj) return;
    auto* rect = engine::ui::RectTransform::Of(obj);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, the size delta is extra size on top of the
    // parent's. An extendSize of 10 adds 10 in total, or 5 on each side thanks to the centred
    // pivot.
    rect->SetSizeDelta({extendSize, extendSize});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    obj->transform()->SetLocalScale(Vec3(1));
}

float AngleToPoint2D(const Transform* t, const Vec3& point) {
    if (!t) return 0;
    // In the screen plane: world up and world left.
    const Vec3 d = point - t->Position();
    // Angle gives the size of the turn from world up, and the second test adds the side: positive
    // to the left, negative otherwise. An offset of (-1, 1) gives 45 and (1, 1) gives -45. The
    // object's own rotation plays no part.
    const float a = engine::Angle(Vec3(0, 1, 0), d);
    return engine::Angle(Vec3(-1, 0, 0), d) < 90.f ? a : -a;
}

float AngleToTarget2D(const Transform* t, const Transform* target) {
    return target ? AngleToPoint2D(t, target->Position()) : 0.f;
}

void Align(Transform* trans, const Transform* target) {
    if (!trans || !target) return;
    trans->SetPosition(target->Position());
    trans->SetRotation(target->Rotation());
}

void LocalAlign(Transform* trans, const Transform* target) {
    if (!trans || !target) return;
    // Copies the offsets from the parent, so under different parents the two objects can still end
    // up at different world positions, unlike with Align.
    trans->SetLocalPosition(target->LocalPosition());
    trans->SetLocalRotation(target->LocalRotation());
}

}  // namespace TransformExtension

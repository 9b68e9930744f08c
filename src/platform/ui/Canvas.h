#pragma once
// The root of a UI tree. A screen canvas covers the screen (or its camera's part of it): its rect is
// the screen size divided by the scale factor, so the designer lays screens out in reference units.
// An overlay canvas sits in pixel space (world units are pixels); a camera canvas is placed in front
// of its camera so that it fills the view; a world canvas is an ordinary object in the scene.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecFwd.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Rect.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;            // higher draws on top and is hit first
    bool overrideSorting = false;    // a nested canvas sorts on its own
    Handle<GameObject> worldCamera;  // the camera of a camera canvas; the main camera for world canvases
    float planeDistance = 100;       // distance of a camera canvas in front of its camera

    bool IsRootCanvas() const { return RootCanvasConst() == this; }
    Canvas* RootCanvas() { return const_cast<Canvas*>(RootCanvasConst()); }
    // Whether hits and screen rects are worked out in the canvas plane (overlay and camera canvases);
    // a camera canvas whose camera is unknown behaves as an overlay.
    bool IsScreenSpace() const { return RootCanvasConst()->renderMode != RenderMode::WorldSpace; }
    // Canvas units to pixels: 1 for world canvases and without a scaler.
    float ScaleFactor() const;
    // The pixels a screen canvas covers.
    Rect PixelRect() const;
    // Between a point in the root canvas's local space and screen pixels (screen canvases).
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;

    Canvas();
    ~Canvas() override;

    // Every canvas of the current engine that is alive and not being destroyed, active or not, in
    // the order they were made (which is the order the engine registers them in, so the order a
    // search by type gives): the pointers ask several times a frame, and a search by type walks
    // every component of the scenes whenever any component came or went.
    static std::vector<Canvas*> All();
    static void All(std::vector<Canvas*>& out);

    // Sizes and places a root screen canvas for the current screen; cheap when nothing changed.
    void Refresh();
    // Changes whenever a refresh may have placed or scaled the canvas anew; it holds across
    // refreshes of an overlay canvas that found the screen, the scale and its pose as they were.
    // What rests on where the canvas is (a pointer's point in its plane) is kept while it holds.
    uint64_t PlacementVersion() const { return _placementVersion; }
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    uint64_t _engineId = 0;  // the engine current when the canvas was made
    // Most canvases sit at the top of their tree, and the pointer asks many times a frame.
    const Canvas* RootCanvasConst() const { return transform()->Parent() ? RootCanvasAbove() : this; }
    const Canvas* RootCanvasAbove() const;
    void Place(float scale, const Rect& pixels);
    RectTransform* OwnRect();

    // Every pointer refreshes the canvases each frame: the canvas's rect is kept until a component
    // comes or goes on its object or below it (its transform's SubtreeVersion).
    RectTransform* _rect = nullptr;
    uint64_t _rectVersion = 0;
    // The same for the scaler a root canvas answers its scale from.
    const CanvasScaler* Scaler() const;
    mutable const CanvasScaler* _scaler = nullptr;
    mutable uint64_t _scalerVersion = 0;
    // And the outermost canvas above (this one when there is none), asked many times a frame.
    mutable const Canvas* _root = nullptr;
    mutable uint64_t _rootVersion = 0;
    // What the last refresh of an overlay canvas placed it from and left it at: every pointer and
    // the frame update refresh each canvas, and the screen, the scale and the canvas's own pose
    // seldom change. Camera canvases follow their camera and are placed every time.
    struct Placed {
        const RectTransform* rect = nullptr;
        float scale = 0;
        Rect pixels;
        Vec2 size{0};
        uint64_t worldVersion = 0;
        // For the quick look of a canvas at the top of its tree: the screen and the scaler's settings.
        int screenW = 0, screenH = 0;
        const CanvasScaler* scaler = nullptr;
        uint64_t seenVersion = 0;  // the SubtreeVersion the rect and the scaler were looked up at
        ScaleMode scalerMode{};
        ScreenMatchMode matchMode{};
        float scalerFactor = 0, matchBlend = 0;
        Vec2 reference{0};
    };
    Placed _placed;
    uint64_t _placementVersion = 0;
    // Whether a refresh now would find the canvas as it placed it, without working out the scale.
    bool StillPlaced() const;
    void NotePlaced(RectTransform* rt, float scale, const Rect& pixels);
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::RenderMode> {
    static const std::vector<std::pair<std::string, ui::RenderMode>>* Get();
};
}  // namespace engine

// The UI pass: every graphic of every canvas, back to front in the order hits are tested, batched
// into one draw per texture change, clipped by the masks above them.
#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/ImageGeometry.h"
#include "platform/render/RendererState.h"
#include "platform/render/TextDraw.h"
#include "platform/scene/Camera.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRaycast.h"

namespace render {
namespace {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// A clip rectangle in drawable pixels from the lower-left corner, as glScissor counts them.
struct Scissor {
    int x = 0, y = 0, w = 0, h = 0;
    bool on = false;
    bool operator==(const Scissor&) const = default;
};

// Where a canvas's world space lands: the pixels of the engine's screen for overlays, the camera's
// view for camera and world canvases.
struct CanvasView {
    Mat4 viewProj{1};
    int vx = 0, vy = 0, vw = 0, vh = 0;  // drawable viewport
    // Stands for the whole view in comparisons: null for the overlay, otherwise the camera.
    // Canvases seen through one camera can so share a batch without comparing matrices.
    const void* key = nullptr;
    bool operator==(const CanvasView& o) const { return key == o.key; }
};

// Two triangles that make an upright rectangle over the whole screen (overlay points).
bool CoversScreen(const std::vector<Vec2>& triangles, int screenWidth, int screenHeight) {
    if (triangles.size() != 6) return false;
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec2& p : triangles) lo = glm::min(lo, p), hi = glm::max(hi, p);
    if (lo.x > 0 || lo.y > 0 || hi.x < screenWidth || hi.y < screenHeight) return false;
    // On an 800x600 rectangle each half has an area of 240000, and their sum of 480000 passes the
    // limit of 479520. A triangle with a repeated corner adds nothing, so the sum falls short.
    float area = 0;
    for (size_t t = 0; t < 6; t += 3) {
        const Vec2 a = triangles[t + 1] - triangles[t], b = triangles[t + 2] - triangles[t];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    // Every point must lie exactly on a corner of the bounding box, which turns down a rotated
    // rectangle even when its box covers the screen.
    for (const Vec2& p : triangles)
        if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return false;
    return area >= (hi.x - lo.x) * (hi.y - lo.y) * 0.999f;
}

// Falls back to the main camera when the canvas names no object, the object has no Camera, or that
// Camera is disabled. The caller has to check the result for null.
engine::Camera* CameraOf(const engine::ui::Canvas& root) {
    if (const engine::GameObject* go = root.worldCamera.Get())
        if (auto* c = go->GetComponent<engine::Camera>(); c && c->Enabled()) return c;
    return engine::Camera::Main();
}

// A camera canvas whose camera the UI cannot see was laid out as an overlay, and draws as one.
bool ThroughCamera(const engine::ui::Canvas& root) {
    // A world canvas answers true even when no camera can be found; DrawCanvases then keeps the
    // overlay view for it.
    return root.renderMode == engine::ui::RenderMode::WorldSpace ||
           (root.renderMode == engine::ui::RenderMode::ScreenSpaceCamera &&
            engine::ui::ResolveCamera(root.worldCamera.Get()).has_value());
}

// A mask that hides its own graphic and only clips its children.
bool HiddenMask(const engine::GameObject* go) {
    const auto* mask = go->GetComponent<engine::ui::Mask>();
    return mask && mask->Enabled() && !mask->showMaskGraphic;
}

// An image's triangles in screen points of an overlay canvas.
std::vector<Vec2> OverlayCorners(const engine::ui::Image& image, const GpuTexture& texture) {
    ImageShape shape = ShapeOf(image, texture.loaded ? Vec2(texture.width, texture.height) : Vec2(0));
    if (!texture.loaded) shape.uvMin = Vec2(0), shape.uvMax = Vec2(1);
    // World units of an overlay canvas are screen points, so the world matrix alone gives
    // positions that CoversScreen can compare with the screen size.
    const Mat4 toWorld = image.gameObject()->transform()->LocalToWorldMatrix();
    std::vector<Vec2> out;
    for (const ImageCorner& c : ImageTriangles(shape)) out.push_back(Vec2(toWorld * Vec4(c.position, 0, 1)));
    return out;
}

}  // namespace

// A path that fails to load also ends in the white texture. Callers therefore test loaded, not the
// path, to learn whether an image is a plain colour.
const GpuTexture& GlRenderer::State::ImageTexture(const engine::ui::Image& image) {
    if (const engine::ui::SpriteInfo* sprite = image.SpriteData()) return textures.Get(sprite->texturePath);
    if (!image.sprite.empty()) return textures.Get(image.sprite);  // a sprite named by its picture's path
    return textures.White();
}

// Returns the first graphic in drawing order that is a translucent plain image over the whole
// overlay screen with no mask above it, or null. Such a graphic changes every pixel beneath it in
// the same way, so its colour can be mixed into what lies below instead of being blended over the
// full screen.
const engine::ui::Graphic* GlRenderer::State::FindVeil() {
    for (engine::ui::Graphic* g : graphics) {
        const auto* image = dynamic_cast<const engine::ui::Image*>(g);
        if (!image) continue;
        const float a = g->DrawColor().a;
        engine::ui::Canvas* canvas = g->GetCanvas();
        // Alpha 0 would change nothing and alpha 1 would hide everything below, so only values in
        // between count. Canvases seen through a camera are passed over because their positions
        // are not screen points.
        if (a <= 0 || a >= 1 || !canvas || HiddenMask(g->gameObject()) || ThroughCamera(*canvas->RootCanvas()))
            continue;
        bool masked = false;
        // The walk starts at the parent, since a mask clips its children and not its own graphic.
        // As in DrawCanvases, a mask on an object without a RectTransform does not count.
        for (const engine::Transform* t = g->gameObject()->transform()->Parent(); t && !masked; t = t->Parent()) {
            const engine::GameObject* owner = t->gameObject();
            const auto* mask = owner->GetComponent<engine::ui::Mask>();
            const auto* rectMask = owner->GetComponent<engine::ui::RectMask2D>();
            masked = ((mask && mask->Enabled()) || (rectMask && rectMask->Enabled())) &&
                     engine::ui::RectTransform::Find(owner);
        }
        if (masked) continue;
        const GpuTexture& texture = ImageTexture(*image);
        if (!texture.loaded && CoversScreen(OverlayCorners(*image, texture), screenWidth, screenHeight)) return g;
    }
    return nullptr;
}

// Scales the colour by tint.a and then adds the tint's own colour. With a tint of {0, 0, 0, 0.5} a
// red of 0.8 becomes 0.4, and {0, 0, 0, 1} changes nothing. The alpha is kept, so the graphic
// covers as much as before.
engine::Color GlRenderer::State::Veiled(const engine::Color& c) const {
    return {c.r * tint.a + tint.r, c.g * tint.a + tint.g, c.b * tint.a + tint.b, c.a};
}

// Walks the graphics once, gathering vertices in scratch and flushing them when the view or the
// clip changes, at the veil and at the end. The colour clear is held back in pendingClear until
// something really draws, so that an opaque backdrop can take its place.
void GlRenderer::State::DrawCanvases() {
    if (graphics.empty()) return;
    const Vec2 scale = ScreenScale();
    // One world unit is one screen point, with the origin at the lower left, while the viewport is
    // in drawable pixels; scale converts between the two. The lower bound of 1 keeps the
    // projection from dividing by zero on an empty screen.
    const CanvasView overlay{glm::ortho(0.f, static_cast<float>(std::max(1, screenWidth)), 0.f,
                                        static_cast<float>(std::max(1, screenHeight)), -100000.f, 100000.f),
                             0,
                             0,
                             width,
                             height,
                             nullptr};

    SurfaceStyle style;
    style.lit = false;
    style.blend = Blend::Alpha;
    style.twoSided = true;  // UI rects face any way their canvas is turned
    // Only the drawing order decides what covers what, so depth is neither tested nor written.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    SetEnvironment(Environment{});
    // Vertices are brought into world space before they enter scratch, which lets graphics with
    // different transforms share a draw.
    SetModel(Mat4(1));

    // Has to run before vertices are added to scratch. The clear then comes ahead of the first
    // flush, which could paint first or switch on a scissor that would limit glClear.
    auto clearPending = [&] {
        if (!pendingClear) return;
        glClear(GL_COLOR_BUFFER_BIT);
        pendingClear = false;
    };

    CanvasView current{};
    current.key = &current;  // matches nothing: the first graphic sets the view
    Scissor clip;
    // Draws with the view and clip that were in force while the vertices were gathered, so it must
    // be called before current, clip or tint changes.
    auto flush = [&] {
        if (scratch.Empty()) return;
        glViewport(current.vx, current.vy, current.vw, current.vh);
        SetView(Mat4(1), current.viewProj);
        if (clip.on) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip.x, clip.y, clip.w, clip.h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        DrawList(scratch, style);
    };

    for (engine::ui::Graphic* g : graphics) {
        if (g == veil) {
            // Everything under the veil is drawn with it mixed in; what follows draws as it is.
            clearPending();
            // The graphics gathered so far need the old tint, so they go out before it is reset to
            // the value that leaves colours alone. The veil itself adds no vertices.
            flush();
            tint = {0, 0, 0, 1};
            continue;
        }
        engine::GameObject* go = g->gameObject();
        if (HiddenMask(go)) continue;
        const engine::Color drawColor = g->DrawColor();
        if (drawColor.a <= 0) continue;
        engine::ui::Canvas* canvas = g->GetCanvas();
        if (!canvas) continue;
        engine::ui::Canvas* root = canvas->RootCanvas();

        CanvasView view = overlay;
        if (ThroughCamera(*root))
            if (engine::Camera* cam = CameraOf(*root)) {
                // The camera's rect is in fractions of the drawable: x = 0.5 and width = 0.5 on
                // 1920 pixels give a viewport that starts at 960 and is 960 wide.
                const engine::Rect r = cam->rect;
                view = {cam->ProjectionMatrix() * cam->ViewMatrix(),
                        static_cast<int>(r.x * width),
                        static_cast<int>(r.y * height),
                        static_cast<int>(r.width * width),
                        static_cast<int>(r.height * height),
                        cam};
            }

        // Masks above this graphic clip it to the intersection of their screen rects.
        Scissor want;
        for (const engine::Transform* t = go->transform()->Parent(); t; t = t->Parent()) {
            const engine::GameObject* owner = t->gameObject();
            const auto* mask = owner->GetComponent<engine::ui::Mask>();
            const auto* rectMask = owner->GetComponent<engine::ui::RectMask2D>();
            if (!((mask && mask->Enabled()) || (rectMask && rectMask->Enabled()))) continue;
            const auto* rt = engine::ui::RectTransform::Find(owner);
            if (!rt) continue;
            const engine::ui::Rect sr = rt->GetScreenRect();
            // Edges are rounded outwards so that partly covered pixels stay visible: 10.4 to 20.2
            // becomes 10 to 21, a width of 11.
            const int x0 = static_cast<int>(std::floor(sr.x * scale.x)),
                      y0 = static_cast<int>(std::floor(sr.y * scale.y));
            const int x1 = static_cast<int>(std::ceil(sr.XMax() * scale.x));
            const int y1 = static_cast<int>(std::ceil(sr.YMax() * scale.y));
            if (!want.on) {
                want = {x0, y0, x1 - x0, y1 - y0, true};
            } else {
                // Spans of 10 to 50 and 30 to 80 leave 30 to 50, a width of 20. Rects that do not
                // meet give 0 instead of a negative size, which glScissor rejects.
                const int nx0 = std::max(want.x, x0), ny0 = std::max(want.y, y0);
                const int nx1 = std::min(want.x + want.w, x1), ny1 = std::min(want.y + want.h, y1);
                want = {nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0), true};
            }
        }
        // Skipping a fully clipped graphic before the comparison below keeps it from breaking up
        // the current batch.
        if (want.on && (want.w <= 0 || want.h <= 0)) continue;
        // A change of texture needs no flush, as it only starts another run inside scratch.
        if (!(view == current) || !(want == clip)) {
            flush();
            current = view;
            clip = want;
        }

        const Mat4 toWorld = go->transform()->LocalToWorldMatrix();
        const Vec4 color = ToVec(drawColor);
        auto world = [&](Vec2 p) { return Vec3(toWorld * Vec4(p, 0, 1)); };

        if (auto* image = dynamic_cast<engine::ui::Image*>(g)) {
            const GpuTexture* tex = &ImageTexture(*image);
            ImageShape shape = ShapeOf(*image, tex->loaded ? Vec2(tex->width, tex->height) : Vec2(0));
            if (!tex->loaded) shape.uvMin = Vec2(0), shape.uvMax = Vec2(1);
            const std::vector<ImageCorner> corners = ImageTriangles(shape);
            // A clear fills the whole buffer with one colour, so it can stand in only for an
            // opaque, untextured, unclipped overlay image. That pendingClear is still set proves
            // that nothing was drawn beneath it.
            if (pendingClear && !tex->loaded && drawColor.a >= 1 && view.key == nullptr && !clip.on) {
                std::vector<Vec2> onScreen;
                for (const ImageCorner& c : corners) onScreen.push_back(Vec2(world(c.position)));
                if (CoversScreen(onScreen, screenWidth, screenHeight)) {
                    // The backdrop is the clear colour: the same pixels for a fraction of the work.
                    const engine::Color backdrop = Veiled(drawColor);
                    // The clear does not pass through flush, so the veil's tint has been mixed
                    // into the colour by hand.
                    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
                    glClear(GL_COLOR_BUFFER_BIT);
                    pendingClear = false;
                    continue;
                }
            }
            clearPending();
            auto& v = scratch.Begin({tex->id});
            for (const ImageCorner& c : corners) v.push_back({world(c.position), c.uv, color});
            scratch.End();
        } else if (auto* raw = dynamic_cast<engine::ui::RawImage*>(g)) {
            clearPending();
            const GpuTexture& tex = textures.Get(raw->texture);
            const engine::ui::Rect rect = raw->rectTransform()->GetRect();
            const engine::ui::Rect uv = raw->uvRect;
            auto& v = scratch.Begin({tex.id});
            // The corners run lower left, upper left, upper right, lower right, each with the
            // matching corner of uvRect.
            AppendQuad(v, {world(rect.Min()), uv.Min(), color},
                       {world({rect.x, rect.YMax()}), {uv.x, uv.YMax()}, color},
                       {world(rect.Max()), uv.Max(), color},
                       {world({rect.XMax(), rect.y}), {uv.XMax(), uv.y}, color});
            scratch.End();
        } else if (auto* text = dynamic_cast<engine::ui::Text*>(g)) {
            // Leaving before clearPending lets a backdrop that follows an empty text still become
            // the clear colour.
            if (text->text.empty()) continue;
            clearPending();
            const engine::ui::TextLayout layout = text->Layout();
            const engine::ui::Rect rect = text->rectTransform()->GetRect();
            TextPlacement p;
            p.toWorld = toWorld;
            p.topLeft = {rect.x, rect.YMax()};
            // Screen pixels one local unit covers, so glyphs are rasterised at the size they show.
            const Vec4 a = view.viewProj * toWorld * Vec4(0, 0, 0, 1);
            const Vec4 b = view.viewProj * toWorld * Vec4(1, 0, 0, 1);
            // A point with w of 0 or less is not in front of the camera and cannot be divided, so
            // the default of 1 stays. Otherwise the distance is halved because clip space spans 2
            // units: 0.01 across a 1920-pixel viewport is 9.6 pixels.
            if (a.w > 0 && b.w > 0) {
                const Vec2 d = (Vec2(b) / b.w - Vec2(a) / a.w) * 0.5f * Vec2(view.vw, view.vh);
                p.pixelsPerUnit = std::max(0.05f, glm::length(d));
            }
            p.color = drawColor;
            p.alpha = drawColor.a;
            EmitText(layout, p, *fonts, atlas, scratch);
        }
    }
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // The depth mask also governs glClear, so leaving it off would keep a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glViewport(0, 0, width, height);
}

}  // namespace render

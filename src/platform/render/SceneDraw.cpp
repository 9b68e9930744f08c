// The scene pass of one camera: opaque queues first, then the blended ones back to front.
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/FontSet.h"
#include "platform/render/RendererState.h"
#include "platform/render/RibbonGeometry.h"
#include "platform/render/TextDraw.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/Materials.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/RenderSettings.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/scene/TrailRenderer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace render {
namespace {

using engine::Mat4;
using engine::Vec3;

// Picks the branch of DrawCamera's draw loop. Mesh and Text both come from a MeshRenderer, told
// apart by whether the object has a mesh.
enum class Kind { Mesh, Skinned, Trail, Line, Text };

// One visible renderer, gathered and sorted anew for each DrawCamera call. The pointer is
// borrowed, and distance runs from the eye to the centre of the world bounds.
struct Item {
    engine::Renderer* renderer;
    Kind kind;
    SurfaceStyle style;
    float distance;
};

// The clear colour of a skybox camera: the sky material's tint when there is one.
engine::Color SkyColor(const engine::Camera& camera) {
    const std::string& key = engine::RenderSettings::Current().skybox;
    // The first of the three properties that the material has wins. An empty key, a material that
    // isn't found, one with none of the properties, or an exception all end at the background
    // colour.
    if (!key.empty()) try {
            if (engine::MaterialPtr sky = engine::Materials::Find(key)) {
                for (const char* name : {"_SkyTint", "_Tint", "_Color"})
                    if (sky->HasProperty(name)) return sky->GetColor(name);
            }
        } catch (const std::exception&) {
            // A broken sky material is the content's error, reported where it loads; draw the plain colour.
        }
    return camera.backgroundColor;
}

// 3D text laid out in font units; one unit is characterSize / 10 world units.
void EmitTextMesh(const engine::TextMesh& t, FontSet& fonts, GlyphAtlas& atlas, render::DrawList& out) {
    const engine::ui::RichText rich =
        t.richText ? engine::ui::ParseRichText(t.text) : engine::ui::PlainRichText(t.text);
    engine::ui::TextLayoutSettings s;
    s.fontSize = t.EffectiveFontSize();
    s.bold = t.fontStyle == engine::FontStyle::Bold || t.fontStyle == engine::FontStyle::BoldAndItalic;
    s.italic = t.fontStyle == engine::FontStyle::Italic || t.fontStyle == engine::FontStyle::BoldAndItalic;
    s.lineSpacing = t.lineSpacing;
    s.wrap = false;
    // The text is laid out twice: the first pass, with wrapping off, only yields the block's size.
    // The second gets that size as its box, so the alignment has a real width to work in.
    const engine::ui::TextLayout measured = engine::ui::LayOutText(rich, s, fonts);
    s.width = measured.width;
    s.height = measured.height;
    s.align = {t.alignment == engine::TextAlignment::Left     ? 0.f
               : t.alignment == engine::TextAlignment::Center ? 0.5f
                                                              : 1.f,
               1};
    const engine::ui::TextLayout layout = engine::ui::LayOutText(rich, s, fonts);
    // A characterSize of 1 gives k = 0.1, so a block 200 font units wide covers 20 units in the
    // object's space.
    const float k = t.characterSize * 0.1f;
    // The anchor is read as a cell of a 3 by 3 grid: a % 3 is the column and a / 3 the row. With a
    // = 4, k = 0.1 and a 200 by 40 block, topLeft becomes (-10, 2), which centres the text on the
    // origin. This relies on the enum's values running row by row from the top left.
    const int a = static_cast<int>(t.anchor);
    TextPlacement p;
    // The offset is applied before the object's matrix, so it moves the text along the object's
    // own z axis.
    p.toWorld = t.transform()->LocalToWorldMatrix() * glm::translate(Mat4(1), Vec3(0, 0, t.offsetZ));
    p.topLeft = {(a % 3 == 0)   ? 0.f
                 : (a % 3 == 1) ? -s.width * k / 2
                                : -s.width * k,
                 (a / 3 == 0)   ? 0.f
                 : (a / 3 == 1) ? s.height * k / 2
                                : s.height * k};
    // RasterSize multiplies this by pixelsPerUnit, so characterSize cancels out: a run of size 20
    // is rastered at 40 pixels whatever k is, and sizes above 80 stay at the cap of 160.
    p.unitScale = k;
    // 3D texts are small on the screen; two raster pixels per font unit keeps them sharp enough.
    p.pixelsPerUnit = 2.f / k;
    p.color = t.color;
    // EmitText applies this alpha only to runs with their own colour. Other runs take the alpha
    // already in p.color, so it is not multiplied in twice.
    p.alpha = t.color.a;
    EmitText(layout, p, fonts, atlas, out);
}

}  // namespace

// Draws into the framebuffer that is bound on entry. The lists and the sort are local, but the
// environment, view and model are stored in the state, where later program switches read them.
void GlRenderer::State::DrawCamera(const engine::Camera& camera) {
    // The camera's viewport in drawable pixels.
    const engine::Rect r = camera.rect;
    // Edges are rounded down, not sizes, so cameras side by side share a pixel column: at width
    // 801, a rect ending at 0.5 and one starting there both get 400.
    const int x0 = static_cast<int>(std::clamp(r.x, 0.f, 1.f) * width);
    const int y0 = static_cast<int>(std::clamp(r.y, 0.f, 1.f) * height);
    const int x1 = static_cast<int>(std::clamp(r.XMax(), 0.f, 1.f) * width);
    const int y1 = static_cast<int>(std::clamp(r.YMax(), 0.f, 1.f) * height);
    // An empty viewport leaves before any GL state is touched, so there is nothing to put back.
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    // glClear ignores the viewport but obeys the scissor box. Without it a camera covering part of
    // the screen would clear all of it.
    glEnable(GL_SCISSOR_TEST);
    // glClear also obeys the depth mask, so depth would not be cleared if writes were still off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::SolidColor: {
            // A clear runs no shader, so the tint that SetSurface sends can't reach it; the colour
            // goes through Veiled instead.
            const engine::Color c = Veiled(camera.clearFlags == engine::CameraClearFlags::Skybox
                                               ? SkyColor(camera)
                                               : camera.backgroundColor);
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | kDepthClearBits);
            break;
        }
        // Keeps the colours already there and resets only depth, so this camera's objects land on
        // top of them.
        case engine::CameraClearFlags::Depth:
            glClear(kDepthClearBits);
            break;
        case engine::CameraClearFlags::Nothing:
            break;
    }

    const Mat4 view = camera.ViewMatrix();
    const Mat4 viewProj = camera.ProjectionMatrix() * view;
    const Vec3 eye = camera.transform()->Position();
    const engine::FrustumPlanes frustum = camera.CalculateFrustumPlanes();

    std::vector<Item> items;
    for (engine::Renderer* rend : engine::Renderer::AllEnabled()) {
        if (!rend->gameObject()->ActiveInHierarchy() || !camera.SeesLayer(rend->gameObject()->Layer()))
            continue;
        Kind kind;
        // dynamic_cast also accepts derived types, so where one renderer type derives from
        // another, the order of these tests decides.
        if (dynamic_cast<engine::SkinnedMeshRenderer*>(rend)) {
            kind = Kind::Skinned;
        } else if (dynamic_cast<engine::TrailRenderer*>(rend)) {
            kind = Kind::Trail;
        } else if (dynamic_cast<engine::LineRenderer*>(rend)) {
            kind = Kind::Line;
        } else if (dynamic_cast<engine::MeshRenderer*>(rend)) {
            // A mesh wins over a TextMesh on the same object; a MeshRenderer with neither is
            // skipped.
            const auto* filter = rend->GetComponent<engine::MeshFilter>();
            if (filter && filter->mesh)
                kind = Kind::Mesh;
            else if (rend->GetComponent<engine::TextMesh>())
                kind = Kind::Text;
            else
                continue;
        } else {
            continue;
        }
        const engine::Bounds b = rend->WorldBounds();
        // Text is exempt from frustum culling, though its bounds still give the sorting distance
        // below.
        if (kind != Kind::Text && !engine::TestPlanesAABB(frustum, b)) continue;
        SurfaceStyle style = StyleOf(rend->sharedMaterial().get());
        if (kind == Kind::Trail || kind == Kind::Line || kind == Kind::Text) {
            // Ribbons and glyphs are flat, coloured per vertex and seen from either side.
            style.lit = false;
            style.twoSided = true;
            if (style.blend == Blend::Opaque) style.blend = Blend::Alpha;
            // Raises the queue to the blended range but keeps a higher one set by the material.
            style.queue = std::max(style.queue, static_cast<int>(engine::RenderQueue::kTransparent));
        }
        items.push_back({rend, kind, style, glm::length(b.center - eye)});
    }
    // Stable, so items that compare equal keep the order AllEnabled gave them instead of
    // flickering between frames.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // The queue decides this, not the blend mode: an opaque style in a high queue is also
        // sorted back to front.
        const bool ta = a.style.queue >= engine::RenderQueue::kTransparent;
        const bool tb = b.style.queue >= engine::RenderQueue::kTransparent;
        if (a.style.queue != b.style.queue && !(ta && tb)) return a.style.queue < b.style.queue;
        // Among blended items the exact queue value is not compared: sortingOrder comes first,
        // then distance, so of two items at 5 and 9 the one at 9 is drawn first.
        if (ta && tb) {
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            return a.distance > b.distance;
        }
        return a.distance < b.distance;  // near opaque surfaces first: fewer hidden pixels shaded
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Must come before the loop: VariantOf reads the stored fog mode and trilight flag, and
    // UseVariant sends the stored values to each program it switches to.
    SetEnvironment(SceneEnvironment());
    SetView(view, viewProj);
    for (const Item& item : items) {
        switch (item.kind) {
            case Kind::Mesh:
            case Kind::Skinned: {
                const GpuMesh* gpu =
                    item.kind == Kind::Mesh
                        ? meshes.Get(item.renderer->GetComponent<engine::MeshFilter>()->mesh)
                        : meshes.GetSkinned(*static_cast<engine::SkinnedMeshRenderer*>(item.renderer));
                // Leaves the switch, not the loop: only this item is skipped.
                if (!gpu) break;
                const GpuTexture& texture = textures.Get(item.style.texture);
                // The program has to be current before SetModel and SetSurface, because uniforms
                // go to the program in use. A texture that is not loaded selects the untextured
                // variant.
                UseVariant(VariantOf(item.style, texture.loaded, false, gpu->FlatFaces()));
                SetModel(item.renderer->transform()->LocalToWorldMatrix());
                SetSurface(item.style, texture.id);
                gpu->Draw();
                ++drawCalls;
                break;
            }
            case Kind::Trail:
            case Kind::Line: {
                const auto points = item.kind == Kind::Trail
                                        ? TrailPoints(*static_cast<engine::TrailRenderer*>(item.renderer))
                                        : LinePoints(*static_cast<engine::LineRenderer*>(item.renderer));
                const bool loop =
                    item.kind == Kind::Line && static_cast<engine::LineRenderer*>(item.renderer)->loop;
                std::vector<Vertex> v = RibbonTriangles(points, eye, loop);
                if (v.empty()) break;
                const GpuTexture& texture = textures.Get(item.style.texture);
                UseVariant(VariantOf(item.style, texture.loaded, true));
                // The ribbon's vertices are taken as world positions, so no model transform is
                // added.
                SetModel(Mat4(1));
                SetSurface(item.style, texture.id);
                stream.Draw(v);
                ++drawCalls;
                break;
            }
            case Kind::Text: {
                EmitTextMesh(*item.renderer->GetComponent<engine::TextMesh>(), *fonts, atlas, scratch);
                // EmitText has already moved each corner into the world; the object's matrix here
                // would apply it twice.
                SetModel(Mat4(1));
                SurfaceStyle style = item.style;
                // The glyph pages come from the runs in the list, not from the material.
                style.texture.clear();
                DrawList(scratch, style);
                break;
            }
        }
    }
    // The last item may have left blending on and depth writes off, so both are reset along with
    // the viewport for whatever draws next.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

}  // namespace render

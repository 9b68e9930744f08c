#pragma once
// What the renderer keeps between frames, shared by its scene and UI passes.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/ShaderVariant.h"
#include "platform/render/SurfaceStyle.h"
#include "platform/render/TextureCache.h"
#include "platform/render/VertexStream.h"

namespace engine {
class Camera;
namespace ui {
class Graphic;
class Image;
}  // namespace ui
}  // namespace engine

namespace render {

// What a depth clear clears: the stencil goes with it although nothing draws with it. Clearing only
// the depth of a packed depth-stencil buffer makes a software rasteriser read, mask and write back
// every pixel to keep the stencil bits; clearing both is a plain fill.
constexpr GLbitfield kDepthClearBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

struct GlRenderer::State {
    explicit State(const RendererOptions& options);
    ~State();

    // --- surface shader state
    // Light, ambient and fog as the shaders take them; one camera's worth, none for the UI.
    struct Environment {
        engine::Vec3 lightDirection{0, -1, 0}, lightColor{0};
        bool trilight = false;
        engine::Vec3 ambientSky{0}, ambientEquator{0}, ambientGround{0};
        int fogMode = 0;
        engine::Vec3 fogColor{0}, fogParams{0};  // params: density, start, end
    };
    // From the render settings and the first enabled directional light.
    static Environment SceneEnvironment();
    void SetEnvironment(const Environment& environment);
    void SetView(const engine::Mat4& view, const engine::Mat4& viewProj);
    void SetModel(const engine::Mat4& model);
    // Switches to the variant's program; the view, model and environment go along.
    void UseVariant(const ShaderVariant& variant);
    // The variant a style needs, under the current environment. Vertex streams carry colours,
    // meshes do not.
    ShaderVariant VariantOf(const SurfaceStyle& style, bool textured, bool stream, bool flatFaces = false) const;
    // Colour, texture and uv of a style on the current program; blending and depth writes to match.
    void SetSurface(const SurfaceStyle& style, GLuint texture);
    // Draws a list of runs with the current view and model, each with its texture.
    void DrawList(render::DrawList& list, const SurfaceStyle& style);

    // --- passes (SceneDraw.cpp, UiDraw.cpp)
    void DrawCamera(const engine::Camera& camera);
    void DrawCanvases();

    // A see-through plain colour over the whole screen (the dimming behind a ready screen or a
    // dialogue) blended over a frame costs as much as the frame's grass. Instead everything under
    // it is drawn already mixed with it: c * (1 - a) + veil * a, which alpha blending keeps, since
    // it is linear. Additive surfaces add only their share, c * (1 - a).
    const engine::ui::Graphic* FindVeil();
    // The colour a clear to `c` must take under the veil.
    engine::Color Veiled(const engine::Color& c) const;
    // The texture an image draws with: its sprite's, or the white stand-in.
    const GpuTexture& ImageTexture(const engine::ui::Image& image);

    // Drawable pixels per engine screen pixel.
    engine::Vec2 ScreenScale() const;

    std::string contentDir;
    ProgramCache programs;
    SurfaceProgram* program = nullptr;  // in use; null until the first draw
    Environment environment;
    engine::Mat4 view{1}, viewProj{1}, model{1};
    std::vector<engine::ui::Graphic*> graphics;  // this frame's, in draw order
    const engine::ui::Graphic* veil = nullptr;   // drawn into what is under it, not over it
    engine::Vec4 tint{0, 0, 0, 1};               // the veil's colour times its alpha, and 1 - alpha
    MeshCache meshes;
    TextureCache textures;
    std::shared_ptr<FontSet> fonts;
    GlyphAtlas atlas;
    VertexStream stream;
    render::DrawList scratch;

    // The framebuffer frames are drawn into: the window's (0) or, offscreen, our own.
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        void Allocate(int w, int h);
        void Release();
    };
    // Draws every camera and canvas of the current engine into `fbo`.
    void DrawInto(GLuint fbo);
    // RGBA, bottom row first.
    std::vector<uint8_t> Read(GLuint fbo) const;

    bool offscreen = false;
    Target own;      // offscreen frames
    Target capture;  // screenshots
    int width = 0, height = 0;
    int screenWidth = 0, screenHeight = 0;  // the engine's screen for this frame
    bool hasFrame = false;
    GLsync lastFrame = nullptr;  // the fence behind the frame before, until it is drawn
    bool pendingClear = false;  // the frame's colour is not cleared yet (and nothing is drawn)
    int drawCalls = 0;
};

}  // namespace render

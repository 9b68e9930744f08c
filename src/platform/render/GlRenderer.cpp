#include "platform/render/GlRenderer.h"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/FontSet.h"
#include "platform/render/RendererState.h"
#include "platform/render/Shaders.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScreenCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIRaycast.h"

namespace render {
namespace {

std::string ContentDirOf(const RendererOptions& o) {
    return o.contentDir.empty() ? engine::Resources::ContentDir() : o.contentDir;
}

}  // namespace

GlRenderer::State::State(const RendererOptions& options)
    : contentDir(ContentDirOf(options)),
      textures(contentDir),
      fonts(std::make_shared<FontSet>(FindFontFiles(options.latinFont, options.cjkFont))),
      atlas(*fonts),
      offscreen(options.offscreen) {}

GlRenderer::State::~State() {
    if (lastFrame) glDeleteSync(lastFrame);
    own.Release();
    capture.Release();
}

void GlRenderer::State::Target::Allocate(int w, int h) {
    if (fbo && w == width && h == height) return;
    if (!fbo) {
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
    }
    width = w;
    height = h;
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::State::Target::Release() {
    if (!fbo) return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
}

engine::Vec2 GlRenderer::State::ScreenScale() const {
    return {screenWidth > 0 ? static_cast<float>(width) / screenWidth : 1.f,
            screenHeight > 0 ? static_cast<float>(height) / screenHeight : 1.f};
}

void GlRenderer::State::DrawInto(GLuint fbo) {
    drawCalls = 0;
    // Canvases follow the screen in their LateUpdate; a resize since then must not show for a frame.
    engine::ui::Canvas::ForceUpdateCanvases();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    graphics = engine::ui::GraphicsInDrawOrder();
    veil = FindVeil();
    if (veil) {
        const engine::Color c = veil->DrawColor();
        tint = {c.r * c.a, c.g * c.a, c.b * c.a, 1 - c.a};
    }
    const engine::Color black = Veiled(engine::Color::Black());
    glClearColor(black.r, black.g, black.b, 1);
    glClearDepth(1);
    glClearStencil(0);
    glStencilMask(0xff);
    glActiveTexture(GL_TEXTURE0);
    const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
    // Without cameras nothing reads depth, and the colour is cleared by the UI pass, which can clear
    // to a backdrop that fills the screen instead of clearing and then drawing over every pixel.
    pendingClear = cameras.empty();
    if (!pendingClear) glClear(GL_COLOR_BUFFER_BIT | kDepthClearBits);
    for (engine::Camera* camera : cameras) DrawCamera(*camera);
    DrawCanvases();
    if (pendingClear) glClear(GL_COLOR_BUFFER_BIT);
    pendingClear = false;
    glDisable(GL_SCISSOR_TEST);
    graphics.clear();
    veil = nullptr;
    tint = {0, 0, 0, 1};
    meshes.Sweep();
}

std::vector<uint8_t> GlRenderer::State::Read(GLuint fbo) const {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return rgba;
}

GlRenderer::GlRenderer(RendererOptions options) : _state(std::make_unique<State>(options)) {
    if (_state->fonts->Usable()) engine::ui::FontMetrics::SetCurrent(_state->fonts);
    engine::ScreenCapture::SetCapturer([this]() -> std::optional<engine::ScreenImage> {
        engine::Engine* e = engine::Engine::TryCurrent();
        if (!e) return std::nullopt;
        engine::ScreenImage image;
        const std::vector<uint8_t> rgba = Capture(*e, image.width, image.height);
        if (rgba.empty()) return std::nullopt;
        image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
        for (size_t i = 0, n = static_cast<size_t>(image.width) * image.height; i < n; ++i)
            std::memcpy(&image.rgb[i * 3], &rgba[i * 4], 3);
        return image;
    });
}

GlRenderer::~GlRenderer() {
    engine::ScreenCapture::SetCapturer(nullptr);
    if (&engine::ui::FontMetrics::Current() == _state->fonts.get())
        engine::ui::FontMetrics::SetCurrent(nullptr);
}

void GlRenderer::Resize(int width, int height) {
    State& s = *_state;
    if (width <= 0 || height <= 0) return;
    if (width != s.width || height != s.height) s.hasFrame = false;
    s.width = width;
    s.height = height;
    if (s.offscreen) s.own.Allocate(width, height);
}

int GlRenderer::Width() const {
    return _state->width;
}

int GlRenderer::Height() const {
    return _state->height;
}

int GlRenderer::DrawCalls() const {
    return _state->drawCalls;
}

void GlRenderer::DrawFrame(engine::Engine& engine) {
    State& s = *_state;
    if (s.width <= 0) Resize(engine.ScreenWidth(), engine.ScreenHeight());
    if (s.width <= 0) return;
    s.screenWidth = engine.ScreenWidth();
    s.screenHeight = engine.ScreenHeight();
    s.DrawInto(s.offscreen ? s.own.fbo : 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Hand the frame to the driver now. Swapping does not do it everywhere (off-screen surfaces):
    // a software rasteriser would then pile frames up and draw them all at the next stall, which
    // makes one frame take as long as the many before it.
    glFlush();
    // And keep at most this frame and the one before it queued, as a swap chain would. A software
    // rasteriser behind an off-screen surface queues frames without limit: cheap menu frames then
    // pile up dozens deep and are all drawn at the next texture upload, in one frame of 70-100 ms.
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (s.lastFrame) {
        glClientWaitSync(s.lastFrame, 0, GLuint64{1'000'000'000});
        glDeleteSync(s.lastFrame);
    }
    s.lastFrame = fence;
    s.hasFrame = true;
}

std::vector<uint8_t> GlRenderer::Capture(engine::Engine& engine, int& width, int& height) {
    State& s = *_state;
    width = height = 0;
    if (s.width <= 0) return {};
    s.screenWidth = engine.ScreenWidth();
    s.screenHeight = engine.ScreenHeight();
    s.capture.Allocate(s.width, s.height);
    s.DrawInto(s.capture.fbo);
    std::vector<uint8_t> rgba = s.Read(s.capture.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width = s.width;
    height = s.height;
    return rgba;
}

std::vector<uint8_t> GlRenderer::ReadPixels(int& width, int& height) {
    const State& s = *_state;
    width = height = 0;
    if (!s.hasFrame) return {};
    const std::vector<uint8_t> frame = s.Read(s.offscreen ? s.own.fbo : 0);
    std::vector<uint8_t> out(frame.size());
    const size_t row = static_cast<size_t>(s.width) * 4;
    for (int y = 0; y < s.height; ++y)
        std::memcpy(&out[static_cast<size_t>(s.height - 1 - y) * row], &frame[static_cast<size_t>(y) * row],
                    row);
    width = s.width;
    height = s.height;
    return out;
}

bool GlRenderer::SavePng(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels = ReadPixels(w, h);
    if (pixels.empty()) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace render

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

namespace render {
namespace {

std::string ContentDirOf(const RendererOptions& o) {
    return o.contentDir.empty() ? engine::Resources::ContentDir() : o.contentDir;
}

// The frame as GL holds it: RGBA, bottom row first.
std::vector<uint8_t> ReadFrame(const GlRenderer::State& s) {
    std::vector<uint8_t> rgba(static_cast<size_t>(s.width) * s.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return rgba;
}

}  // namespace

GlRenderer::State::State(const RendererOptions& options)
    : contentDir(ContentDirOf(options)),
      surface(shaders::kSurfaceVertex, shaders::kSurfaceFragment),
      textures(contentDir),
      fonts(std::make_shared<FontSet>(FindFontFiles(options.latinFont, options.cjkFont))),
      atlas(*fonts) {}

GlRenderer::State::~State() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
}

engine::Vec2 GlRenderer::State::ScreenScale() const {
    return {screenWidth > 0 ? static_cast<float>(width) / screenWidth : 1.f,
            screenHeight > 0 ? static_cast<float>(height) / screenHeight : 1.f};
}

GlRenderer::GlRenderer(RendererOptions options) : _state(std::make_unique<State>(options)) {
    if (_state->fonts->Usable()) engine::ui::FontMetrics::SetCurrent(_state->fonts);
    State* s = _state.get();
    engine::ScreenCapture::SetCapturer([s]() -> std::optional<engine::ScreenImage> {
        if (!s->hasFrame) return std::nullopt;
        const std::vector<uint8_t> rgba = ReadFrame(*s);
        engine::ScreenImage image;
        image.width = s->width;
        image.height = s->height;
        image.rgb.resize(static_cast<size_t>(s->width) * s->height * 3);
        for (size_t i = 0, n = static_cast<size_t>(s->width) * s->height; i < n; ++i)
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
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height && s.fbo)) return;
    s.width = width;
    s.height = height;
    if (!s.fbo) {
        glGenFramebuffers(1, &s.fbo);
        glGenRenderbuffers(1, &s.colorBuffer);
        glGenRenderbuffers(1, &s.depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, s.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depthBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    s.hasFrame = false;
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
    if (!s.fbo) Resize(engine.ScreenWidth(), engine.ScreenHeight());
    if (!s.fbo) return;
    s.screenWidth = engine.ScreenWidth();
    s.screenHeight = engine.ScreenHeight();
    s.drawCalls = 0;
    // Canvases follow the screen in their LateUpdate; a resize since then must not show for a frame.
    engine::ui::Canvas::ForceUpdateCanvases();

    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glViewport(0, 0, s.width, s.height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    s.surface.Use();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(s.surface.Uniform("uTexture"), 0);

    for (engine::Camera* camera : engine::Camera::AllCameras()) s.DrawCamera(*camera);
    s.DrawCanvases();

    // The window shows a copy; ours stays readable after the driver swaps buffers.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    s.meshes.Sweep();
    s.hasFrame = true;
}

std::vector<uint8_t> GlRenderer::ReadPixels(int& width, int& height) {
    const State& s = *_state;
    width = height = 0;
    if (!s.hasFrame) return {};
    const std::vector<uint8_t> frame = ReadFrame(s);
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

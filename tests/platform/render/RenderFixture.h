#pragma once
// A hidden window with a GL 3.3 core context (Mesa's EGL under SDL's offscreen driver, so no X
// server is needed), a fresh engine and a renderer per test. Tests skip when no context can be made.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/render/GlRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/RenderSettings.h"
#include "platform/ui/SpriteRegistry.h"

namespace rendertest {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// One hidden window and context for the whole test program, made on first use and kept until it
// exits: the GL driver stays loaded, so what it keeps for itself is not mistaken for our leaks.
struct GlContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    static GlContext& Get(int width, int height) {
        static GlContext gl = [&] {
            GlContext g;
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                g.error = std::string("no SDL video: ") + SDL_GetError();
                return g;
            }
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
            g.window =
                SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (!g.window) {
                g.error = std::string("no GL window: ") + SDL_GetError();
                return g;
            }
            g.context = SDL_GL_CreateContext(g.window);
            if (!g.context) g.error = std::string("no GL 3.3 context: ") + SDL_GetError();
            return g;
        }();
        return gl;
    }
};

class RenderTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        GlContext& gl = GlContext::Get(kWidth, kHeight);
        if (!gl.context) GTEST_SKIP() << gl.error;
        SDL_GL_MakeCurrent(gl.window, gl.context);
        engine = std::make_unique<engine::Engine>();
        engine->SetScreenSize(kWidth, kHeight);
        engine::RenderSettings::Reset();
        engine::ui::Sprites::Default().Clear();
        renderer = std::make_unique<render::GlRenderer>(render::RendererOptions{});
        renderer->Resize(kWidth, kHeight);
    }

    void TearDown() override {
        renderer.reset();
        engine.reset();
        engine::RenderSettings::Reset();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(1.f / 60.f);
    }
    // Steps a frame and draws it; the pixels are read back top row first.
    void Draw() {
        Frames(1);
        renderer->DrawFrame(*engine);
        pixels = renderer->ReadPixels(width, height);
    }
    // (x, y) from the bottom-left corner, as screen points count.
    Rgb At(int x, int y) const {
        const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Pixels of the rectangle [x0, x1) x [y0, y1) for which `pred` holds.
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
    Rgb Mean(int x0, int y0, int x1, int y1) const {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb p = At(x, y);
                r += p.r, g += p.g, b += p.b, ++n;
            }
        return n ? Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)} : Rgb{};
    }

    // A camera at `position` looking along +z, clearing to black.
    engine::Camera* MakeCamera(engine::Vec3 position = {0, 0, -10}) {
        engine::GameObject* go = engine->CreateObject("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = engine::Color::Black();
        return cam;
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<render::GlRenderer> renderer;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

}  // namespace rendertest

// One drawn frame at 1280 x 720, up to 50 lit boxes under a directional light with fog, and 20 text
// labels on a scaled canvas, through Mesa's EGL with SDL's offscreen driver (no window system).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/GlRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Meshes.h"
#include "platform/scene/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Owns SDL, the hidden window and its GL context for one benchmark run. A failed step leaves
// `context` null, so the user must test it before making any GL call.
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlWindow(int w, int h) {
        // The last 0 keeps a driver already set in the environment. It has to come before
        // SDL_Init, which picks the driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        // SDL reads these attributes when it creates the window and context, so they must be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    // Taken down in reverse order of creation; SDL_Quit may also be called after a failed
    // SDL_Init.
    ~GlWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// Fills the engine with a camera, a light, `boxes` cubes and a canvas of `labels` texts. It also
// changes the shared RenderSettings, which the caller has to reset.
void BuildScene(engine::Engine& eng, int boxes, int labels) {
    using namespace engine;
    GameObject* camGo = eng.CreateObject("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 6, -18});
    camGo->transform()->SetEulerAngles({15, 0, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    GameObject* sun = eng.CreateObject("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    RenderSettings& rs = RenderSettings::Current();
    rs.ambientMode = AmbientMode::Trilight;
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogEndDistance = 60;
    // Rows of ten, 2 apart in x and 3 apart in z: box 0 is at (-9, 0, 0) and box 49 at (9, 0, 12).
    for (int i = 0; i < boxes; ++i) {
        GameObject* box = eng.CreateObject("box");
        box->transform()->SetPosition(
            {static_cast<float>(i % 10) * 2.f - 9.f, 0, static_cast<float>(i / 10) * 3.f});
        box->transform()->SetEulerAngles({0, static_cast<float>(i) * 7.f, 0});
        box->AddComponent<MeshFilter>()->mesh = Meshes::Get("Cube");
        // A material of its own for each box, since each has its own colour. With 50 boxes red
        // goes from 0.2 to 0.935 and blue from 0.9 to 0.41; red would pass 1 from box 54 on.
        auto m = std::make_shared<Material>("Standard");
        m->SetMainColor(
            {0.2f + 0.015f * static_cast<float>(i), 0.6f, 0.9f - 0.01f * static_cast<float>(i), 1});
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
    }
    GameObject* canvasGo = eng.CreateObject("Canvas");
    ui::RectTransform::Of(canvasGo);
    auto* scaler = canvasGo->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    // Equal to the screen size set in BM_RenderFrame, so the scale works out at 1.
    scaler->referenceResolution = {1280, 720};
    canvasGo->AddComponent<ui::Canvas>();
    for (int i = 0; i < labels; ++i) {
        GameObject* label = eng.CreateObject("label");
        label->transform()->SetParent(canvasGo->transform(), false);
        auto* rt = ui::RectTransform::Of(label);
        rt->SetSizeDelta({300, 40});
        // Four columns at x = -450, -150, 150 and 450, as far apart as a label is wide, so they
        // touch without overlapping. 20 labels make five rows, from y = -120 to 120.
        rt->SetAnchoredPosition(
            {static_cast<float>(i % 4) * 300.f - 450.f, static_cast<float>(i / 4) * 60.f - 120.f});
        auto* text = label->AddComponent<ui::Text>();
        text->fontSize = 24;
        // Every label has a different text with a colour change inside it: label 19 reads "Score
        // 1703 combo x19".
        text->text =
            "Score <color=#ffcc00>" + std::to_string(1000 + i * 37) + "</color> combo x" + std::to_string(i);
    }
}

// Arguments: boxes, labels. The empty frame is the fixed cost of clearing and copying 1280 x 720.
void BM_RenderFrame(benchmark::State& state) {
    // Declared before the engine and the renderer, so it is destroyed after them and the context
    // still exists while they clean up.
    GlWindow gl(1280, 720);
    if (!gl.context) {
        state.SkipWithError("no GL 3.3 context");
        return;
    }
    engine::Engine eng;
    eng.SetScreenSize(1280, 720);
    BuildScene(eng, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    render::GlRenderer renderer({});
    renderer.Resize(1280, 720);
    // The scene is stepped once and never again, so the loop times drawing alone.
    eng.Step(1.f / 60);
    renderer.DrawFrame(eng);  // shaders and glyphs are made on the first frame
    glFinish();
    for (auto _ : state) {
        renderer.DrawFrame(eng);
        glFinish();  // the frame counts once the GPU has drawn it
    }
    state.counters["drawCalls"] = renderer.DrawCalls();
    // The next set of arguments runs in the same process and would otherwise start with this run's
    // fog and ambient mode.
    engine::RenderSettings::Reset();
}
// Nothing, boxes alone, labels alone, then both, so the cost of each part shows by subtraction.
// Wall time is used because waiting in glFinish need not use this thread's CPU time.
BENCHMARK(BM_RenderFrame)
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({0, 20})
    ->Args({50, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

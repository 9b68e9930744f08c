/*
 * Brings the game up on a fresh engine and drives one match through it with synthetic input.
 * StartToLoading comes first and hands back the engine; MatchLoop::Run then repeats one cycle:
 * collect the input due, feed it, step the engine, look for a new match machine, hand the entered
 * states to the callbacks. The machine's listener fires inside the step, so it queues states and
 * Run passes them on afterwards. Once GameEnd has been seen, the same loop presses the exit
 * button.
 */
#include "app/sim/SimDriving.h"

#include <time.h>

#include <cmath>

#include "app/common/Game.h"
#include "app/common/ProgressTrace.h"
#include "app/common/ScriptedInput.h"
#include "game/match/BridgeButtons.h"
#include "game/match/GameData.h"
#include "game/persistence/KvFileManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace sim {

namespace {

// The RectTransform is used without a test, so a caller must have found one on the object first,
// as both callers here do.
engine::Vec2 RectCentre(engine::GameObject* obj) {
    const auto r = obj->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
    return engine::Vec2(r.x + r.width / 2, r.y + r.height / 2);
}

// The result screen's way back to the menu, pressed where a finger would press it.
std::optional<engine::Vec2> ExitButton(engine::Engine& eng) {
    for (auto* b : eng.FindObjectsOfType<ButtonToMainFsm>()) {
        if (b->msgName != "EXITGAME" && b->msgName != "EXIT_FROM_MISSION") continue;
        if (!b->gameObject()->ActiveInHierarchy()) continue;
        if (b->gameObject()->GetComponent<engine::ui::RectTransform>()) return RectCentre(b->gameObject());
    }
    return std::nullopt;
}

}  // namespace

// Each pointer event goes in both as touch 0 and as the mouse, so game code listening to either
// one reacts. A key is pressed and released in one call; names other than escape, backspace and
// space come out as Return.
void Feed(engine::Engine& eng, const Pointer& p) {
    engine::Input& in = eng.input();
    switch (p.kind) {
        case engine::InputEvent::Kind::Down:
            in.TouchDown(0, p.pos);
            in.MouseDown(0, p.pos);
            break;
        case engine::InputEvent::Kind::Move:
            in.TouchMove(0, p.pos);
            in.MouseMove(p.pos);
            break;
        case engine::InputEvent::Kind::Up:
            in.TouchUp(0, p.pos);
            in.MouseUp(0, p.pos);
            break;
        case engine::InputEvent::Kind::Key: {
            const engine::Key k = p.key == "escape"      ? engine::Key::Escape
                                  : p.key == "backspace" ? engine::Key::Backspace
                                  : p.key == "space"     ? engine::Key::Space
                                                         : engine::Key::Return;
            in.KeyDown(k);
            in.KeyUp(k);
            break;
        }
    }
}

void AddTap(int64_t frame, engine::Vec2 at, std::vector<Pointer>& out) {
    out.push_back({frame, engine::InputEvent::Kind::Down, at, {}});
    out.push_back({frame + 2, engine::InputEvent::Kind::Up, at, {}});
}

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

const std::set<std::string>& MatchEvents() {
    static const std::set<std::string> events{"START",     "SHOOT",    "GOALIN",   "NOGOAL",
                                              "FENCE",     "TIMEOVER", "CONTINUE", "SKIP",
                                              "BG_LOADED", "GAMEOVER", "WIN",      "GAMEEND"};
    return events;
}

// With no main camera the answer is (0, 0). A coordinate of 123.456 is scaled and rounded to 1235,
// then becomes 123.5.
engine::Vec2 ScreenOf(const engine::Vec3& world) {
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam) return engine::Vec2(0);
    const engine::Vec3 s = cam->WorldToScreenPoint(world);
    return engine::Vec2(std::round(s.x * 10) / 10, std::round(s.y * 10) / 10);
}

engine::Vec2 ScreenCentre(engine::Engine& eng) {
    return engine::Vec2(eng.ScreenWidth() / 2.f, eng.ScreenHeight() / 2.f);
}

std::optional<engine::Vec2> ScreenCentreOf(engine::Engine& eng, const std::string& path) {
    engine::GameObject* obj = eng.Find(path);
    if (!obj || !obj->GetComponent<engine::ui::RectTransform>()) return std::nullopt;
    return RectCentre(obj);
}

std::string MainState() {
    auto* r = fsm::StateGraphRunner::Find(app::kMainMachineName);
    return r ? r->ActiveStateName() : std::string();
}

std::unique_ptr<engine::Engine> StartToLoading(const std::string& dataDir, uint32_t seed, float frameTime) {
    if (!dataDir.empty()) engine::Paths::SetDataDir(dataDir);
    // Each match starts from what its data folder holds. The file cache is the process's and keyed
    // by record name, so without this a second match in one process (the balance runs, the
    // benchmarks) played on with the profile the first one left: its coins, wins and free plays.
    kv::KvFileManager::ClearCache();
    // The simulator plays through the timing mixer, which needs a clip's length, never its samples:
    // decoding every sound of a match was a tenth of its start.
    engine::AudioClips::SetKeepSamples(false);
    GameData::ResetAll();
    std::unique_ptr<engine::Engine> eng = app::StartGame();
    // Seeding comes after StartGame, so numbers drawn during the start do not shift the stream the
    // match plays on.
    engine::Random::InitState(seed);
    // Gives up after 600 steps, ten seconds at 1/60. The engine is returned either way, so a
    // caller that must be sure checks MainState.
    for (int i = 0; i < 600 && MainState() != "Loading"; ++i) eng->Step(frameTime);
    return eng;
}

MatchLoop::Outcome MatchLoop::Run(engine::Engine& e, std::vector<EventRecord>& events) {
    Outcome out;
    fsm::StateMachine* watched = nullptr;
    std::vector<std::pair<std::string, int64_t>> entered;  // states entered during the last step
    int64_t stepFrame = 0;  // the frame being stepped, for what the graph does inside it
    auto listen = [&](const fsm::StateChange& c) {
        const std::string event(c.event), from(c.from), to(c.to);
        if (MatchEvents().count(event)) events.push_back({stepFrame, event, from, to});
        if (onChange) onChange(c, stepFrame);
        if (!to.empty()) entered.push_back({to, stepFrame});
    };
    // Starts true so that a match machine that already exists is picked up after the first step,
    // without a scene load.
    bool sceneLoaded = true, mainLoaded = false;
    const engine::HookId loads = e.AddSceneLoadedListener([&](engine::Scene& scene, engine::LoadSceneMode) {
        sceneLoaded = true;
        if (scene.name == "main") mainLoaded = true;
    });
    bool exitPressed = false;
    int64_t exitUpAt = -1;
    // The defaults, 900 s at 1/60 s a frame, give just under 54,000 frames, as the cast drops the
    // fraction.
    const int64_t maxFrames = static_cast<int64_t>(maxGameTime / frameTime);
    bool stretchOpen = false;
    double stretchStart = 0;
    // Does nothing when no stretch is open, so it can run on every untimed frame and once more
    // after the loop, where it saves the time of a stretch cut off by a break.
    auto closeStretch = [&] {
        if (!stretchOpen) return;
        stretchOpen = false;
        timedCpuSeconds += CpuSeconds() - stretchStart;
    };
    std::vector<Pointer> due;
    for (int64_t n = 0; n < maxFrames && !e.QuitRequested(); ++n) {
        const int64_t frame = e.time().frameCount + 1;
        due.clear();
        if (pump) pump(frame, due);
        // With GameEnd at frame 1000 the first try is at 1090, repeated each frame until a button
        // is found; a press at 1090 is released at 1092.
        if (out.endFrame >= 0 && !exitPressed && frame >= out.endFrame + 90) {
            if (auto at = ExitButton(e)) {
                due.push_back({frame, engine::InputEvent::Kind::Down, *at, {}});
                exitPressed = true;
                exitUpAt = frame + 2;
            }
        }
        if (frame == exitUpAt)
            if (auto at = ExitButton(e)) due.push_back({frame, engine::InputEvent::Kind::Up, *at, {}});
        for (const Pointer& p : due) Feed(e, p);
        stepFrame = frame;
        const bool timed = timeStep && timeStep();
        if (timed && timeAsStretches && !stretchOpen) {
            stretchOpen = true;
            stretchStart = CpuSeconds();
        } else if (!timed) {
            closeStretch();
        }
        const double t0 = timed && !timeAsStretches ? CpuSeconds() : 0;
        e.Step(frameTime);
        if (timed) {
            if (!timeAsStretches) timedCpuSeconds += CpuSeconds() - t0;
            // Counted in both timing modes, so seconds divided by frames gives the mean cost of a
            // frame.
            ++timedFrames;
        }

        // The match machine is made with its scene: look for it when a scene has loaded.
        if (sceneLoaded) {
            sceneLoaded = false;
            // The listener goes on after the step, so changes a machine made earlier in that step
            // are not recorded.
            if (auto* runner = app::FindMatchRunner(); runner && runner->Machine() != watched) {
                watched = runner->Machine();
                if (watched) watched->SetStateChangeListener(listen);
            }
        }
        if (afterStep) afterStep(frame);
        // States the match graph entered in this step go on after it.
        std::vector<std::pair<std::string, int64_t>> now;
        // The swap empties the queue before the callbacks run, so a callback that makes the graph
        // change state adds to the next round, not to the vector being walked.
        now.swap(entered);
        for (const auto& [state, at] : now) {
            if (onState) onState(state, at);
            if (state == "GameEnd" && out.endFrame < 0) {
                out.endFrame = at;
                if (onEnd) onEnd();
            }
        }
        // The press alone proves nothing: the main scene must also have loaded during this run and
        // the application graph must stand in Main.
        if (exitPressed && mainLoaded && MainState() == "Main") {
            out.backToMain = true;
            break;
        }
        if (stop && stop()) break;
    }
    closeStretch();
    // The callback refers to locals of this call, so it must come off the engine before they end.
    e.RemoveSceneLoadedListener(loads);
    if (watched && app::FindMatchRunner()) watched->SetStateChangeListener(nullptr);
    return out;
}

}  // namespace sim

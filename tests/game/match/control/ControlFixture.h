#pragma once
// A started run with a completed profile, a match scene holding the controller and its machine (a
// graph that moves to a state named after every match event, so the last event sent is the active
// state), a game-services manager, the audio provider with every sound the handlers play, and
// stand-ins for the scene's play components that log what the controller asks of them.
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/audio/AudioProvider.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/SoundTriggers.h"
#include "game/core/KvUtility.h"
#include "game/freekick/KeeperTypes.h"
#include "game/freekick/KickTypes.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClassFixture.h"
#include "game/match/control/SubGameControl.h"
#include "game/outfit/OutfitTypes.h"
#include "game/services/FakeGameServices.h"
#include "game/services/GameServiceManager.h"
#include "game/versus/VersusTypes.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/NullMixer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"
#include "support/TempDir.h"

namespace controltest {

// What the stand-ins were asked, in order ("ShootPointControl.SetPosition 0", ...).
inline std::vector<std::string>& StageLog() {
    static std::vector<std::string> log;
    return log;
}

class FakeShootPoint : public engine::Component {
  public:
    engine::Vec3 shootArea{1, 2, 3};
    std::vector<engine::Handle<engine::GameObject>> backShootPoint;
    void SetPosition(int posnum) {
        StageLog().push_back("ShootPointControl.SetPosition " + std::to_string(posnum));
    }
    void ObjToSetPosition() { StageLog().push_back("ShootPointControl.ObjToSetPosition"); }
    engine::Vec3 RadomShootArea() { return shootArea; }
};

class FakeTarget : public engine::Component {
  public:
    int hit = 0;  // what the next goal hits
    void StopTarget() { StageLog().push_back("FreekickTargetManager.StopTarget"); }
    void ResetMode() { StageLog().push_back("FreekickTargetManager.ResetMode"); }
    void HideTarget() { StageLog().push_back("FreekickTargetManager.HideTarget"); }
    int GetTargetHit(engine::Vec3) { return hit; }
};

class FakeBonus : public engine::Component {
  public:
    int area = 0;  // GoalArea of the marked bonus area
    void SetBonus() { StageLog().push_back("FreekickBonusManager.SetBonus"); }
    int BonusArea() { return area; }
};

class FakeCamera : public engine::Component {
  public:
    void ShakeCamera(float strength) {
        StageLog().push_back("CameraControl.ShakeCamera " + std::to_string(static_cast<int>(strength * 10)));
    }
    void PlayAnim(std::string name) { StageLog().push_back("CameraControl.PlayAnim " + name); }
    void DeactiveBallTrail() { StageLog().push_back("CameraControl.DeactiveBallTrail"); }
};

class FakeGoalEffect : public engine::Component {
  public:
    void PopGoalEffect(int area, engine::Vec3) {
        StageLog().push_back("GoalEffect.PopGoalEffect " + std::to_string(area));
    }
};

class FakeOutfit : public engine::Component {
  public:
    int face = 0;
    void SetFaceBlend(int typeNum) { face = typeNum; }
};

class FakeVsBoard : public engine::Component {
  public:
    int resets = 0;
    void ResetBoard() { ++resets; }
};

// The stand-ins take the names of the real components, which are registered first so that the
// real ones keep their own entries (by type) without taking the names back later.
inline void RegisterStandIns() {
    RegisterKickTypes();
    RegisterKeeperTypes();
    RegisterOutfitTypes();
    RegisterVersusTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<FakeShootPoint>("ShootPointControl")
        .Field("backShootPoint", &FakeShootPoint::backShootPoint)
        .Method("SetPosition", &FakeShootPoint::SetPosition)
        .Method("ObjToSetPosition", &FakeShootPoint::ObjToSetPosition)
        .Method("RadomShootArea", &FakeShootPoint::RadomShootArea);
    r.Register<FakeTarget>("FreekickTargetManager")
        .Method("StopTarget", &FakeTarget::StopTarget)
        .Method("ResetMode", &FakeTarget::ResetMode)
        .Method("HideTarget", &FakeTarget::HideTarget)
        .Method("GetTargetHit", &FakeTarget::GetTargetHit);
    r.Register<FakeBonus>("FreekickBonusManager")
        .Method("SetBonus", &FakeBonus::SetBonus)
        .Method("BonusArea", &FakeBonus::BonusArea);
    r.Register<FakeCamera>("CameraControl")
        .Method("ShakeCamera", &FakeCamera::ShakeCamera)
        .Method("PlayAnim", &FakeCamera::PlayAnim)
        .Method("DeactiveBallTrail", &FakeCamera::DeactiveBallTrail);
    r.Register<FakeOutfit>("CharOutfit").Method("SetFaceBlend", &FakeOutfit::SetFaceBlend);
    r.Register<FakeVsBoard>("VSFreekickTopUI").Method("ResetBoard", &FakeVsBoard::ResetBoard);
    r.Register<FakeGoalEffect>("GoalEffect").Method("PopGoalEffect", &FakeGoalEffect::PopGoalEffect);
}

inline const char* kMatchEvents[] = {"START",    "SHOOT", "GOALIN",    "NOGOAL",   "FENCE", "TIMEOVER",
                                     "CONTINUE", "SKIP",  "BG_LOADED", "GAMEOVER", "WIN",   "GAMEEND"};

class ControlTest : public testsupport::DataClassTest {
  protected:
    void SetUp() override {
        DataClassTest::SetUp();
        StageLog().clear();
        RegisterGameAudioTypes();
        RegisterMatchControlTypes();
        RegisterStandIns();
        owner = StartedOwner();
        profile = owner->userData.get();

        OpenSettings();  // sound effects play only with settings that have them on
        auto m = std::make_unique<engine::NullMixer>();
        mixer = m.get();
        engine::Audio::SetMixer(std::move(m));
        KvUtility::sceneStartTime = -10;
        KvSoundPopDelay::popTime = -std::numeric_limits<float>::infinity();
        auto* audio = engine::GameObject::Create("AudioProvider")->AddComponent<AudioProvider>();
        for (std::string name : {"net", "statUp", "statUp2", "goalSuccess1", "goalSuccess2", "goalSuccess3",
                                 "goalFailed", "cardOpen", "startWhistle", "endWhistle", "openCard"})
            audio->audioData.push_back(
                {name, std::make_shared<engine::AudioClip>(name, 1, 1000, 100), 1, 1, 10, 10, ""});

        services = engine::GameObject::Create("GameServiceManager")->AddComponent<GameServiceManager>();
        fake = std::make_shared<testsupport::FakeGameServices>();
        services->SetClient(fake);

        std::string graph = R"({"name": "match", "start": "Idle", "globalTransitions": {)";
        std::string states = R"("Idle": {})";
        bool first = true;
        for (const char* e : kMatchEvents) {
            graph += std::string(first ? "" : ", ") + "\"" + e + "\": \"" + e + "\"";
            states += std::string(", \"") + e + "\": {}";
            first = false;
        }
        content.Write("graphs/match.json", graph + "}, \"states\": {" + states + "}}");
        // The profile's cipher settings are read from the content folder too.
        std::ifstream security(std::string(KV_CONTENT_DIR) + "/config/security.json");
        content.Write("config/security.json", std::string(std::istreambuf_iterator<char>(security), {}));
        engine::Resources::SetContentDir(content.Path());

        engine->BeginBatch();
        auto* holder = engine::GameObject::Create("SubGameControl");
        holder->AddComponent<fsm::StateGraphRunner>()->graph = "graphs/match";
        control = holder->AddComponent<SubGameControl>();
        engine->EndBatch();
        engine::Random::InitState(11);
    }
    void TearDown() override {
        DataClassTest::TearDown();
        engine::Audio::SetMixer(nullptr);
        engine::AudioClips::Clear();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
        KvUtility::sceneStartTime = 0;
    }

    // The last event the controller sent ("Idle" before any).
    std::string LastEvent() const { return control->fsm->ActiveStateName(); }

    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& p : mixer->History()) out.push_back(p.clip);
        return out;
    }

    template <class T>
    T* Place(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // A goal crossing the line at (x, y) of the goal mouth, with the target hit value `hit`.
    void Goal(float x, float y) {
        GameData::lastGoalPoint = engine::Vec3(x, y, 0);
        control->GameFreekickGoal();
    }

    DataClass* owner = nullptr;
    UserData* profile = nullptr;
    SubGameControl* control = nullptr;
    GameServiceManager* services = nullptr;
    std::shared_ptr<testsupport::FakeGameServices> fake;
    engine::NullMixer* mixer = nullptr;
    testsupport::TempDir content;
};

}  // namespace controltest

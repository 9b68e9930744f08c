#pragma once
// The dribble scene as the controller sees it: stand-ins for the field, its dressing, the runner's
// placement and kick, the dribble ball and the follow camera, each logging what it is asked (and
// what the match state looks like at that moment) to the shared stage log. A toaster and the
// template and object providers are there for the steps that use them.
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "game/core/GameObjectProvider.h"
#include "game/core/PrefabProvider.h"
#include "game/core/ProviderTypes.h"
#include "game/ui/MessageTypes.h"
#include "game/ui/MsgSimpleText.h"
#include "game/ui/ToasterMessage.h"
#include "game/versus/FireBaseDBManager.h"
#include "platform/engine/Engine.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/UITypes.h"

namespace controltest {

inline std::string DribbleVec(const engine::Vec3& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f,%.2f,%.2f)", v.x, v.y, v.z);
    return buf;
}

inline int LiveBlocks() {
    pool::SpawnPool* blocks = pool::PoolManager::Pools().Find(SubGameControl::kBlockPool);
    return blocks ? blocks->SpawnedCount() : 0;
}

// The field logs the rows it will lay out for the run (the pass point less the continued part) and
// the blocks still out, and whether the run is on.
class FakeDribbleField : public engine::Component {
  public:
    void FieldReset() {
        StageLog().push_back("DribbleFieldManager.FieldReset pass " +
                             std::to_string(GameData::GetDribbleStagePassPoint(true)) + " blocks " +
                             std::to_string(LiveBlocks()) + " play " +
                             std::to_string(GameData::gameProgress == KvGameProgress::Play));
    }
};

class FakeFieldRenderer : public engine::Component {
  public:
    void FieldTabSelect(int num) {
        StageLog().push_back("DribbleFieldRenderer.FieldTabSelect " + std::to_string(num));
    }
    void SetVisibleStadium(bool b) {
        StageLog().push_back("DribbleFieldRenderer.SetVisibleStadium " + std::to_string(b));
    }
    void ActiveMove() { StageLog().push_back("DribbleFieldRenderer.ActiveMove"); }
    void DeactiveMove() { StageLog().push_back("DribbleFieldRenderer.DeactiveMove"); }
};

// Puts the dribble ball back the way the real one does: a shot ball goes, the dribble ball shows.
class FakeDribbleShootPoint : public engine::Component {
  public:
    engine::Handle<engine::GameObject> ballObj;
    void ActiveCharacter(engine::Vec3 offset, engine::Vec3 startOffset) {
        StageLog().push_back("DribbleShootPointControl.ActiveCharacter " + DribbleVec(offset) + " " +
                             DribbleVec(startOffset));
    }
    void DeativeCharacter(float delay) {
        StageLog().push_back("DribbleShootPointControl.DeativeCharacter " + DribbleVec({delay, 0, 0}));
    }
    void ReadyForFreekick() {
        engine::GameObject* ball = GameData::ballObj.Get();
        StageLog().push_back("DribbleShootPointControl.ReadyForFreekick at " +
                             (ball ? ball->Name() : "none"));
    }
    void ResetBallAndChar() {
        StageLog().push_back("DribbleShootPointControl.ResetBallAndChar");
        if (GameData::ballObj.Get() != ballObj.Get()) {
            if (GameData::ballObj) engine::Engine::Current().Destroy(GameData::ballObj.Get());
            GameData::ballObj = ballObj;
        }
        if (ballObj) ballObj->SetActive(true);
    }
};

class FakeDribbleBall : public engine::Component {
  public:
    void BallStop() {
        StageLog().push_back("BallDribbleManager.BallStop");
        gameObject()->SetActive(false);
    }
    void BallReset() { StageLog().push_back("BallDribbleManager.BallReset"); }
};

class FakeDribbleRunner : public engine::Component {
  public:
    void ShootingTime() { StageLog().push_back("PlayerDribbleAnimationEvent.ShootingTime"); }
};

class FakeFollowCam : public engine::Component {
  public:
    void ShootTraceCam() { StageLog().push_back("SmoothFollowCamAtTarget.ShootTraceCam"); }
    void ShakeCamera(float strength) {
        StageLog().push_back("SmoothFollowCamAtTarget.ShakeCamera " + DribbleVec({strength, 0, 0}));
    }
    void ResetCam() { StageLog().push_back("SmoothFollowCamAtTarget.ResetCam"); }
};

// The single dribble bar logs the stage score it redraws with.
class FakeDribbleTop : public engine::Component {
  public:
    void Refresh() {
        StageLog().push_back("DribbleTopUI.Refresh " + std::to_string(GameData::CurrentStageScore()));
    }
};

inline void RegisterDribbleStandIns() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<FakeDribbleField>("DribbleFieldManager").Method("FieldReset", &FakeDribbleField::FieldReset);
    r.Register<FakeFieldRenderer>("DribbleFieldRenderer")
        .Method("FieldTabSelect", &FakeFieldRenderer::FieldTabSelect)
        .Method("SetVisibleStadium", &FakeFieldRenderer::SetVisibleStadium)
        .Method("ActiveMove", &FakeFieldRenderer::ActiveMove)
        .Method("DeactiveMove", &FakeFieldRenderer::DeactiveMove);
    r.Register<FakeDribbleShootPoint>("DribbleShootPointControl")
        .Method("ActiveCharacter", &FakeDribbleShootPoint::ActiveCharacter)
        .Method("DeativeCharacter", &FakeDribbleShootPoint::DeativeCharacter)
        .Method("ReadyForFreekick", &FakeDribbleShootPoint::ReadyForFreekick)
        .Method("ResetBallAndChar", &FakeDribbleShootPoint::ResetBallAndChar);
    r.Register<FakeDribbleBall>("BallDribbleManager")
        .Method("BallStop", &FakeDribbleBall::BallStop)
        .Method("BallReset", &FakeDribbleBall::BallReset);
    r.Register<FakeDribbleRunner>("PlayerDribbleAnimationEvent")
        .Method("ShootingTime", &FakeDribbleRunner::ShootingTime);
    r.Register<FakeFollowCam>("SmoothFollowCamAtTarget")
        .Method("ShootTraceCam", &FakeFollowCam::ShootTraceCam)
        .Method("ShakeCamera", &FakeFollowCam::ShakeCamera)
        .Method("ResetCam", &FakeFollowCam::ResetCam);
    r.Register<FakeDribbleTop>("DribbleTopUI").Method("Refresh", &FakeDribbleTop::Refresh);
}

class DribbleControlTest : public ControlTest {
  protected:
    void SetUp() override {
        ControlTest::SetUp();
        engine::RegisterSceneTypes();
        engine::ui::RegisterUITypes();
        RegisterProviderTypes();
        RegisterMessageTypes();
        RegisterDribbleStandIns();
        content.Write("templates/ball-singleFreeckick.json", R"({"name": "ball-singleFreeckick"})");
        content.Write("templates/popGoal2.json", R"({"name": "popGoal2"})");
        content.Write("templates/msg.json", R"({"name": "msg",
            "components": [{"type": "MsgSimpleText", "msgText": {"object": "msg/text"}}],
            "children": [{"name": "text", "components": [{"type": "Text"}]}]})");
        GameData::currentGameMode = KvGameMode::Dribble;
        GameData::currentGameStyle = KvGameStyle::Single;
    }

    // The whole dribble scene: field, dressing, runner, ball (the match's ball), camera, bar, and
    // the providers with the shot ball and goal pop templates.
    void PlaceDribbleScene() {
        field = Place<FakeDribbleField>("field");
        GameData::dribbleFieldObj = field->gameObject();
        renderer = Place<FakeFieldRenderer>("renderer");
        ball = Place<FakeDribbleBall>("dribbleBall");
        ball->transform()->SetPosition({0.4f, 0.11f, 42});
        GameData::ballObj = ball->gameObject();
        points = Place<FakeDribbleShootPoint>("points");
        points->ballObj = ball->gameObject();
        runner = Place<FakeDribbleRunner>("runner");
        GameData::playerObj = runner->gameObject();
        cam = Place<FakeFollowCam>("followCam");
        GameData::followCam = cam->gameObject();
        auto* anchor = engine::GameObject::Create("UIAnchor");
        anchor->SetTag(SubGameControl::kUIAnchorTag);
        uiAnchor = anchor;
        auto* prefabs = Place<PrefabProvider>("prefabs");
        prefabs->prefabObject = {{"templates/ball-singleFreeckick"}, {"templates/popGoal2"}};
        objects = Place<GameObjectProvider>("objects");
        auto* hud = Place<FakeDribbleTop>(SubGameControl::kSingleDribbleHud);
        objects->InsertObject(hud->gameObject());
    }

    // A toaster whose queue the result toasts wait in (it shows nothing in its first half second).
    ToasterMessage* PlaceToaster() {
        auto* root = engine::GameObject::Create("Toaster");
        auto* t = root->AddComponent<ToasterMessage>();
        for (const char* name : {"store", "display"}) {
            auto* child = engine::GameObject::Create(name);
            child->transform()->SetParent(root->transform(), false);
            (std::string(name) == "store" ? t->storeAnchor : t->displayAnchor) = child;
        }
        t->simpleMsgObj = {"templates/msg"};
        return t;
    }
    // Text and sound of each queued toast.
    static std::vector<std::string> Toasts(const ToasterMessage* t) {
        std::vector<std::string> out;
        for (engine::GameObject* m : t->Queued())
            if (auto* msg = m->GetComponent<MsgSimpleText>())
                out.push_back(msg->msgText->text + " / " + msg->popSound);
        return out;
    }

    // Rows passed as the trigger lines count them.
    static void PassRows(int n) {
        for (int i = 0; i < n; ++i) {
            GameData::SetCurrentStageScore(GameData::CurrentStageScore() + 1);
            GameData::SetCurrentScore(GameData::CurrentScore() + 1);
        }
    }

    FakeDribbleField* field = nullptr;
    FakeFieldRenderer* renderer = nullptr;
    FakeDribbleBall* ball = nullptr;
    FakeDribbleShootPoint* points = nullptr;
    FakeDribbleRunner* runner = nullptr;
    FakeFollowCam* cam = nullptr;
    engine::GameObject* uiAnchor = nullptr;
    GameObjectProvider* objects = nullptr;
};

}  // namespace controltest

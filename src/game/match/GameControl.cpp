/*
 * Turns engine callbacks, back-key presses and screen requests into state-machine events,
 * dialogues and time-scale changes. Awake settles which instance is the shared one; OnEnable,
 * Update and OnDestroy check for it before acting, so a rejected duplicate stays inert. Update
 * offers a back press to BackEventProc and falls back to PopAppExitDialogue, whose answer returns
 * through ExitDlgAction. The exitMenuIsPop flag joins those last two: raised when the dialogue
 * opens, lowered by the answer.
 */
#include "game/match/GameControl.h"

#include <algorithm>
#include <optional>

#include "game/anim/KvAnimation.h"
#include "game/core/GameObjectProvider.h"
#include "game/core/PrefabProvider.h"
#include "game/match/GameData.h"
#include "game/persistence/SettingData.h"
#include "game/persistence/StartFlag.h"
#include "game/services/ADSController.h"
#include "game/ui/Dialogue.h"
#include "game/ui/DlgButtonUI.h"
#include "platform/engine/Time.h"
#include "platform/engine/Value.h"
#include "platform/fsm/StateGraphRunner.h"

namespace {

constexpr const char* kUIAnchorTag = "UIAnchor";
constexpr const char* kMainSceneName = "main";

}  // namespace

void GameControl::Awake() {
    exitMenuIsPop = false;
    auto& eng = engine::Engine::Current();
    // Tested before this object claims the slot, so a second controller removes itself and leaves
    // the first in place.
    if (Instance() || !StartFlag::isStart()) {
        eng.Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    eng.DontDestroyOnLoad(gameObject());
    // The engine has no screen-sleep setting to switch off: a desktop window never dims by itself.
    screenWidth = eng.ScreenWidth();
    screenHeight = eng.ScreenHeight();
    if (!fsm) fsm.Reset(GetComponent<fsm::StateGraphRunner>());
}

void GameControl::OnEnable() {
    if (Instance() != this) return;
    // The listener captures this, so the id is kept for OnDisable to remove it before the
    // component goes away.
    _sceneLoadedHook = engine::Engine::Current().AddSceneLoadedListener(
        [this](engine::Scene&, engine::LoadSceneMode) { OnLevelLoadEnd.doAction(); });
}

void GameControl::OnDisable() {
    // Zero means no listener is held, as for a duplicate that never subscribed or a second
    // disable.
    if (_sceneLoadedHook == 0) return;
    engine::Engine::Current().RemoveSceneLoadedListener(_sceneLoadedHook);
    _sceneLoadedHook = 0;
}

void GameControl::OnDestroy() {
    // A duplicate is destroyed while the real controller lives, so only the owner may empty the
    // slot.
    if (Instance() == this) _instance.Reset();
}

void GameControl::Update() {
    if (Instance() != this) return;
    auto& eng = engine::Engine::Current();
    // A back press during a scene load is dropped, not kept for later.
    if (!eng.input().BackKeyDown() || eng.IsLoadingScene()) return;
    engine::GameObject* anchor = eng.FindWithTag(kUIAnchorTag);
    if (!anchor || !BackEventProc(anchor)) PopAppExitDialogue();
}

void GameControl::PauseGame() {
    // Only the outermost pause saves the scale; a nested one would read the 0 already set. From
    // 0.5, two pauses give depth 2 with 0.5 saved; the first resume leaves time frozen, the second
    // restores 0.5.
    if (pauseDepth == 0) backupTimeScale = engine::Time::TimeScale();
    ++pauseDepth;
    engine::Time::SetTimeScale(0);
}

void GameControl::ResumeGame() {
    // Held at 0 so that a surplus resume cannot drive the count negative, which would make the
    // next pause skip saving the scale.
    pauseDepth = std::max(0, pauseDepth - 1);
    if (pauseDepth == 0) engine::Time::SetTimeScale(backupTimeScale == 0 ? 1.f : backupTimeScale);
}

void GameControl::ForcedResume() {
    // Leaves pauseDepth and the saved scale alone, so later ResumeGame calls still count down from
    // the old depth.
    engine::Time::SetTimeScale(1);
}

bool GameControl::BackEventProc(engine::GameObject* uiAnchor) {
    if (!uiAnchor) return false;
    // A copy: the actions below may reparent or remove screens.
    const std::vector<engine::Transform*> children = uiAnchor->transform()->Children();
    // The last child counts as topmost, hence the reverse walk; inactive screens are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* screen = (*it)->gameObject();
        if (!screen->ActiveSelf()) continue;
        const std::string& tag = screen->Tag();
        if (tag == "UIDontBack") {
            screen->SendMessage("BackEvent");
        } else if (tag == "UIBackable") {
            SendMainEvent("BACK");
        } else if (tag == "UIOverlap") {
            // The choice is sent before the removal, while the screen is still there to receive
            // it.
            screen->SendMessage("ButtonActSelect", engine::Value(1));
            GameObjectProvider::QuitObject(screen);
        } else if (tag == "UIInstance") {
            screen->SendMessage("ButtonActSelect", engine::Value(1));
            GameObjectProvider::KillObject(screen);
        } else if (tag == "UIBase") {
            PopAppExitDialogue();
        } else {
            // A screen with another tag does not use up the press; the search goes on to the one
            // beneath.
            continue;
        }
        return true;
    }
    return false;
}

void GameControl::PopAppExitDialogue() {
    if (exitMenuIsPop) return;
    auto& eng = engine::Engine::Current();
    const engine::Scene* scene = eng.ActiveScene();
    // Outside the main scene the back key brings up the in-game pause screen, and this branch
    // leaves exitMenuIsPop as it was.
    if (!scene || scene->name != kMainSceneName) {
        if (auto* objects = GameObjectProvider::Instance()) objects->StartupObject("pause-inGame");
        return;
    }
    exitMenuIsPop = true;
    PrefabProvider* prefabs = PrefabProvider::Instance();
    engine::GameObject* dialog =
        prefabs ? prefabs->InstancePrefab("pause", engine::Vec3(0), engine::Quat(1, 0, 0, 0), std::nullopt,
                                          eng.FindWithTag(kUIAnchorTag))
                : nullptr;
    // Without a dialogue to answer, the flag would block the back key for good.
    if (!dialog) {
        exitMenuIsPop = false;
        return;
    }
    // Captures nothing and looks the controller up when the answer arrives, so a dialogue that
    // outlives it does nothing.
    const auto answer = [](int selectNum) {
        if (GameControl* control = Instance()) control->ExitDlgAction(selectNum);
    };
    for (auto* buttons : dialog->GetComponentsInChildren<DlgButtonUI>(true)) buttons->Init(answer);
    for (auto* box : dialog->GetComponentsInChildren<Dialogue>(true)) box->selectAction = answer;
}

void GameControl::ExitDlgAction(int selectNum) {
    exitMenuIsPop = false;
    // Any answer but 0 just closes the dialogue; the flag is already lowered, so the back key can
    // open it again.
    if (selectNum != 0) return;
    if (auto* objects = GameObjectProvider::Instance()) objects->StartupObject("cover");
    exitWithMenu = true;
    KvAnimation::AddWaitAnim(
        gameObject(), kExitDelay, [] { engine::Engine::Current().Quit(); }, true, true);
}

void GameControl::PopMissionUI() {
    if (!_backFromMissionGame) return;
    // Cleared before the screen is requested, so one return from a mission match opens it once.
    _backFromMissionGame = false;
    if (auto* objects = GameObjectProvider::Instance()) objects->StartupObject("mission");
}

void GameControl::CheckReviewPopUP() {
    const SettingData* settings = SettingData::Instance();
    if (!settings) return;
    const int refusals = settings->ReviewShowCount();
    // With the last prompt at play count 10 and no refusals, the gap is 3: count 13 still returns
    // and 14 shows the prompt. With two refusals the gap is 6, so 17 is the first. Nine refusals
    // still allow a prompt, ten do not.
    const int gap = refusals == 0 ? kFirstReviewGap : kReviewGap;
    if (refusals > kMaxReviewRefusals || GameData::gamePlayCount <= GameData::playCountAtLastReviewShow + gap)
        return;
    if (PrefabProvider* prefabs = PrefabProvider::Instance())
        prefabs->InstancePrefab("review", std::nullopt, std::string(kUIAnchorTag));
}

void GameControl::EndGameShowAds() {
    ADSController::EndGameShowAds();
}

void GameControl::RequestEndGameAds() {
    ADSController::RequestEndGameAds();
}

void GameControl::SendMainEvent(const std::string& event) {
    // Static, so callers need no controller at hand; without one the event is dropped.
    GameControl* control = Instance();
    if (!control) return;
    if (fsm::StateGraphRunner* runner = control->fsm.Get()) runner->SendEvent(event);
}

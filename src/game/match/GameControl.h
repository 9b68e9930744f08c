#pragma once
// The application controller: owns the main state machine (menus, selection screens, match scenes),
// the pause counter that freezes game time, the back key, the exit dialogue and the review prompt.
// One lives for the whole run on a persistent object of the start scene.
#include <string>

#include "game/core/KvAction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace fsm {
class StateGraphRunner;
}

class GameControl : public engine::Component {
  public:
    static GameControl* Instance() { return _instance.Get(); }

    KvAction<> OnLevelLoadEnd;   // fired after every scene load
    bool exitMenuIsPop = false;  // the exit dialogue or a pause screen is open
    int screenWidth = 0, screenHeight = 0;
    static inline int pauseDepth = 0;           // open pauses
    static inline float backupTimeScale = 1;    // time scale before the first pause
    engine::Handle<fsm::StateGraphRunner> fsm;  // the main state machine (the one on this object if unset)
    bool exitWithMenu = false;                  // the player confirmed leaving the application
    static inline bool _backFromMissionGame = false;  // reopen the mission screen after a mission match

    // A second controller, or one in a run that did not pass the start scene, removes its object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Pauses nest: the first remembers the time scale, the last resume puts it back (1 if it was 0).
    static void PauseGame();
    static void ResumeGame();
    // Time scale 1 whatever the pause count says.
    static void ForcedResume();

    // Acts for the topmost active screen under the anchor that has a back-key tag; false when none.
    bool BackEventProc(engine::GameObject* uiAnchor);
    void PopAppExitDialogue();
    // The exit dialogue's answer: 0 leaves the application after a second of real time.
    void ExitDlgAction(int selectNum);
    void PopMissionUI();
    void CheckReviewPopUP();
    // The game shows no adverts: the banner hooks do nothing, the end-of-match ones go to the facade.
    void ShowBannerAd() {}
    void HideBannerAd() {}
    void EndGameShowAds();
    void RequestEndGameAds();

    // Sends an event to the main state machine (nothing when there is none).
    static void SendMainEvent(const std::string& event);

    // Play counts above the count at the last refusal before the review prompt comes again.
    static constexpr int kFirstReviewGap = 3;
    static constexpr int kReviewGap = 6;
    static constexpr int kMaxReviewRefusals = 9;
    static constexpr float kExitDelay = 1;  // real seconds between the exit answer and the quit

  private:
    static inline engine::Handle<GameControl> _instance;
    engine::HookId _sceneLoadedHook = 0;
};

#pragma once
// The loading screen: after a short wait it offers the start button; pressed, it signs in to the
// game services and brings the main scene in with a progress gauge.
#include <string>

#include "game/ui/KvTab.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LoadSceneUI : public engine::Component {
  public:
    // Faces of `interect`: none, the start button, the loading gauge.
    static constexpr int kTabNone = -1, kTabStart = 0, kTabLoading = 1;
    static constexpr float kSignInDelay = 0.2f;  // seconds between the press and the sign-in
    static constexpr float kLoadDelay = 0.1f;    // seconds between the sign-in answer and the load

    std::string sceneName;  // the scene to open
    engine::Handle<engine::ui::Text> guagePercentText;
    engine::Handle<engine::ui::Image> gaugeImg;  // filled 0 to 1
    float waitTime = 1;                          // seconds before the start button shows
    engine::Handle<KvTab> interect;
    float startTime = 0;
    bool isStart = false;  // the start button has been offered

    void Awake() override;
    void Start() override;
    void Update() override;

    // Ignored while a load is under way; a failed sign-in still loads.
    void ButtonAct_Start();
    bool IsLoading() const { return _isLoading; }

    // The gauge and its text for a load progress of 0 to 1 (the text shows 0 to 80 percent).
    void ShowProgress(float progress);

  private:
    engine::Routine SignInAndLoad();
    void SelectTab(int tab);

    bool _isLoading = false;
    bool _signInAnswered = false;
};

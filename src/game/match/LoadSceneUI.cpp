/*
 * Runs the loading screen with a polled wait and one coroutine. Update shows the start tab once
 * waitTime has passed; the press sets _isLoading, which stops both that poll and further presses,
 * and starts SignInAndLoad. The coroutine waits for the sign-in answer, whatever it is, then feeds
 * the load's progress to the gauge frame by frame.
 */
#include "game/match/LoadSceneUI.h"

#include "game/core/NumberFormat.h"
#include "game/persistence/SettingData.h"
#include "game/services/GameServiceManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Localization.h"

namespace {

// The gauge stops short of full: the last part is the new scene coming up.
constexpr float kGaugeShare = 0.8f;

}  // namespace

void LoadSceneUI::Awake() {
    _isLoading = false;
    l10n::SetLanguage(SettingData::GetLanCodeAtAppStart());
    if (auto* gauge = gaugeImg.Get()) gauge->SetFillAmount(0);
    if (auto* text = guagePercentText.Get()) text->SetText("0<size=26>%</size>");
    SelectTab(kTabNone);
}

void LoadSceneUI::Start() {
    startTime = engine::Time::GameTime();
}

void LoadSceneUI::Update() {
    // Testing _isLoading too keeps the start tab from replacing the loading tab if loading began
    // before the wait ran out.
    if (isStart || _isLoading || engine::Time::GameTime() - startTime < waitTime) return;
    isStart = true;
    SelectTab(kTabStart);
}

void LoadSceneUI::ButtonAct_Start() {
    if (_isLoading) return;
    _isLoading = true;
    SelectTab(kTabLoading);
    StartRoutine(SignInAndLoad());
}

void LoadSceneUI::ShowProgress(float progress) {
    // A progress of 0.5 fills the gauge to 0.4 and shows 40.0.
    if (auto* gauge = gaugeImg.Get()) gauge->SetFillAmount(progress * kGaugeShare);
    if (auto* text = guagePercentText.Get())
        text->SetText(kv::Format("{0:0.0}<size=26>%</size>", progress * kGaugeShare * 100));
}

engine::Routine LoadSceneUI::SignInAndLoad() {
    co_await engine::WaitForSeconds{kSignInDelay};
    // Cleared before SignIn, so an answer given during the call itself is not lost.
    _signInAnswered = false;
    if (GameServiceManager* services = GameServiceManager::Instance()) {
        // The answer may come after this screen is gone, so the callback checks a handle instead
        // of using this.
        engine::Handle<LoadSceneUI> self(this);
        services->SignIn([self](bool) {
            if (LoadSceneUI* ui = self.Get()) ui->_signInAnswered = true;
        });
        co_await engine::WaitUntil{[this] { return _signInAnswered; }};
    }
    co_await engine::WaitForSeconds{kLoadDelay};
    auto load = engine::Engine::Current().LoadSceneAsync(sceneName);
    if (!load) co_return;
    while (!load->isDone) {
        ShowProgress(load->progress);
        co_await engine::NextFrame{};
    }
}

void LoadSceneUI::SelectTab(int tab) {
    if (KvTab* tabs = interect.Get()) tabs->TabSelect(tab);
}

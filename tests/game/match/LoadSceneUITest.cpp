/*
 * Takes the loading screen from its first frame to the main scene: a wait, the start button, the
 * sign-in and then the scene load shown on a gauge. The test holds back the sign-in answer, so
 * that the steps before and after it can be told apart. Both tests use the same hand-built screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/match/AppControlFixture.h"
#include "game/match/LoadSceneUI.h"
#include "game/services/GameServiceManager.h"
#include "game/ui/KvTab.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;

namespace apptest {
namespace {

// A sign-in that answers only when the test says so, as a real service answers frames later.
struct HeldSignIn : gameservices::LocalGameServices {
    ResultCallback pending;
    // Keeps the callback without calling it, so the screen goes on waiting until the test calls
    // pending.
    void Authenticate(ResultCallback callback) override { pending = std::move(callback); }
};

class LoadingScreenTest : public AppControlTest {
  protected:
    void SetUp() override {
        AppControlTest::SetUp();
        engine->LoadScene("start");
        PassStartFlag();
        auto* services = GameObject::Create("services")->AddComponent<GameServiceManager>();
        client = std::make_shared<HeldSignIn>();
        services->SetClient(client);
        // Added after the start scene has loaded, so the list can be expected to hold main alone.
        engine->AddSceneLoadedListener(
            [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name); });

        // The loading screen as its scene places it: start button and gauge faces, gauge and text.
        engine->BeginBatch();
        startButton = GameObject::Create("startButton");
        gaugeFace = GameObject::Create("gauge");
        tabs = GameObject::Create("interect")->AddComponent<KvTabSelect>();
        tabs->tabs = {startButton, gaugeFace};
        gauge = gaugeFace->AddComponent<engine::ui::Image>();
        text = GameObject::Create("percent")->AddComponent<engine::ui::Text>();
        ui = GameObject::Create("loading")->AddComponent<LoadSceneUI>();
        // Assigned inside the batch, so the component has its scene name and its parts by the time
        // it starts.
        ui->sceneName = "main";
        ui->gaugeImg = gauge;
        ui->guagePercentText = text;
        ui->interect = tabs;
        engine->EndBatch();
    }

    std::shared_ptr<HeldSignIn> client;
    std::vector<std::string> loaded;
    GameObject *startButton = nullptr, *gaugeFace = nullptr;
    KvTabSelect* tabs = nullptr;
    engine::ui::Image* gauge = nullptr;
    engine::ui::Text* text = nullptr;
    LoadSceneUI* ui = nullptr;
};

TEST_F(LoadingScreenTest, OffersTheStartButtonAfterTheWaitThenSignsInAndFillsTheGauge) {
    EXPECT_EQ(text->text, "0<size=26>%</size>");
    EXPECT_EQ(gauge->FillAmount(), 0);
    EXPECT_FALSE(startButton->ActiveSelf());
    EXPECT_FALSE(gaugeFace->ActiveSelf());
    Frames(5, 0.1f);
    EXPECT_FALSE(startButton->ActiveSelf()) << "half the wait";
    // Together with the 0.5 s above this makes 1.2 s, past a wait of about one second.
    Frames(7, 0.1f);
    EXPECT_TRUE(startButton->ActiveSelf());
    EXPECT_TRUE(ui->isStart);

    ui->ButtonAct_Start();
    ui->ButtonAct_Start();  // a second press while loading changes nothing
    EXPECT_TRUE(gaugeFace->ActiveSelf());
    EXPECT_FALSE(startButton->ActiveSelf());
    Frames(5, 0.1f);
    ASSERT_TRUE(client->pending) << "signing in after 0.2 s";
    Frames(5, 0.1f);
    EXPECT_FALSE(engine->IsLoadingScene()) << "the load waits for the answer";

    client->pending(false);  // a failed sign-in still opens the main scene
    // Read each frame before the new scene replaces the loading screen at the frame's end.
    engine::Handle<engine::ui::Text> shown(text);
    std::vector<std::string> texts;
    std::vector<float> fills;
    // The handle is tested first because the raw pointers dangle once main has replaced the
    // screen. Storing only changed texts keeps the list independent of how many frames a progress
    // value lasts.
    engine->AddHook(engine::Phase::Render, [&] {
        if (shown && (texts.empty() || texts.back() != text->text)) {
            texts.push_back(text->text);
            fills.push_back(gauge->FillAmount());
        }
    });
    Frames(20, 0.05f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"main"}));
    // The percentage is progress times 80: 0 gives 0.0, 0.45 gives 36.0 and 0.9 gives 72.0. The
    // bare 0 is the text from before the load.
    EXPECT_EQ(texts, (std::vector<std::string>{"0<size=26>%</size>", "0.0<size=26>%</size>",
                                               "36.0<size=26>%</size>", "72.0<size=26>%</size>"}));
    EXPECT_EQ(fills.back(), 0.9f * 0.8f);
}

TEST_F(LoadingScreenTest, GaugeTextKeepsOneDecimal) {
    // 0.123 times 80 is 9.84, shown as 9.8. Even full progress stops at 80.0, with the gauge at
    // 0.8.
    for (const auto& [progress, shown] :
         {std::pair{0.f, "0.0"}, {0.5f, "40.0"}, {0.123f, "9.8"}, {1.f, "80.0"}}) {
        ui->ShowProgress(progress);
        EXPECT_EQ(text->text, std::string(shown) + "<size=26>%</size>") << progress;
        EXPECT_FLOAT_EQ(gauge->FillAmount(), progress * 0.8f);
    }
}

}  // namespace
}  // namespace apptest

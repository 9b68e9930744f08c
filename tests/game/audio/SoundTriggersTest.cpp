/*
 * Tests the components that turn an event into a sound: an object being enabled, an animation
 * event or a button click. Each test fires the event and reads the mixer's history to see which
 * clips started. The set-up starts a game and waits out the start-up silence, in which pops would
 * be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameAudioFixture.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/UITypes.h"

using engine::GameObject;

namespace {

class SoundTriggerTest : public audiotest::GameAudioTest {
  protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        // Lets the scene text in the button test create a Button by its type name.
        engine::ui::RegisterUITypes();
        StartGame();
        PassStartSilence();
    }
    // The object is switched off before the component is added, so the test can fill in the fields
    // before the first enabling plays anything.
    template <class T>
    T* Inactive(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
};

TEST_F(SoundTriggerTest, ASoundPopPlaysEachTimeItsObjectIsEnabled) {
    auto* pop = Inactive<KvSoundPop>("star");
    pop->soundName = "whistle";
    pop->gameObject()->SetActive(true);
    pop->gameObject()->SetActive(false);
    pop->gameObject()->SetActive(true);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"whistle", "whistle"}));
}

TEST_F(SoundTriggerTest, DelayedPopsShareOneClockSoABurstPlaysOnce) {
    std::vector<KvSoundPopDelay*> stars;
    for (int i = 0; i < 3; ++i) {
        auto* s = Inactive<KvSoundPopDelay>("star");
        s->soundName = "whistle";
        s->delayTime = 1;
        stars.push_back(s);
    }
    stars[0]->gameObject()->SetActive(true);
    stars[1]->gameObject()->SetActive(true);
    EXPECT_EQ(mixer->History().size(), 1u);
    Frames(40, 0.02f);
    // This refused pop must not restart the clock. The 15 frames after it bring the time to 1.1 s
    // since the first pop but only 0.3 s since this one, and the next pop has to play.
    stars[2]->gameObject()->SetActive(true);
    EXPECT_EQ(mixer->History().size(), 1u) << "0.8 s later: still inside the delay";
    Frames(15, 0.02f);
    // Already active, so it has to be switched off before it can be enabled again.
    stars[0]->gameObject()->SetActive(false);
    stars[0]->gameObject()->SetActive(true);
    EXPECT_EQ(mixer->History().size(), 2u);
}

TEST_F(SoundTriggerTest, AnimationEventsAndButtonsPlayTheirSounds) {
    GameObject* dancer = GameObject::Create("dancer");
    dancer->AddComponent<KvAnimToSound>();
    // The event's string argument is the name of the sound.
    EXPECT_TRUE(dancer->SendMessage("SoundPop", engine::Value(std::string("coin"))));
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"coin"});

    // As a screen places it: a button and the sound pop beside it.
    engine::Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "OkButton", "components": [
        {"type": "Button"}, {"type": "KvButtonToSoundPop", "soundName": "whistle"}]}]})"),
                                  "scenes/ui", nullptr);
    GameObject* ok = engine->Find("OkButton");
    ASSERT_NE(ok, nullptr);
    ok->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"coin", "whistle"}));

    // Removing the sound pop leaves the button working and silent.
    engine->DestroyImmediate(ok->GetComponent<KvButtonToSoundPop>());
    ok->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(mixer->History().size(), 2u);
}

}  // namespace

/*
 * Checks the toaster, which shows one message at a time and keeps the others in a short queue. A
 * new toast goes straight to the display when nothing is shown and the startup wait is over;
 * otherwise it waits its turn. Delayed toasts are carried by a temporary object until their time
 * comes and enter the toaster then. Tests step the clocks in small frames and compare the message
 * on display, the queue and the sounds played.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MessageFixture.h"
#include "platform/engine/Time.h"

using engine::GameObject;

namespace {

class Toaster : public msgtest::MessageTest {
  protected:
    // Runs `seconds` of real time in steps of `dt` and notes each change of the message on display
    // with the real time it happened at.
    std::vector<std::pair<float, std::string>> WatchDisplay(ToasterMessage* t, float seconds,
                                                            float dt = 0.05f) {
        std::vector<std::pair<float, std::string>> changes;
        // The message already on display is the baseline and is not reported. Changes are found by
        // text, so two toasts in a row with the same words would look like one.
        std::string shown = TextOf(t->Displayed());
        for (float run = 0; run < seconds; run += dt) {
            Frames(1, dt);
            const std::string now = TextOf(t->Displayed());
            // Taking the toast away counts as a change too and is noted with an empty text.
            if (now != shown) changes.emplace_back(engine::Time::RealtimeSinceStartup(), now);
            shown = now;
        }
        return changes;
    }
};

TEST_F(Toaster, AFullQueueDropsTheOldestAndEachToastShowsTwoRealSeconds) {
    StartWithSounds();
    ToasterMessage* t = MakeToaster();
    // The startup wait has to be over here, or m0 would be queued and not shown.
    PassStartSilence();
    t->SetSimpleMessage("m0");
    EXPECT_EQ(TextOf(t->Displayed()), "m0");
    EXPECT_TRUE(t->isPoped);
    // The queue holds four and the toast on display is not part of it, so the fifth one pushes out
    // m1.
    for (const char* m : {"m1", "m2", "m3", "m4", "m5"}) t->SetSimpleMessage(m);
    EXPECT_EQ(QueuedTexts(t), (std::vector<std::string>{"m2", "m3", "m4", "m5"}));
    // The dropped toast leaves the queue at once, but its object is counted only after a frame has
    // passed.
    Frames(1);
    EXPECT_EQ(t->storeAnchor->transform()->ChildCount(), 4) << "the dropped toast is gone for good";

    engine::Time::SetTimeScale(0);  // a paused game still shows its toasts
    const float start = engine::Time::RealtimeSinceStartup();
    const auto changes = WatchDisplay(t, 11);
    ASSERT_EQ(changes.size(), 5u);
    const char* order[] = {"m2", "m3", "m4", "m5", ""};
    // Each toast takes 2 s, so the last one appears at 8 s and leaves at 8 + 2 + 0.5 = 10.5 s.
    // Watching for 11 s covers that.
    const float at[] = {2, 4, 6, 8, 10.5f};  // the last one lingers half a second
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].second, order[i]);
        EXPECT_NEAR(changes[i].first - start, at[i], 0.1);
    }
    EXPECT_FALSE(t->isPoped);
    EXPECT_TRUE(t->Queued().empty());
    // Five pops belong to m0 and m2 to m5. m1 was dropped before being shown and made no sound.
    EXPECT_EQ(PlayedClips(), std::vector<std::string>(5, "uiPop")) << "one pop per toast shown";
}

TEST_F(Toaster, EachToastShownRestartsThePopAnimationAndComesToTheFront) {
    StartWithSounds();
    GameObject* screen = GameObject::Create("screen");
    ToasterMessage* t = MakeToaster();
    GameObject* later = GameObject::Create("laterScreen");
    // The toaster is parented first and so lies behind the later screen, until showing a toast
    // moves it to the last index, 1.
    for (auto* go : {t->gameObject(), later}) go->transform()->SetParent(screen->transform(), false);
    PassStartSilence();
    ASSERT_TRUE(t->anim->GetCurrentStateInfo().IsName("idle"));
    t->SetSimpleMessage("a");
    EXPECT_TRUE(t->anim->GetCurrentStateInfo().IsName("pop"));
    EXPECT_EQ(t->transform()->GetSiblingIndex(), 1) << "drawn over the screens beside it";
    t->SetSimpleMessage("b");
    Frames(30, 0.05f);  // 1.5 s into the pop of "a"
    const float before = t->anim->GetCurrentStateInfo().normalizedTime;
    // 42 frames make 2.1 s in all, so the new pop has run for about 0.1 s, less than the old one
    // had at 1.5 s.
    Frames(12, 0.05f);  // "b" is shown at 2 s and its pop starts over
    EXPECT_EQ(TextOf(t->Displayed()), "b");
    EXPECT_LT(t->anim->GetCurrentStateInfo().normalizedTime, before);
}

TEST_F(Toaster, AToastQueuedDuringTheStartupWaitShowsWhenTheWaitEnds) {
    StartWithSounds();
    ToasterMessage* t = MakeToaster();
    EXPECT_TRUE(t->waiting);
    // The toast arrives 0.2 s into the wait. The following frames stop at 0.48 s and then at 0.52
    // s, on either side of its end at about half a second.
    Frames(10, 0.02f);
    t->SetImageMessage("flag", "early");
    EXPECT_EQ(t->Displayed(), nullptr);
    EXPECT_EQ(QueuedTexts(t), std::vector<std::string>{"early"});
    Frames(14, 0.02f);  // 0.48 s
    EXPECT_EQ(t->Displayed(), nullptr);
    Frames(2, 0.02f);
    EXPECT_FALSE(t->waiting);
    EXPECT_EQ(TextOf(t->Displayed()), "early");
    EXPECT_EQ(t->Displayed()->GetComponent<ImgMsgText>()->img->sprite, "flag");
}

TEST_F(Toaster, ATextToastAlwaysSoundsAPictureToastOnlyWhenGivenASound) {
    struct Case {
        bool picture;
        const char* sound;
        std::vector<std::string> played;
    };
    // An empty sound means the default pop for a text toast but silence for a picture toast. A
    // named sound replaces the default and is not added to it.
    const std::vector<Case> cases = {
        {false, "", {"uiPop"}},
        {false, "ding", {"ding"}},
        {true, "", {}},
        {true, "ding", {"ding"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.picture ? "picture" : "text") + " toast with sound '" + k.sound + "'");
        // Each case rebuilds the whole fixture, so clips played earlier are not counted again. The
        // framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        StartWithSounds();
        ToasterMessage* t = MakeToaster();
        PassStartSilence();
        if (k.picture)
            t->SetImageMessage("flag", "hello", k.sound);
        else
            t->SetSimpleMessage("hello", k.sound);
        Frames(1);
        EXPECT_EQ(TextOf(t->Displayed()), "hello");
        EXPECT_EQ(PlayedClips(), k.played);
    }
}

TEST_F(Toaster, ADelayedToastWaitsOnItsOwnClock) {
    for (bool realTime : {false, true}) {
        SCOPED_TRACE(realTime ? "real time" : "game time");
        TearDown();
        SetUp();
        StartWithSounds();
        ToasterMessage* t = MakeToaster();
        PassStartSilence();
        t->SetSimpleMessage("later", 1.0f, realTime, "ding");
        // The delayed toast lives on an object named "newMsg" until it is delivered, so finding
        // that name tells whether it is still pending.
        GameObject* carrier = engine->Find("newMsg");
        ASSERT_NE(carrier, nullptr);
        Frames(18, 0.05f);
        EXPECT_EQ(t->Displayed(), nullptr) << "0.9 s: not yet";
        // Both variants have used 0.9 s of their delay. With the game clock stopped for 2 real
        // seconds, only the real-time one can finish.
        engine::Time::SetTimeScale(0);
        Frames(40, 0.05f);
        if (realTime) {
            EXPECT_EQ(TextOf(t->Displayed()), "later");
            EXPECT_EQ(PlayedClips(), std::vector<std::string>{"ding"});
            EXPECT_EQ(engine->Find("newMsg"), nullptr) << "the carrier removes itself";
            continue;
        }
        EXPECT_EQ(t->Displayed(), nullptr) << "the game clock is stopped";
        EXPECT_NE(engine->Find("newMsg"), nullptr);
        engine::Time::SetTimeScale(1);
        // Adds 0.15 s to the 0.9 s from before the stop, so the delay of 1 s is passed only if the
        // earlier time was kept.
        Frames(3, 0.05f);
        EXPECT_EQ(TextOf(t->Displayed()), "later");
        // The carrier may still be there in the frame that delivers the toast, so its removal is
        // checked one frame later.
        Frames(1);
        EXPECT_EQ(engine->Find("newMsg"), nullptr);
    }
}

TEST_F(Toaster, ADelayedPictureToastKeepsItsPicture) {
    StartWithSounds();
    ToasterMessage* t = MakeToaster();
    PassStartSilence();
    // The picture name and text must travel with the carrier and arrive together, 0.2 s later. Six
    // frames of 0.05 s give 0.3 s, enough to pass the delay.
    t->SetImageMessage("cup", "won", 0.2f, true);
    Frames(6, 0.05f);
    ASSERT_NE(t->Displayed(), nullptr);
    EXPECT_EQ(t->Displayed()->GetComponent<ImgMsgText>()->img->sprite, "cup");
    EXPECT_EQ(TextOf(t->Displayed()), "won");
}

}  // namespace

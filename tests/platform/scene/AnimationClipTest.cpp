/*
 * Checks how animation clips report the events passed between two times, map running time to time
 * within the clip, and load from JSON. The event tests share a small clip with three one-letter
 * events, whose hits are joined into a string, so an expected result reads as the order of play.
 * Times handed to a clip are running times that may go past its length or run backwards, and the
 * wrap mode decides how they fold back into it. The last tests cover the JSON form and the errors
 * raised for bad input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"
#include "platform/scene/AnimationClip.h"

using namespace engine;
using nlohmann::json;

namespace {

// A one-second clip with events "a" at 0, "b" at 0.5 and "c" at 1.
std::shared_ptr<AnimationClip> Abc(WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1;
    clip->wrapMode = mode;
    // Added out of time order, so results in play order cannot come from the order of adding.
    clip->AddEvent({0.5f, "b", {}});
    clip->AddEvent({1.f, "c", {}});
    clip->AddEvent({0.f, "a", {}});
    return clip;
}

// Each hit carries an index into clip.events, which must not change between collecting and this
// lookup. With WrapMode::Default the clip's own mode applies.
std::string Passed(const AnimationClip& clip, double from, double to, bool includeFrom,
                   WrapMode mode = WrapMode::Default) {
    std::vector<EventHit> hits;
    clip.CollectEvents(from, to, includeFrom, mode, hits);
    std::string s;
    for (const EventHit& h : hits) s += clip.events[static_cast<size_t>(h.index)].functionName;
    return s;
}

TEST(AnimationClip, EventsArePassedOncePerRunInPlayOrder) {
    struct Case {
        WrapMode mode;
        // Running times, not wrapped ones: on this one-second loop, 2.7 lies in the third run.
        double from, to;
        // Whether an event exactly at `from` counts. One exactly at `to` is counted either way, so
        // steps that follow on from each other with false here neither miss nor repeat an event.
        bool includeFrom;
        const char* expected;
    };
    // Loop from 0.4 to 2.7 passes b at 0.5, c and a at 1, b at 1.5, c and a at 2, and b at 2.5,
    // hence "bcabcab". Going backwards, a boundary gives the start event before the end one.
    const Case cases[] = {
        // A clip that plays once: each event once, the end one included.
        {WrapMode::Once, 0, 0.4, true, "a"},
        {WrapMode::Once, 0, 0.4, false, ""},
        {WrapMode::Once, 0.4, 3, false, "bc"},
        {WrapMode::ClampForever, 0, 5, true, "abc"},
        // A loop: the end of one run and the start of the next are both passed at the boundary,
        // but a run that just starts does not count the end of the one before it.
        {WrapMode::Loop, 0, 0.1, true, "a"},
        {WrapMode::Loop, 0.9, 1.0, false, "ca"},
        {WrapMode::Loop, 1.0, 1.6, false, "b"},
        {WrapMode::Loop, 1.0, 1.6, true, "ab"},
        {WrapMode::Loop, 0.4, 2.7, false, "bcabcab"},
        // Backwards through a loop.
        {WrapMode::Loop, 1.6, 0.4, false, "bacb"},
        // Ping-pong: forward to the end, back to the start, the turning points counted once.
        {WrapMode::PingPong, 0, 2, true, "abcba"},
        {WrapMode::PingPong, 0.9, 1.1, false, "c"},
        {WrapMode::PingPong, 1.9, 2.1, false, "a"},
        {WrapMode::PingPong, 2, 2.6, false, "b"},
        // Standing still passes nothing, except what lies exactly at a fresh start.
        {WrapMode::Loop, 0.5, 0.5, false, ""},
        {WrapMode::Loop, 0.5, 0.5, true, "b"},
    };
    for (const Case& c : cases) {
        auto clip = Abc(c.mode);
        EXPECT_EQ(Passed(*clip, c.from, c.to, c.includeFrom), c.expected)
            << "mode " << static_cast<int>(c.mode) << " from " << c.from << " to " << c.to;
    }
    // The caller's wrap mode wins over the clip's.
    EXPECT_EQ(Passed(*Abc(WrapMode::Once), 0.4, 2.7, false, WrapMode::Loop), "bcabcab");
}

TEST(AnimationClip, AStallOnlyCountsTheLastRuns) {
    auto clip = Abc(WrapMode::Loop);
    std::vector<EventHit> hits;
    clip->CollectEvents(0, 10000, true, WrapMode::Default, hits);
    // Ten thousand runs of three events would give some 30000 hits; the cap keeps about
    // kMaxPassesPerStep runs of them.
    EXPECT_LE(hits.size(), static_cast<size_t>(3 * (AnimationClip::kMaxPassesPerStep + 1)));
    EXPECT_GE(hits.size(), static_cast<size_t>(3 * (AnimationClip::kMaxPassesPerStep - 1)));
    ASSERT_FALSE(hits.empty());
    // The runs kept are the latest ones, and `at` is given in running time, not wrapped into the
    // clip.
    EXPECT_DOUBLE_EQ(hits.back().at, 10000.0);

    // A loop far shorter than a frame, far from its start: bounded, and no run counted twice.
    auto tiny = Abc(WrapMode::Loop);
    // At 2.5 seconds this loop is some 2.5e30 runs in, too many for a 64-bit integer, and in a
    // double adding 1 to such a number changes nothing. Counting run by run would never advance.
    tiny->length = 1e-30f;
    tiny->events = {{0.f, "a", {}}, {1e-30f, "c", {}}};
    for (WrapMode mode : {WrapMode::Loop, WrapMode::PingPong}) {
        // Emptied so that the size checked below belongs to this mode alone.
        hits.clear();
        tiny->CollectEvents(2.5, 3.5, false, mode, hits);
        EXPECT_LE(hits.size(), static_cast<size_t>(2 * (AnimationClip::kMaxPassesPerStep + 3)));
    }
}

TEST(AnimationClip, LocalTimeUnderEachWrapMode) {
    auto clip = Abc(WrapMode::Once);
    // A length other than 1 shows whether the wrapping really uses it.
    clip->length = 2;
    EXPECT_FLOAT_EQ(clip->LocalTime(2.5, WrapMode::Once), 2.f);
    EXPECT_FLOAT_EQ(clip->LocalTime(-1, WrapMode::ClampForever), 0.f);
    EXPECT_FLOAT_EQ(clip->LocalTime(5, WrapMode::Loop), 1.f);
    // Negative time wraps from the end: -0.5 + 2 = 1.5, where a plain remainder would give -0.5.
    EXPECT_FLOAT_EQ(clip->LocalTime(-0.5, WrapMode::Loop), 1.5f);
    // A full ping-pong lasts twice the length, 4 here. Time 3 is on the way back, at 4 - 3 = 1,
    // and 4.5 is 0.5 into the next round.
    EXPECT_FLOAT_EQ(clip->LocalTime(3, WrapMode::PingPong), 1.f);
    EXPECT_FLOAT_EQ(clip->LocalTime(4.5, WrapMode::PingPong), 0.5f);
}

TEST(AnimationClip, ParsesTheDocumentedForm) {
    auto clip = AnimationClip::FromJson(json::parse(R"({
        "length": 0.6, "loop": true,
        "events": [{"time": 0.4, "function": "SoundPop", "argument": "kick"},
                   {"time": 0.1, "function": "Count", "argument": 3},
                   {"time": 0.2, "function": "Scale", "argument": 0.5}],
        "curves": [{"name": "height", "keys": [[0, 0], [0.6, 1]]},
                   {"name": "blendShape.smile", "path": "Head", "keys": [[0, 0]]}],
        "transforms": [{"path": "Body/Arm", "rotation": {"z": [[0, 0], [0.6, 90]]}}]})"),
                                        "anim/clips/wave.json");
    // The name is the file's, without folder and extension.
    EXPECT_EQ(clip->name, "wave");
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    ASSERT_EQ(clip->events.size(), 3u);
    // The events come out sorted by time (0.1, 0.2, 0.4), not in the order written, and an
    // argument keeps its type: whole number, fraction or string.
    EXPECT_EQ(clip->events[0].argument, Value(3));
    EXPECT_EQ(clip->events[1].argument, Value(0.5f));
    EXPECT_EQ(clip->events[2].argument, Value("kick"));
    // The "blendShape." prefix marks the kind of curve and is not part of the shape's name.
    EXPECT_EQ(clip->curves[1].BlendShapeName(), "smile");
    // A curve for a single axis is enough to count as a rotation.
    EXPECT_TRUE(clip->transforms[0].HasRotation());
    EXPECT_FALSE(clip->transforms[0].HasPosition());
}

TEST(AnimationClip, FaultsNameTheFileAndTheEntry) {
    struct Bad {
        const char* text;
        // A fragment the error text must contain, so the rest of the wording may change freely.
        const char* message;
    };
    // The texts must be well-formed JSON: a syntax error would throw the parser's own exception,
    // which the handler below does not catch.
    const Bad cases[] = {
        {R"({"events": []})", "length"},
        {R"({"length": 0})", "above 0"},
        {R"({"length": 1, "wrapMode": "bounce"})", "unknown wrap mode"},
        {R"({"length": 1, "wrapMode": "loop", "loop": true})", "either"},
        {R"({"length": 1, "events": [{"time": 1.5, "function": "f"}]})", "events[0]"},
        {R"({"length": 1, "events": [{"time": 0.5}]})", "function"},
        {R"({"length": 1, "events": [{"time": 0.5, "function": "f", "argument": [1]}]})", "argument"},
        {R"({"length": 1, "curves": [{"name": "height", "path": "Head", "keys": [[0, 0]]}]})",
         "only blend-shape"},
        {R"({"length": 1, "curves": [{"name": "height", "keys": []}]})", "at least one key"},
        {R"({"length": 1, "transforms": [{"position": {"w": [[0, 0]]}}]})", "unknown key 'w'"},
        {R"({"length": 1, "lenght": 2})", "unknown key 'lenght'"},
    };
    for (const Bad& b : cases) {
        try {
            AnimationClip::FromJson(json::parse(b.text), "anim/clips/bad.json");
            // Reached if nothing was thrown. It records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << b.text << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("anim/clips/bad.json"), std::string::npos) << e.what();
        }
    }
    // A clip that cannot be found raises the same error type as one with bad content.
    EXPECT_THROW(AnimationClip::Load("anim/clips/no-such-clip"), ContentError);
}

}  // namespace

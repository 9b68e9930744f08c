/*
 * Exercises the Animator: states and transitions, cross-fades, events, curves, IK callbacks,
 * layers, and use from scenes and by method name. Most tests build a controller from JSON text or
 * load a content file, attach it through Make, move time on with Frames or Step, and read the
 * outcome from the state info, the transforms and the logs of small test components. Those
 * components are reached by registered method names, so SetUp must register them before any test
 * runs. Two tests run the same clips through a lone layer and through a layered controller and
 * require exactly equal results.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

// Stands in for the game's animation-event receivers: notes every call it gets.
struct Receiver : Component {
    Strings log;
    std::function<void(const std::string&)> onCall;  // lets a test act inside a handler
    // Logs before calling onCall, so a call is on record even when the handler then changes the
    // animator or hides the object.
    void Note(const std::string& s) {
        log.push_back(s);
        if (onCall) onCall(s);
    }
    void OnActionStart() { Note("start"); }
    void OnActionImpact() { Note("impact"); }
    void OnActionEnd() { Note("end"); }
    // Mark and Count differ in argument type, so the log shows whether an event's JSON text or
    // number arrived as the right kind.
    void Mark(std::string s) { Note(s); }
    void Count(int n) { Note("count " + std::to_string(n)); }
};

// A rig that sets IK goals from the animator's IK callback.
struct IKRig : Component {
    Strings log;
    std::function<void()> onIK;
    // Logs the layer index, so a test can tell which layers called and how often.
    void OnAnimatorIK(int layer) {
        log.push_back("ik " + std::to_string(layer));
        if (onIK) onIK();
    }
};

// A mesh that takes blend shapes by name, and one that takes them by index.
struct NamedMesh : Component {
    std::vector<std::pair<std::string, float>> got;
    void SetBlendShapeWeight(std::string name, float w) { got.emplace_back(name, w); }
};
struct IndexedMesh : Component {
    std::vector<std::pair<int, float>> got;
    // The animator has to ask for the index by name first; a 7 in `got` shows that it did, while
    // other names give -1.
    int GetBlendShapeIndex(std::string name) { return name == "effort" ? 7 : -1; }
    void SetBlendShapeWeight(int index, float w) { got.emplace_back(index, w); }
};

// Runs before each test. Events, the IK callback and blend shape weights find these methods by the
// strings given here, so the strings must match the names in the clips.
void RegisterTestTypes() {
    RegisterAnimationTypes();
    TypeRegistry::Instance()
        .Register<Receiver>("AnimTestReceiver")
        .Method("OnActionStart", &Receiver::OnActionStart)
        .Method("OnActionImpact", &Receiver::OnActionImpact)
        .Method("OnActionEnd", &Receiver::OnActionEnd)
        .Method("Mark", &Receiver::Mark)
        .Method("Count", &Receiver::Count);
    TypeRegistry::Instance().Register<IKRig>("AnimTestIKRig").Method("OnAnimatorIK", &IKRig::OnAnimatorIK);
    TypeRegistry::Instance()
        .Register<NamedMesh>("AnimTestNamedMesh")
        .Method("SetBlendShapeWeight", &NamedMesh::SetBlendShapeWeight);
    TypeRegistry::Instance()
        .Register<IndexedMesh>("AnimTestIndexedMesh")
        .Method("GetBlendShapeIndex", &IndexedMesh::GetBlendShapeIndex)
        .Method("SetBlendShapeWeight", &IndexedMesh::SetBlendShapeWeight);
}

// Parses a controller straight from text; the file name only serves messages.
std::shared_ptr<const AnimatorController> Controller(const char* text) {
    return AnimatorController::FromJson(nlohmann::json::parse(text), "test-controller.json");
}

// Three states that put the object at x = 0, at x = 10, and raise it from y = 0 to 10 over a second.
const char* kSlide = R"({
    "states": [
      {"name": "left", "clip": {"length": 1, "loop": true, "transforms": [{"position": {"x": [[0, 0]]}}]}},
      {"name": "right", "clip": {"length": 2, "loop": true, "transforms": [{"position": {"x": [[0, 10]]}}]}},
      {"name": "up", "clip": {"length": 1, "transforms": [{"position": {"y": [[0, 0], [1, 10]]}}]}}]})";

// A looping second with marks a, b, c, and a short state that runs into another.
const char* kTicks = R"({
    "parameters": [{"name": "tired", "type": "bool"}],
    "states": [
      {"name": "loop", "clip": {"length": 1, "loop": true, "events": [
          {"time": 0.1, "function": "Mark", "argument": "a"},
          {"time": 0.5, "function": "Mark", "argument": "b"},
          {"time": 0.9, "function": "Mark", "argument": "c"}]},
       "transitions": [{"to": "rest", "exitTime": 0.5, "conditions": [{"parameter": "tired"}]}]},
      {"name": "tick", "clip": {"length": 0.3, "events": [{"time": 0.2, "function": "Mark", "argument": "tick"}]},
       "transitions": [{"to": "tock", "exitTime": 1}]},
      {"name": "tock", "clip": {"length": 0.3, "events": [{"time": 0.1, "function": "Mark", "argument": "tock"}]}},
      {"name": "rest", "length": 1, "transitions": [{"to": "loop", "exitTime": 0.5}]}]})";

class AnimatorTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestTypes();
    }
    // An object with a receiver and an animator running the given controller file.
    Animator* Make(const std::string& controllerPath, const char* name = "obj") {
        GameObject* go = GameObject::Create(name);
        // `receiver` is replaced on each call, so with several animators it belongs to the object
        // made last.
        receiver = go->AddComponent<Receiver>();
        Animator* a = go->AddComponent<Animator>();
        // Set after the component was added, so the animator cannot count on having its controller
        // at the moment it is created.
        a->controller = controllerPath;
        return a;
    }
    Animator* Make(std::shared_ptr<const AnimatorController> c) {
        Animator* a = Make("");
        a->SetController(std::move(c));
        return a;
    }

    // An animator with a "Head" under it (a mesh that notes the blend shapes it is handed) and an
    // "Arm" turned by hand, for comparing the direct and the posed ways of writing a clip.
    struct Rig {
        Animator* animator;
        GameObject* arm;
        NamedMesh* mesh;
    };
    // Builds the children after the controller is set, so the clip's targets have to be found
    // later, by name. The arm starts turned about x and y, which makes it visible if a curve on z
    // alone disturbs the other axes.
    Rig MakeRig(const std::string& controller) {
        Animator* a = Make(Controller(controller.c_str()));
        GameObject* head = GameObject::Create("Head");
        head->transform()->SetParent(a->transform());
        GameObject* arm = GameObject::Create("Arm");
        arm->transform()->SetParent(a->transform());
        arm->transform()->SetLocalEulerAngles(Vec3(20, 10, 0));
        return Rig{a, arm, head->AddComponent<NamedMesh>()};
    }
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, PlayStartsAStateAtOnceFromItsStartOrAGivenPoint) {
    Animator* a = Make("anim/controllers/popup");
    Transform* t = a->transform();
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("open")) << "the default state before any frame";
    // One third of the smooth scale-in: 3 * 1/9 - 2 * 1/27 = 7/27.
    Frames(1, 0.1f);
    EXPECT_EQ(receiver->log, Strings{"start"}) << "an event at 0 fires on the first step";
    EXPECT_NEAR(t->LocalScale().x, 7.f / 27.f, 1e-5f) << "smooth scale-in a third of the way";

    // Half of 0.4 s puts the state at 0.2 s, exactly on the "impact" event. The 0.1 s frame below
    // takes it to three quarters, where the scale is down to 0.25.
    ASSERT_TRUE(a->Play("exit", 0, 0.5f));
    AnimatorStateInfo info = a->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("exit"));
    EXPECT_TRUE(info.IsName("Base Layer.exit"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.4f);
    EXPECT_FALSE(a->IsInTransition());
    Frames(1, 0.1f);
    EXPECT_EQ(receiver->log, (Strings{"start", "impact"})) << "starting exactly on an event counts it";
    EXPECT_NEAR(t->LocalScale().x, 0.25f, 1e-5f);

    receiver->log.clear();
    // Without a start point the state begins at 0 again, so 0.5 s passes both events and holds the
    // last pose, at scale 0.
    ASSERT_TRUE(a->Play(Animator::StringToHash("exit")));
    Frames(5, 0.1f);
    EXPECT_EQ(receiver->log, (Strings{"impact", "end"})) << "played again from its start";
    EXPECT_NEAR(t->LocalScale().x, 0.f, 1e-6f);

    // An unknown state or a layer that does not exist is refused with false, and the running state
    // stays as it was.
    EXPECT_FALSE(a->Play("missing"));
    EXPECT_FALSE(a->Play("open", 3));
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("exit"));
    EXPECT_TRUE(a->Play(Animator::StringToHash("Base Layer.open"))) << "full-path hashes name states too";
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("open"));
}

TEST_F(AnimatorTest, ExitTimeTransitionsHappenInsideABigStep) {
    Animator* a = Make("anim/controllers/popup");
    // Brings "open" up to its end, so that the next step runs wholly or almost wholly in "idle".
    Frames(1, 0.3f);
    a->Step(0.15f);
    const AnimatorStateInfo info = a->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_NEAR(info.normalizedTime, 0.15f, 1e-5f) << "the rest of the step goes to the next state";
    EXPECT_FLOAT_EQ(a->transform()->LocalScale().x, 1.f) << "the pop-in ends at full size";

    // Two states in one step, each event once, in order.
    Animator* b = Make(Controller(kTicks));
    ASSERT_TRUE(b->Play("tick"));
    // "tick" takes 0.3 s of the step and fires at 0.2 s; the 0.2 s left over pass the mark of
    // "tock" at 0.1 s and leave it at 0.2 of its 0.3 s.
    b->Step(0.5f);
    EXPECT_EQ(receiver->log, (Strings{"tick", "tock"}));
    EXPECT_TRUE(b->GetCurrentStateInfo().IsName("tock"));
    EXPECT_NEAR(b->GetCurrentStateInfo().normalizedTime, 0.2f / 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, ExitTimeBelowOneComesRoundEveryLoopOnceTheConditionHolds) {
    Animator* a = Make(Controller(kTicks));
    // Passes the exit point at 0.5 while "tired" is still false, so nothing happens.
    a->Step(0.7f);
    a->SetBool("tired", true);
    // Now at 1.4 s: the loop has begun its second pass, but that pass's exit point, 1.5 s, is
    // still ahead.
    a->Step(0.7f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("loop")) << "0.5 was passed before the bool was set";
    // At 1.6 s the exit point was passed 0.1 s ago, and that remainder goes to "rest", which is 1
    // s long.
    a->Step(0.2f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("rest"));
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.1f, 1e-5f);
    // A state that does not loop leaves once it is past its exit time, however it got there.
    ASSERT_TRUE(a->Play("rest", 0, 0.8f));
    // A step of no length still checks transitions: "rest" was started at 0.8, already past its
    // exit time of 0.5.
    a->Step(0.f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("loop"));
}

TEST_F(AnimatorTest, ExitTriggerFadesFromAnyStateAndIsUsedUp) {
    Animator* a = Make("anim/controllers/popup");
    Frames(5, 0.1f);
    ASSERT_TRUE(a->GetCurrentStateInfo().IsName("idle"));
    a->SetTrigger("exitTrigger");
    EXPECT_TRUE(a->GetBool("exitTrigger"));
    // Half the fade after 0.05 s means that it lasts 0.1 s. The trigger is already cleared when
    // the fade starts, not when it ends.
    Frames(1, 0.05f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_TRUE(a->GetNextStateInfo().IsName("exit"));
    EXPECT_NEAR(a->GetTransitionInfo().normalizedTime, 0.5f, 1e-5f);
    EXPECT_FALSE(a->GetBool("exitTrigger")) << "taking the transition uses the trigger up";
    // Ends the fade. The next state runs during the fade as well, so "exit" has already done 0.1
    // of its 0.4 s, a quarter.
    Frames(1, 0.05f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("exit"));
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-5f);
    // Another 0.4 s carries "exit" past its end, adding "impact" and "end" to the "start" from
    // "open".
    Frames(4, 0.1f);
    EXPECT_EQ(receiver->log, (Strings{"start", "impact", "end"}));

    // Already in the exit state: the any-state transition does not restart it, and the trigger
    // waits, set, for a transition that wants it.
    a->SetTrigger(Animator::StringToHash("exitTrigger"));
    Frames(3, 0.1f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("exit"));
    EXPECT_TRUE(a->GetBool("exitTrigger"));
    EXPECT_EQ(receiver->log.size(), 3u);
    a->ResetTrigger("exitTrigger");
    EXPECT_FALSE(a->GetBool("exitTrigger"));
}

TEST_F(AnimatorTest, CrossFadeBlendsOverItsDurationInSecondsOrStateLengths) {
    Animator* a = Make(Controller(kSlide));
    Transform* t = a->transform();
    // The duration is in seconds here. After 0.1 of 0.4 s the weight is a quarter, so x is 2.5 on
    // the way from 0 to 10, and "right", 2 s long, stands at 0.05 of its length.
    ASSERT_TRUE(a->CrossFadeInFixedTime("right", 0.4f));
    a->Step(0.1f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_TRUE(a->GetTransitionInfo().scripted);
    EXPECT_NEAR(t->LocalPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(a->GetNextStateInfo().normalizedTime, 0.05f, 1e-5f);
    a->Step(0.3f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("right"));
    EXPECT_NEAR(t->LocalPosition().x, 10.f, 1e-4f);

    // Half a length of "right" (2 s) is one second.
    ASSERT_TRUE(a->CrossFade("left", 0.5f));
    a->Step(0.5f);
    EXPECT_NEAR(a->GetTransitionInfo().duration, 1.f, 1e-6f);
    EXPECT_NEAR(t->LocalPosition().x, 5.f, 1e-4f);
    // Asking for the state already being faded to keeps the fade going.
    ASSERT_TRUE(a->CrossFade("left", 0.1f));
    EXPECT_NEAR(a->GetTransitionInfo().normalizedTime, 0.5f, 1e-5f);

    // Cutting the fade short starts from the blended pose, not from either state's own.
    ASSERT_TRUE(a->CrossFadeInFixedTime("right", 1.f));
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("left"));
    a->Step(0.5f);
    EXPECT_NEAR(t->LocalPosition().x, 7.5f, 1e-4f);
    a->Step(0.5f);
    EXPECT_NEAR(t->LocalPosition().x, 10.f, 1e-4f);

    // What only one side animates fades from or holds its value of the moment the fade began.
    ASSERT_TRUE(a->CrossFadeInFixedTime("up", 1.f));
    a->Step(0.5f);
    EXPECT_NEAR(t->LocalPosition().x, 10.f, 1e-4f);
    EXPECT_NEAR(t->LocalPosition().y, 2.5f, 1e-4f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheStepSize) {
    // All three sizes divide 2.35 s evenly, into 141 steps, 5 steps and 1 step. That is two full
    // passes and a bit, so a, b, c come twice and then a at 2.1 s.
    const float steps[] = {1.f / 60.f, 0.47f, 2.35f};
    for (float dt : steps) {
        Animator* a = Make(Controller(kTicks));
        // The small margin keeps rounding in the running sum from adding one step too many.
        for (float done = 0; done < 2.35f - 1e-4f; done += dt) a->Step(dt);
        EXPECT_EQ(receiver->log, (Strings{"a", "b", "c", "a", "b", "c", "a"})) << "steps of " << dt;
    }
}

TEST_F(AnimatorTest, EventsReachComponentsOfTheSameObjectWithTheirArgument) {
    // "NobodyListens" matches no method of any receiver here; it has to be passed over without
    // holding back the event after it.
    Animator* a = Make(Controller(R"({"states": [{"name": "s", "clip": {"length": 1, "events": [
        {"time": 0.1, "function": "Mark", "argument": "hello"},
        {"time": 0.2, "function": "Count", "argument": 3},
        {"time": 0.3, "function": "NobodyListens"},
        {"time": 0.4, "function": "OnActionEnd"}]}}]})"));
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(a->transform());
    Receiver* onChild = child->AddComponent<Receiver>();
    Receiver* second = a->gameObject()->AddComponent<Receiver>();
    a->Step(0.5f);
    EXPECT_EQ(receiver->log, (Strings{"hello", "count 3", "end"}));
    EXPECT_EQ(second->log, receiver->log) << "every receiver on the object";
    EXPECT_TRUE(onChild->log.empty()) << "children are not told";
}

// The animator keeps who answers an event between frames: receivers that come and go must still
// be seen, and one added by a handler waits for the next pass, as with a plain SendMessage.
TEST_F(AnimatorTest, EventReceiversThatComeAndGoAreSeenOnTheNextPass) {
    Animator* a = Make(Controller(R"({"states": [{"name": "s", "clip": {"length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Mark", "argument": "tick"}]}}]})"));
    GameObject* go = a->gameObject();
    // Fires the event once before any handler is set, so the list of receivers has already been
    // used when it changes below.
    a->Step(0.6f);
    Receiver* late = nullptr;
    receiver->onCall = [&](const std::string&) {
        // The check on `late` limits this to one new receiver, though the handler is called again
        // on the next pass.
        if (!late) late = go->AddComponent<Receiver>();
    };
    a->Step(1.f);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->log.empty()) << "added while the event was being sent";
    a->Step(1.f);
    EXPECT_EQ(late->log, Strings{"tick"});
    // Removes the receiver that the event reached until now; from here on only `late` may be
    // called, and `receiver` must not be used again.
    Engine::Current().DestroyImmediate(receiver);
    a->Step(1.f);
    EXPECT_EQ(late->log, (Strings{"tick", "tick"}));
}

TEST_F(AnimatorTest, AHandlerThatChangesTheAnimatorEndsTheStep) {
    Animator* a = Make(Controller(kTicks));
    // Leaves the state from inside its first event, while b and c still lie within the same step.
    receiver->onCall = [&](const std::string& s) {
        if (s == "a") a->Play("tock");
    };
    a->Step(0.95f);
    EXPECT_EQ(receiver->log, Strings{"a"}) << "b and c belong to the state that was left";
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("tock"));
    // The rest of the step is dropped rather than given to "tock", which is why it stands at 0 and
    // its own mark has not fired.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.f);

    // Closing the object from a handler (as a screen does on its exit animation's end) stops it too.
    Animator* b = Make(Controller(kTicks));
    // Make has replaced `receiver`, so the handler goes on the new object. Hiding it at b, at 0.5
    // s, keeps c at 0.9 s from being sent.
    receiver->onCall = [&](const std::string& s) {
        if (s == "b") b->gameObject()->SetActive(false);
    };
    b->Step(0.95f);
    EXPECT_EQ(receiver->log, (Strings{"a", "b"}));
}

TEST_F(AnimatorTest, CurvesDriveFloatParametersBlendShapesAndTransforms) {
    Animator* a = Make("anim/controllers/defender");
    GameObject* head = GameObject::Create("Head");
    GameObject* body = GameObject::Create("Body");
    // The clip finds these two children by name, so they must hang under the animator.
    head->transform()->SetParent(a->transform());
    body->transform()->SetParent(a->transform());
    auto* named = head->AddComponent<NamedMesh>();
    auto* indexed = head->AddComponent<IndexedMesh>();
    auto* elsewhere = a->gameObject()->AddComponent<NamedMesh>();

    // Any value not produced by a curve will do; it has to survive frames in a state whose clip
    // does not drive it.
    a->SetFloat("height", 5);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(a->GetFloat("height"), 5.f) << "no curve drives it in idle";

    a->SetTrigger("guardTrigger");
    // The trigger is taken and the jump runs 0.15 s in this single frame.
    Frames(1, 0.15f);
    ASSERT_TRUE(a->GetCurrentStateInfo().IsName("jump"));
    EXPECT_NEAR(a->GetFloat("height"), 0.4f, 1e-5f) << "smooth curve half way up";
    EXPECT_NEAR(a->GetBlendShapeWeight("effort"), 50.f, 1e-3f) << "linear curve half way up";
    Frames(1, 0.15f);
    EXPECT_NEAR(a->GetFloat("height"), 0.8f, 1e-5f);
    EXPECT_NEAR(a->GetBlendShapeWeight("effort"), 100.f, 1e-3f);
    // A turn of -10 degrees reads back as 350.
    EXPECT_NEAR(body->transform()->LocalEulerAngles().x, 350.f, 1e-3f);
    // Written by hand between frames, then overwritten by the curve, which on its way down is at
    // 0.4 again.
    a->SetFloat("height", 9);
    Frames(1, 0.15f);
    EXPECT_NEAR(a->GetFloat("height"), 0.4f, 1e-5f) << "the curve wins while it plays";

    // Three frames were spent in the jump, so there were three calls; the idle frames made none.
    // Entry 1 is the frame at the peak.
    ASSERT_EQ(named->got.size(), 3u);
    EXPECT_EQ(named->got[1], (std::pair<std::string, float>("effort", 100.f)));
    ASSERT_EQ(indexed->got.size(), 3u);
    EXPECT_EQ(indexed->got[1].first, 7);
    EXPECT_TRUE(elsewhere->got.empty()) << "the curve names the Head child";

    // Runs the jump to its end. The height comes out at 0, not at the 9 or the 5 set by hand.
    Frames(4, 0.1f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("idle"));
    EXPECT_NEAR(a->GetFloat("height"), 0.f, 1e-5f);
}

// A clip's targets are found once and kept: the animated child must be followed through renames,
// removals and new children of that name, and the axes the clip leaves alone must stay as they are.
TEST_F(AnimatorTest, ClipTargetsFollowTheObjectsTheirPathsName) {
    // The path goes down two levels, so both "Arm" and "Hand" must match for the clip to find its
    // target.
    Animator* a = Make(Controller(R"({"parameters": [{"name": "lift", "type": "float"}],
      "states": [{"name": "s", "clip": {"length": 1, "loop": true,
        "curves": [{"name": "lift", "keys": [[0, 0], [1, 10]]}],
        "transforms": [{"path": "Arm/Hand", "position": {"y": [[0, 0], [1, 10]]}, "rotation": {"z": [[0, 0], [1, 90]]}}]}}]})"));
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(a->transform());
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetParent(arm->transform());
    // x, z and the turn about x have no curve in the clip, so these values must still be there
    // after it has written.
    hand->transform()->SetLocalPosition(Vec3(5, 0, 7));
    hand->transform()->SetLocalEulerAngles(Vec3(30, 0, 0));

    a->Step(0.5f);
    EXPECT_NEAR(a->GetFloat("lift"), 5.f, 1e-5f);
    EXPECT_NEAR(hand->transform()->LocalPosition().y, 5.f, 1e-5f);
    EXPECT_EQ(hand->transform()->LocalPosition().x, 5.f) << "axes without a curve are left alone";
    EXPECT_EQ(hand->transform()->LocalPosition().z, 7.f);
    EXPECT_NEAR(hand->transform()->LocalEulerAngles().x, 30.f, 1e-3f);
    EXPECT_NEAR(hand->transform()->LocalEulerAngles().z, 45.f, 1e-3f);

    // From now on the path leads to nothing: y stays at 5 although the clip moves on to 0.75.
    hand->SetName("Glove");
    a->Step(0.25f);
    EXPECT_NEAR(hand->transform()->LocalPosition().y, 5.f, 1e-5f) << "renamed: no longer on the path";
    GameObject* second = GameObject::Create("Hand");
    second->transform()->SetParent(arm->transform());
    // Reaches 1 s, where the loop starts over, so the new child gets 0 while the renamed one keeps
    // its 5.
    a->Step(0.25f);
    EXPECT_NEAR(second->transform()->LocalPosition().y, 0.f, 1e-5f) << "the new Hand, at the loop's start";
    EXPECT_NEAR(hand->transform()->LocalPosition().y, 5.f, 1e-5f);
    // Frees the path, so that only one child carries the name once the old one takes it back.
    engine->DestroyImmediate(second);
    hand->SetName("Hand");
    // At 1.5 s the loop is half way again, which gives y = 5 and a z turn of 45 degrees.
    a->Step(0.5f);
    EXPECT_NEAR(hand->transform()->LocalPosition().y, 5.f, 1e-5f) << "found again under its old name";
    EXPECT_NEAR(hand->transform()->LocalEulerAngles().z, 45.f, 1e-3f);
}

// A lone clip is written straight to its targets; behind it (here an idle second layer) the same
// clip goes through a pose. Both must leave the same values and hand the blend shapes over in the
// same order, also while the clip holds its last frame and someone else turns the arm meanwhile.
TEST_F(AnimatorTest, ALoneClipWritesWhatItsPoseWould) {
    // Does not loop: at 0.25 s a step it reaches its end after four of the eight steps and then
    // holds its last frame.
    const std::string clip = R"({"length": 1, "curves": [
        {"name": "lift", "keys": [[0, 0], [1, 10]]},
        {"name": "blendShape.smile", "path": "Head", "keys": [[0, 0], [1, 100]]},
        {"name": "blendShape.effort", "path": "Head", "keys": [[0, 50], [1, 0]]}],
      "transforms": [{"path": "Arm", "position": {"y": [[0, 0], [1, 2]]}, "rotation": {"z": [[0, 0], [1, 80]]}}]})";
    const std::string params = R"("parameters": [{"name": "lift", "type": "float"}])";
    const std::string lone = "{" + params + R"(, "states": [{"name": "s", "clip": )" + clip + "}]}";
    // The second layer has weight 0 and a state without a clip, so it adds nothing to the result;
    // it only makes the first layer no longer the sole one.
    const std::string layered = "{" + params + R"(, "layers": [{"states": [{"name": "s", "clip": )" + clip +
                                R"(}]}, {"name": "idle", "weight": 0, "states": [{"name": "none"}]}]})";
    Rig direct = MakeRig(lone), posed = MakeRig(layered);
    for (int step = 0; step < 8; ++step) {
        if (step == 5)
            for (Rig* r : {&direct, &posed}) r->arm->transform()->SetLocalEulerAngles(Vec3(-35, 60, 5));
        for (Rig* r : {&direct, &posed}) r->animator->Step(0.25f);
        SCOPED_TRACE("step " + std::to_string(step));
        // Exact comparison, not EXPECT_NEAR: the two ways must agree without any rounding
        // difference.
        EXPECT_EQ(direct.animator->GetFloat("lift"), posed.animator->GetFloat("lift"));
        EXPECT_EQ(direct.arm->transform()->LocalPosition(), posed.arm->transform()->LocalPosition());
        EXPECT_EQ(direct.arm->transform()->LocalRotation(), posed.arm->transform()->LocalRotation());
        EXPECT_EQ(direct.animator->GetBlendShapeWeight("smile"), posed.animator->GetBlendShapeWeight("smile"));
    }
    const Transform* arm = direct.arm->transform();
    // -35 degrees reads back as 325.
    EXPECT_NEAR(arm->LocalEulerAngles().x, 325.f, 1e-3f) << "the arm's own turn stays where no curve is";
    EXPECT_NEAR(arm->LocalEulerAngles().z, 80.f, 1e-3f);
    // Eight steps times two blend shapes: the weights are handed over on each step, also while the
    // clip holds its last frame.
    ASSERT_EQ(direct.mesh->got.size(), 16u);
    EXPECT_EQ(direct.mesh->got, posed.mesh->got);
}

// The same for cross-fades: a lone layer fades through slots bound once per fade, behind an idle
// layer through poses. Fades cut short, a target renamed off its path and back, and a property only
// one side animates must all come out bit for bit the same.
TEST_F(AnimatorTest, ALoneLayersCrossFadeWritesWhatItsPosesWould) {
    // The states overlap in part. Both drive "lift" and the arm's z turn; only "a" has the smile
    // and the arm's y position; only "b" has the effort, the arm's x and y turns, and the leg.
    const std::string states = R"("states": [
      {"name": "a", "clip": {"length": 1, "loop": true, "curves": [
          {"name": "lift", "keys": [[0, 0], [1, 10]]},
          {"name": "blendShape.smile", "path": "Head", "keys": [[0, 0], [1, 100]]}],
        "transforms": [{"path": "Arm", "position": {"y": [[0, 0], [1, 2]]}, "rotation": {"z": [[0, 0], [1, 80]]}}]}},
      {"name": "b", "clip": {"length": 2, "curves": [
          {"name": "lift", "keys": [[0, 5], [2, -5]]},
          {"name": "blendShape.effort", "path": "Head", "keys": [[0, 50], [2, 0]]}],
        "transforms": [{"path": "Arm", "rotation": {"x": [[0, 10], [2, 40]], "y": [[0, 0], [2, 30]], "z": [[0, 5]]}},
                       {"path": "Leg", "scale": {"x": [[0, 1], [2, 3]]}}]}}])";
    const std::string params = R"("parameters": [{"name": "lift", "type": "float"}])";
    const std::string lone = "{" + params + ", " + states + "}";
    const std::string layered = "{" + params + R"(, "layers": [{)" + states +
                                R"(}, {"name": "idle", "weight": 0, "states": [{"name": "none"}]}]})";
    Rig direct = MakeRig(lone), posed = MakeRig(layered);
    // Adds a child that only "b" scales, so a fade has a target with a curve on just one side.
    const auto legOf = [](const Rig& r) {
        GameObject* leg = GameObject::Create("Leg");
        leg->transform()->SetParent(r.animator->transform());
        return leg->transform();
    };
    Transform* directLeg = legOf(direct);
    Transform* posedLeg = legOf(posed);
    for (int step = 0; step < 32; ++step) {
        for (Rig* r : {&direct, &posed}) {
            // Changes come before the step, so both rigs see them at the same moment. The fade
            // begun at step 2 has run 0.4 of its second when step 6 cuts it. The next lasts five
            // steps, 6 to 10, so the arm is off its path and back within it. The one from step 14
            // ends undisturbed before Play at 24.
            if (step == 2) r->animator->CrossFadeInFixedTime("b", 1.f);
            if (step == 6) r->animator->CrossFadeInFixedTime("a", 0.5f);  // cuts the first fade short
            if (step == 8) r->arm->SetName("Elbow");
            if (step == 10) r->arm->SetName("Arm");
            if (step == 14) r->animator->CrossFadeInFixedTime("b", 0.8f);
            if (step == 24) r->animator->Play("a");
            // Fades from "a" to "b" as step 14 did, but straight after a Play and with another
            // duration, so nothing kept from the earlier fade may show.
            if (step == 25) r->animator->CrossFadeInFixedTime("b", 0.5f);  // the same pair again
            r->animator->Step(0.1f);
        }
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(direct.animator->IsInTransition(), posed.animator->IsInTransition());
        EXPECT_EQ(direct.animator->GetFloat("lift"), posed.animator->GetFloat("lift"));
        EXPECT_EQ(direct.arm->transform()->LocalPosition(), posed.arm->transform()->LocalPosition());
        EXPECT_EQ(direct.arm->transform()->LocalRotation(), posed.arm->transform()->LocalRotation());
        EXPECT_EQ(directLeg->LocalScale(), posedLeg->LocalScale());
    }
    // Compares the whole history of calls, so the order and number of the weights count as well as
    // their values.
    EXPECT_EQ(direct.mesh->got, posed.mesh->got);
    // Two empty lists would be equal too; this makes sure that weights were handed over at all.
    EXPECT_FALSE(direct.mesh->got.empty());
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    Animator* game = Make("anim/controllers/popup", "game");
    Animator* screen = Make("anim/controllers/popup", "screen");
    screen->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Must follow the choice of unscaled time above: of two equal animators only `screen` then
    // moves, through 0.3 s of "open" and 0.1 s into "idle".
    engine->time().timeScale = 0;
    Frames(4, 0.1f);
    EXPECT_TRUE(game->GetCurrentStateInfo().IsName("open"));
    EXPECT_FLOAT_EQ(game->GetCurrentStateInfo().normalizedTime, 0.f);
    EXPECT_TRUE(screen->GetCurrentStateInfo().IsName("idle"));
    EXPECT_NEAR(screen->GetCurrentStateInfo().normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    Animator* a = Make(Controller(R"({"parameters": [{"name": "pace", "type": "float", "default": 3}],
        "states": [{"name": "run", "length": 10, "speed": 0.5, "speedParameter": "pace"}]})"));
    a->speed = 2;
    // The three speeds multiply to 2 * 0.5 * 3 = 3, so 0.5 s counts as 1.5 s of a 10 s state, or
    // 0.15.
    a->Step(0.5f);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.15f, 1e-6f);
    // The state info reports the state's speed times its parameter, 0.5 * 3, without the
    // animator's own factor of 2.
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().speed, 1.5f);
    // A factor of 0 stops the state where it is, whatever the other speeds are.
    a->SetFloat("pace", 0);
    a->Step(1.f);
    EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, 0.15f, 1e-6f);
}

TEST_F(AnimatorTest, ReactivationStartsOverUnlessTheStateIsKept) {
    for (bool keep : {false, true}) {
        Animator* a = Make("anim/controllers/popup");
        a->keepStateOnDisable = keep;
        Frames(5, 0.1f);
        // No frame runs between setting the trigger and hiding the object, so it is still set when
        // the object goes off. What happens to it then depends on keepStateOnDisable, like the
        // state itself.
        a->SetTrigger("exitTrigger");
        a->gameObject()->SetActive(false);
        a->gameObject()->SetActive(true);
        EXPECT_EQ(a->GetCurrentStateInfo().IsName("open"), !keep);
        EXPECT_EQ(a->GetBool("exitTrigger"), keep);
    }
}

TEST_F(AnimatorTest, OtherComponentsMayAskForTheStateBeforeTheAnimatorAwakes) {
    struct Asker : Component {
        int hash = 0;
        void Awake() override { hash = GetComponent<Animator>()->GetCurrentStateInfo().shortNameHash; }
    };
    // The batch holds back Awake until both components are there and the controller is named.
    // Asker was added first, so its question may come before the animator has awoken, and the
    // animator has to be able to answer it already.
    engine->BeginBatch();
    GameObject* go = GameObject::Create("screen");
    Asker* asker = go->AddComponent<Asker>();
    go->AddComponent<Animator>()->controller = "anim/controllers/popup";
    engine->EndBatch();
    EXPECT_EQ(asker->hash, Animator::StringToHash("open"));
}

TEST_F(AnimatorTest, IKGoalsAreSetEachFrameThroughTheIKCallback) {
    // "arms" switches its IK pass off; "body" says nothing and gets one, so it is on by default.
    Animator* a = Make(Controller(R"({"layers": [
        {"name": "body", "states": [{"name": "s"}]},
        {"name": "arms", "ikPass": false, "states": [{"name": "s"}]}]})"));
    IKRig* rig = a->gameObject()->AddComponent<IKRig>();
    // Weights outside 0 to 1 are given on purpose: 1.7 reads back as 1 and -1 as 0. A goal that
    // was not set, such as the left foot, has weight 0.
    rig->onIK = [&] {
        a->SetIKPosition(AvatarIKGoal::RightHand, Vec3(1, 2, 3));
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.7f);
        a->SetIKRotationWeight(AvatarIKGoal::LeftHand, -1.f);
    };
    // Two frames and one layer with an IK pass give two calls, both for layer 0.
    Frames(2, 0.1f);
    EXPECT_EQ(rig->log, (Strings{"ik 0", "ik 0"})) << "only layers with an IK pass call back";
    EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::RightHand), Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.f);
    EXPECT_FLOAT_EQ(a->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.f);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.f);
}

// Who hears the IK callback is worked out again only when the structure changes: a rig that
// arrives later, or takes the place of one that left, must be called on the next frame.
TEST_F(AnimatorTest, IKRigsThatComeAndGoAreSeenOnTheNextFrame) {
    Animator* a = Make(Controller(R"({"layers": [{"name": "body", "states": [{"name": "s"}]}]})"));
    // Runs without any rig first, so the animator has already found that nobody listens before one
    // arrives.
    Frames(2, 0.1f);
    IKRig* rig = a->gameObject()->AddComponent<IKRig>();
    Frames(2, 0.1f);
    EXPECT_EQ(rig->log, (Strings{"ik 0", "ik 0"}));
    GameObject* child = GameObject::Create("hand");
    child->transform()->SetParent(a->transform());
    IKRig* elsewhere = child->AddComponent<IKRig>();
    Frames(1, 0.1f);
    EXPECT_TRUE(elsewhere->log.empty()) << "the callback goes to the animator's own object";
    // Removed and replaced with no frame in between, so the object has as many components as
    // before; telling by their number alone would miss the change.
    engine->DestroyImmediate(rig);
    IKRig* second = a->gameObject()->AddComponent<IKRig>();
    Frames(1, 0.1f);
    EXPECT_EQ(second->log, (Strings{"ik 0"})) << "the callback reaches the rig that took the old one's place";
}

TEST_F(AnimatorTest, LaterLayersBlendOverEarlierOnesByWeight) {
    // At weight 0.5 the second layer pulls x half way from 0 to 10. It has no curve for y, so the
    // 4 from the first layer comes through unchanged.
    Animator* a = Make(Controller(R"({"layers": [
        {"states": [{"name": "base", "clip": {"length": 1, "transforms": [{"position": {"x": [[0, 0]], "y": [[0, 4]]}}]}}]},
        {"name": "over", "weight": 0.5, "states": [{"name": "lean", "clip": {"length": 1, "transforms": [{"position": {"x": [[0, 10]]}}]}}]}]})"));
    EXPECT_EQ(a->LayerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("over"), 1);
    a->Step(0.1f);
    EXPECT_NEAR(a->transform()->LocalPosition().x, 5.f, 1e-4f);
    EXPECT_NEAR(a->transform()->LocalPosition().y, 4.f, 1e-4f);
    a->SetLayerWeight(1, 1);
    // Has no effect, as the last check shows: the first layer is what the others blend over, and
    // its weight reads back as 1.
    a->SetLayerWeight(0, 0);
    a->Step(0.1f);
    EXPECT_NEAR(a->transform()->LocalPosition().x, 10.f, 1e-4f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.f) << "the first layer always counts fully";
}

TEST_F(AnimatorTest, InterruptibleTransitionsGiveWayToTriggers) {
    const char* text =
        R"({"parameters": [{"name": "go", "type": "trigger"}, {"name": "stop", "type": "trigger"}],
        "states": [{"name": "a", "transitions": [{"to": "b", "duration": 1, "interruptible": %s,
                                                  "conditions": [{"parameter": "go"}]}]},
                   {"name": "b"}, {"name": "c"}],
        "anyState": [{"to": "c", "conditions": [{"parameter": "stop"}]}]})";
    for (bool interruptible : {false, true}) {
        char buf[1024];
        // The text has to fit the buffer whole, as snprintf would cut it short and leave JSON that
        // does not parse.
        std::snprintf(buf, sizeof buf, text, interruptible ? "true" : "false");
        Animator* an = Make(Controller(buf));
        an->SetTrigger("go");
        an->Step(0.1f);
        ASSERT_TRUE(an->IsInTransition());
        // Comes 0.1 s into a fade of one second. The any-state transition has no duration, so
        // where it may interrupt, "c" is current at once; otherwise the fade goes on with "a"
        // still current.
        an->SetTrigger("stop");
        an->Step(0.1f);
        EXPECT_EQ(an->GetCurrentStateInfo().IsName("c"), interruptible);
        EXPECT_EQ(an->IsInTransition(), !interruptible);
    }
}

TEST_F(AnimatorTest, ScenesPlaceAnimatorsAndScriptsCallThemByName) {
    Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "dlg", "components": [
        {"type": "Animator", "controller": "anim/controllers/popup", "updateMode": "UnscaledTime", "speed": 2}]}]})"),
                          "test-scene.json", nullptr);
    GameObject* go = engine->Find("dlg");
    ASSERT_NE(go, nullptr);
    Animator* a = go->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(a->speed, 2.f);

    const auto& registry = TypeRegistry::Instance();
    // Arguments travel as Value. The same method name takes a parameter by its name here and by
    // its hash in the next call, and both must reach the same trigger.
    registry.FindMethod(*a, "SetTrigger")->invoke(*a, {Value("exitTrigger")});
    EXPECT_TRUE(a->GetBool("exitTrigger"));
    registry.FindMethod(*a, "ResetTrigger")->invoke(*a, {Value(Animator::StringToHash("exitTrigger"))});
    EXPECT_FALSE(a->GetBool("exitTrigger"));
    // Only the state is given, so the layer and start point take their defaults; the result comes
    // back as a bool for scripts to test.
    EXPECT_TRUE(registry.FindMethod(*a, "Play")->invoke(*a, {Value("exit")}).AsBool());
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("exit"));
    EXPECT_FALSE(registry.FindMethod(*a, "Play")->invoke(*a, {Value("nope")}).AsBool());
    try {
        Content::BuildObjects(nlohmann::json::parse(R"({"objects": [{"name": "x", "components": [
            {"type": "Animator", "controller": "anim/controllers/none-such"}]}]})"),
                              "bad-scene.json", nullptr);
        ADD_FAILURE() << "a missing controller was accepted";
    } catch (const ContentError& e) {
        // The message has to lead from the scene file through the field to the path that was not
        // found.
        const std::string m = e.what();
        EXPECT_NE(m.find("bad-scene.json"), std::string::npos) << m;
        EXPECT_NE(m.find("controller"), std::string::npos) << m;
        EXPECT_NE(m.find("none-such"), std::string::npos) << m;
    }
    EXPECT_EQ(engine->Find("x"), nullptr) << "nothing of the broken scene is left";
}

}  // namespace

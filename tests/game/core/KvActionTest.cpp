/*
 * Tests an event type that calls its subscribers in order, and the handler type that decides when
 * two subscribers are the same. Subscribing and unsubscribing both rest on that equality, for
 * bound methods, free functions, closures and keyed handlers. A firing works on the list as it
 * stood at the start, so handlers may change the event while it runs. Most tests observe this
 * through probes writing to one shared log, where the order of calls is visible.
 */
#include "game/core/KvAction.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace {

// A subscriber that records every call, tagged with its own name, into a shared log.
struct Probe {
    std::string name;
    // Not owned; it must point to a live vector before a handler bound to this probe is fired.
    std::vector<std::string>* log;
    void Hit() { log->push_back(name); }
    void HitValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void HitConst() const { log->push_back(name + "(const)"); }
};

std::vector<std::string> g_freeLog;
void FreeHit() {
    g_freeLog.push_back("free");
}
// The body differs from FreeHit on purpose of the check: identical functions could be folded to
// one address by a linker, and the two handlers would then compare equal.
void OtherFreeHit() {
    g_freeLog.push_back("other");
}

class KvActionTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    Probe a{"a", &log};
    Probe b{"b", &log};
    Probe c{"c", &log};
    KvAction<> ev;
};

TEST_F(KvActionTest, FiringWithoutSubscribersDoesNothing) {
    ev.doAction();
    EXPECT_TRUE(ev.Empty());
    // An event with no subscribers has no list at all, so callers of onAction must expect null.
    EXPECT_EQ(ev.onAction(), nullptr);
}

TEST_F(KvActionTest, OnActionSubscribesOnceAndOffActionEmpties) {
    ev.OnAction(&a, &Probe::Hit);
    // OnAction skips a handler that is already present, so subscribing repeatedly still gives one
    // call per firing.
    ev.OnAction(&a, &Probe::Hit);
    EXPECT_EQ(ev.Count(), 1u);
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    ev.OffAction(&a, &Probe::Hit);
    EXPECT_TRUE(ev.Empty());
}

TEST_F(KvActionTest, RawFormsKeepDuplicatesAndRemoveTheLaterOne) {
    // AddAction does not look for duplicates: a is called twice per firing, and takes two removals
    // to get rid of.
    ev.AddAction(KvAction<>::Handler::Bind(&a, &Probe::Hit));
    ev.AddAction(KvAction<>::Handler::Bind(&b, &Probe::Hit));
    ev.AddAction(KvAction<>::Handler::Bind(&a, &Probe::Hit));
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // Removing the later "a" must leave the order a, b (removing the first would give b, a).
    ev.RemoveAction(KvAction<>::Handler::Bind(&a, &Probe::Hit));
    log.clear();
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(KvActionTest, UnsubscribingAnAbsentHandlerChangesNothing) {
    ev.OnAction(&a, &Probe::Hit);
    // Keeps the current list so that the final check can compare identity, not just contents.
    const auto before = ev.onAction();
    ev.OffAction(&b, &Probe::Hit);
    ev.RemoveAction(KvAction<>::Handler::Bind(&b, &Probe::Hit));
    // Same object as the subscriber but another method, so it counts as absent.
    ev.OffJustAction(KvAction<>::Handler::Bind(&a, &Probe::HitConst));
    EXPECT_EQ(ev.onAction(), before);  // not even rebuilt
}

TEST_F(KvActionTest, JustActionLeavesOnlyTheNewHandler) {
    ev.OnAction(&a, &Probe::Hit);
    ev.OnAction(&b, &Probe::Hit);
    ev.OnAction(&c, &Probe::Hit);
    // The new handler names the same object as an earlier one but a different method. The log
    // shows "b(const)" alone, so the old binding of b went with the others.
    ev.JustAction(KvAction<>::Handler::Bind(&b, &Probe::HitConst));
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"b(const)"}));
}

TEST_F(KvActionTest, IdentityOfBoundMethodsFreeFunctionsAndClosures) {
    using H = KvAction<>::Handler;
    struct Row {
        const char* what;
        H first, second;
        bool equal;
    };
    struct Tagged {
        int tag = 0;
    };
    // Tagged comes first, so the Probe part normally sits at another address than the whole
    // object. Bind has to convert to the method's class before comparing, or the derived and base
    // rows would differ.
    struct Derived : Tagged, Probe {};
    // Its log pointer is never set. The rows only compare handlers, and firing one bound to this
    // object would write through an invalid pointer.
    Derived derived;
    int x = 1, y = 1;
    // Both calls produce the same closure type, so only the captured pointer can tell the results
    // apart.
    auto makeCapturing = [](int* p) { return H([p] { ++*p; }); };
    const Row rows[] = {
        {"same object and method", H::Bind(&a, &Probe::Hit), H::Bind(&a, &Probe::Hit), true},
        {"other object", H::Bind(&a, &Probe::Hit), H::Bind(&b, &Probe::Hit), false},
        {"other method", H::Bind(&a, &Probe::Hit), H::Bind(&a, &Probe::HitConst), false},
        {"const object pointer", H::Bind(&a, &Probe::HitConst),
         H::Bind(static_cast<const Probe*>(&a), &Probe::HitConst), true},
        {"derived and base pointer to one object", H::Bind(&derived, &Probe::Hit),
         H::Bind(static_cast<Probe*>(&derived), &Probe::Hit), true},
        {"same free function", H(&FreeHit), H(&FreeHit), true},
        {"other free function", H(&FreeHit), H(&OtherFreeHit), false},
        {"one closure, same capture", makeCapturing(&x), makeCapturing(&x), true},
        {"one closure, other capture", makeCapturing(&x), makeCapturing(&y), false},
        {"same key", H::Keyed(std::string("k"), [] {}), H::Keyed(std::string("k"), [] {}), true},
        {"other key", H::Keyed(std::string("k"), [] {}), H::Keyed(std::string("j"), [] {}), false},
        {"key against bound", H::Keyed(&a, [] {}), H::Bind(&a, &Probe::Hit), false},
    };
    // In the keyed rows the two empty lambdas have different types, yet equal keys make the
    // handlers equal: the key alone decides. A key never matches a bound method, even when both
    // hold the address of a.
    for (const Row& r : rows) EXPECT_EQ(r.first == r.second, r.equal) << r.what;
}

TEST_F(KvActionTest, ClosuresWithDifferentCapturesAreTwoSubscribers) {
    int hitsX = 0, hitsY = 0;
    auto make = [](int* counter) { return KvAction<>::Handler([counter] { ++*counter; }); };
    ev.OnAction(make(&hitsX));
    ev.OnAction(make(&hitsY));
    // Equal to the first handler, so it is not added: the count stays 2 and hitsX rises only once.
    ev.OnAction(make(&hitsX));
    EXPECT_EQ(ev.Count(), 2u);
    ev.doAction();
    EXPECT_EQ(hitsX, 1);
    EXPECT_EQ(hitsY, 1);
    // A freshly made closure is enough to unsubscribe, because it matches by type and capture. The
    // caller need not keep the original handler.
    ev.OffAction(make(&hitsX));
    ev.doAction();
    EXPECT_EQ(hitsX, 1);
    EXPECT_EQ(hitsY, 2);
}

TEST_F(KvActionTest, SelfRemovalDuringFiringTakesEffectNextTime) {
    // The middle handler removes itself; the one after it must still run in this firing.
    int selfCalls = 0;
    // The handler removes itself by building another one with the same key; the empty body does
    // not matter for the match.
    KvAction<>::Handler self = KvAction<>::Handler::Keyed(1, [&] {
        ++selfCalls;
        ev.OffAction(KvAction<>::Handler::Keyed(1, [] {}));
    });
    ev.OnAction(&a, &Probe::Hit);
    ev.OnAction(self);
    ev.OnAction(&b, &Probe::Hit);
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(selfCalls, 1);
    ev.doAction();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(KvActionTest, HandlerAddedDuringFiringRunsFromTheNextFiring) {
    // The second firing subscribes c once more, but OnAction ignores the repeat, so the log holds
    // a single "c".
    ev.OnAction(KvAction<>::Handler::Keyed(0, [&] { ev.OnAction(&c, &Probe::Hit); }));
    ev.doAction();
    EXPECT_TRUE(log.empty());
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(KvActionTest, HandlerThatEmptiesTheEventDoesNotPullTheListAway) {
    // JustAction drops every list entry; the running loop must keep its own copy alive.
    ev.OnAction(
        KvAction<>::Handler::Keyed(0, [&] { ev.JustAction(KvAction<>::Handler::Bind(&c, &Probe::Hit)); }));
    ev.OnAction(&a, &Probe::Hit);
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Only c is left by now: the keyed handler and a were both dropped during the first firing.
    ev.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(KvActionTest, AFailingHandlerStopsTheFiring) {
    ev.OnAction(&a, &Probe::Hit);
    ev.OnAction(KvAction<>::Handler::Keyed(0, [] { throw std::runtime_error("boom"); }));
    ev.OnAction(&b, &Probe::Hit);
    // The exception passes through doAction to the caller, and b, which comes after the failing
    // handler, is not called. What a did before it is not undone.
    EXPECT_THROW(ev.doAction(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(KvActionTest, CopiesShareTheListThenChangeIndependently) {
    ev.OnAction(&a, &Probe::Hit);
    KvAction<> copy = ev;
    // Copying an event shares the list by pointer. A change then gives the changed event a list of
    // its own: copy gains b, and still holds a after ev drops it.
    EXPECT_EQ(copy.onAction(), ev.onAction());
    copy.OnAction(&b, &Probe::Hit);
    ev.OffAction(&a, &Probe::Hit);
    EXPECT_EQ(ev.Count(), 0u);
    copy.doAction();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(KvActionArgs, ArgumentsReachEveryHandlerUnchanged) {
    std::vector<std::string> log;
    Probe a{"a", &log};
    KvAction<int> ints;
    ints.OnAction(&a, &Probe::HitValue);
    ints.OnAction([log = &log](int v) { log->push_back("closure:" + std::to_string(v)); });
    ints.doAction(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "closure:7"}));

    // A by-value string parameter in the first handler must not empty the text for the second.
    std::vector<std::string> texts;
    KvAction<std::string> named;
    named.OnAction(
        KvAction<std::string>::Handler::Keyed(1, [&](std::string s) { texts.push_back(std::move(s)); }));
    named.OnAction(
        KvAction<std::string>::Handler::Keyed(2, [&](const std::string& s) { texts.push_back(s); }));
    named.doAction("flagCode");
    EXPECT_EQ(texts, (std::vector<std::string>{"flagCode", "flagCode"}));

    KvAction<int, int> level;
    int got = 0;
    level.OnAction([got = &got](int l, int d) { *got = l * 100 + d; });
    level.doAction(5, 2);
    // 5 * 100 + 2 = 502; swapped arguments would give 205.
    EXPECT_EQ(got, 502);

    KvAction<bool, float, engine::Vec2> three;
    engine::Vec2 where{};
    three.OnAction([where = &where](bool on, float f, const engine::Vec2& p) { *where = on ? p * f : p; });
    three.doAction(true, 2.f, engine::Vec2(1, 3));
    // With the flag on, the point is scaled: (1, 3) * 2 = (2, 6).
    EXPECT_EQ(where, engine::Vec2(2, 6));
}

}  // namespace

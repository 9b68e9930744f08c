/*
 * Checks the observable values: a write stores the value, clamped in the range types, and then
 * passes the stored one to the subscribers. Recorders subscribed through a member function keep
 * what they were told, so both the number and the order of notifications can be compared.
 */
#include "game/core/ObsValue.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/core/KvEncrypt.h"

namespace {

// Keeps each reported value in order of arrival, duplicates included.
template <class T>
struct Recorder {
    std::vector<T> seen;
    void Take(T v) { seen.push_back(v); }
};

TEST(ObsValue, RangeClampsAndReportsTheStoredValue) {
    ObsIntRange r(5, 0, 10);
    Recorder<int> rec;
    r.OnAction(&rec, &Recorder<int>::Take);
    struct Row {
        int written, stored;
    };
    for (Row row : {Row{-3, 0}, Row{12, 10}, Row{7, 7}, Row{0, 0}, Row{10, 10}}) {
        r.SetVAL(row.written);
        EXPECT_EQ(r.VAL(), row.stored) << row.written;
    }
    // The recorder sees 0 and 10, not the written -3 and 12. The starting 5 is absent because
    // subscribing does not notify.
    EXPECT_EQ(rec.seen, (std::vector<int>{0, 10, 7, 0, 10}));

    ObsFloatRange f(0.f, -1.f, 1.f);
    Recorder<float> frec;
    f.OnAction(&frec, &Recorder<float>::Take);
    f.SetVAL(1.5f);
    f.SetVAL(-0.25f);
    EXPECT_EQ(frec.seen, (std::vector<float>{1.f, -0.25f}));
}

TEST(ObsValue, EveryWriteFiresEvenWithTheSameValue) {
    Recorder<int> ints;
    Recorder<float> floats;
    ObsInt oi;
    ObsFloat of;
    KvEncryptInt ei;
    KvEncryptFloat ef;
    oi.OnAction(&ints, &Recorder<int>::Take);
    ei.OnValueChange(&ints, &Recorder<int>::Take);
    of.OnAction(&floats, &Recorder<float>::Take);
    ef.OnValueChange(&floats, &Recorder<float>::Take);
    for (int i = 0; i < 2; ++i) {
        oi.SetVAL(3);
        ei.SetVal(4);
        of.SetVAL(0.5f);
        ef.SetVal(1.5f);
    }
    // One recorder serves both int types, so the list shows their interleaved order as well as the
    // repeat in round two.
    EXPECT_EQ(ints.seen, (std::vector<int>{3, 4, 3, 4}));
    EXPECT_EQ(floats.seen, (std::vector<float>{0.5f, 1.5f, 0.5f, 1.5f}));
    EXPECT_EQ(ei.Val(), 4);  // stored as is, despite the name
    EXPECT_EQ(ei.val, 4);
}

TEST(ObsValue, SubscriptionFormsFollowTheEventRules) {
    Recorder<int> rec;
    Recorder<int> other;
    ObsInt o(9);
    o.OnAction(&rec, &Recorder<int>::Take);
    o.OnAction(&rec, &Recorder<int>::Take);  // once only
    // Notifies with the current value without a write; a single 9 shows that the double
    // subscription counted once.
    o.doAction();
    EXPECT_EQ(rec.seen, (std::vector<int>{9}));
    // Replaces the existing subscribers, so rec hears nothing of the next write.
    o.JustAction(ObsInt::Handler::Bind(&other, &Recorder<int>::Take));
    o.SetVAL(1);
    EXPECT_EQ(rec.seen, (std::vector<int>{9}));
    EXPECT_EQ(other.seen, (std::vector<int>{1}));
    // A freshly bound handler removes the earlier one, so handlers are matched by object and
    // method, not by identity.
    o.OffJustAction(ObsInt::Handler::Bind(&other, &Recorder<int>::Take));
    EXPECT_TRUE(o.onAction.Empty());

    KvEncryptInt e;
    e.OnValueChange(&rec, &Recorder<int>::Take);
    e.OffValueChange(&rec, &Recorder<int>::Take);
    e.SetVal(5);
    EXPECT_EQ(rec.seen, (std::vector<int>{9}));
}

}  // namespace

#pragma once
// KvEncryptInt, KvEncryptFloat: a value with a change event. The value is kept as it is (the name
// is historical; GuardedInt and GuardedFloat are the masked kind). Writing Val stores, then calls
// the subscribers with the new value, also when it did not change.
#include "game/core/KvAction.h"

namespace kv {

template <class T>
class KvEncryptValue {
  public:
    using Handler = typename KvAction<T>::Handler;

    T val{};
    KvAction<T> onValueChange;

    KvEncryptValue() = default;
    explicit KvEncryptValue(T v) : val(v) {}

    T Val() const { return val; }
    void SetVal(T v) {
        val = v;
        onValueChange.doAction(val);
    }

    // The OnValueChange form: subscribes once, unsubscribes the last equal handler.
    void OnValueChange(const Handler& h) { onValueChange.OnAction(h); }
    void OffValueChange(const Handler& h) { onValueChange.OffAction(h); }
    template <class O, class M>
    void OnValueChange(O* target, M method) {
        onValueChange.OnAction(target, method);
    }
    template <class O, class M>
    void OffValueChange(O* target, M method) {
        onValueChange.OffAction(target, method);
    }
};

}  // namespace kv

using KvEncryptInt = kv::KvEncryptValue<int>;
using KvEncryptFloat = kv::KvEncryptValue<float>;

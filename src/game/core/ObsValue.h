#pragma once
// ObsInt, ObsFloat, ObsIntRange, ObsFloatRange: a value plus the event that announces it. Writing
// VAL stores first and fires afterwards, even when the value did not change; the subscribers get
// the stored value (for the range holders, the value after clamping).
#include "game/core/KvAction.h"

namespace kv {

// The event forms shared by the holders; `Self` provides `val`.
template <class Self, class T>
struct ObsEvents {
    using Handler = typename KvAction<T>::Handler;

    KvAction<T> onAction;

    void doAction() const { onAction.doAction(static_cast<const Self&>(*this).val); }

    void OnAction(const Handler& h) { onAction.OnAction(h); }
    void OffAction(const Handler& h) { onAction.OffAction(h); }
    template <class O, class M>
    void OnAction(O* target, M method) {
        onAction.OnAction(target, method);
    }
    template <class O, class M>
    void OffAction(O* target, M method) {
        onAction.OffAction(target, method);
    }
    void JustAction(const Handler& h) { onAction.JustAction(h); }
    void OffJustAction(const Handler& h) { onAction.OffJustAction(h); }
};

template <class T>
struct ObsValue : ObsEvents<ObsValue<T>, T> {
    T val{};

    ObsValue() = default;
    explicit ObsValue(T v) : val(v) {}

    T VAL() const { return val; }
    void SetVAL(T v) {
        val = v;
        this->doAction();
    }
};

template <class T>
struct ObsRange : ObsEvents<ObsRange<T>, T> {
    T val{};
    T lowLimit{};
    T highLimit{};

    ObsRange() = default;
    ObsRange(T v, T low, T high) : val(v), lowLimit(low), highLimit(high) {}

    T VAL() const { return val; }
    // Below the low limit stores the low limit, otherwise above the high limit stores the high one.
    void SetVAL(T v) {
        if (v < lowLimit)
            val = lowLimit;
        else if (v > highLimit)
            val = highLimit;
        else
            val = v;
        this->doAction();
    }
};

}  // namespace kv

using ObsInt = kv::ObsValue<int>;
using ObsFloat = kv::ObsValue<float>;
using ObsIntRange = kv::ObsRange<int>;
using ObsFloatRange = kv::ObsRange<float>;

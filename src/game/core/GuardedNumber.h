#pragma once
// GuardedInt, GuardedLong, GuardedFloat: numbers that matter to the economy and to match results,
// kept XOR-masked in memory with a key of their own so that a memory scanner looking for the
// shown value finds nothing. They read and write like the plain number:
//
//   GuardedInt coins = 41;  ++coins;  int shown = coins;  coins += 10;  coins.ToString("N0");
//
// Copies get a fresh key (the masked bits of two equal values differ). Plain() and SetPlain() are
// the explicit forms; GetRaw()/FromRaw() expose the masked pair for the save file, which must read
// back with the same pair.
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/NumberFormat.h"

namespace kv {

// Keys come from a stream of their own, so creating guarded numbers never shifts the game's
// shared random draws (which tests and replays seed).
uint64_t NextGuardKey();

template <class T>
class Guarded {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float>,
                  "guarded numbers are int32_t, int64_t or float");

  public:
    using value_type = T;
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    struct Raw {
        Bits key;
        Bits hidden;
    };

    Guarded() : Guarded(T{}) {}
    Guarded(T v) : _key(NewKey()) { SetPlain(v); }  // NOLINT: implicit, as a plain number would be
    Guarded(const Guarded& other) : Guarded(other.Plain()) {}
    Guarded& operator=(const Guarded& other) {
        SetPlain(other.Plain());
        return *this;
    }
    Guarded& operator=(T v) {
        SetPlain(v);
        return *this;
    }

    T Plain() const { return std::bit_cast<T>(static_cast<Bits>(_hidden ^ _key)); }
    void SetPlain(T v) { _hidden = std::bit_cast<Bits>(v) ^ _key; }
    operator T() const { return Plain(); }  // NOLINT: arithmetic and comparisons go through T

    Guarded& operator++() { return *this += T{1}; }
    Guarded& operator--() { return *this -= T{1}; }
    Guarded operator++(int) {
        Guarded old(*this);
        ++*this;
        return old;
    }
    Guarded operator--(int) {
        Guarded old(*this);
        --*this;
        return old;
    }
    // Whole numbers wrap around instead of overflowing, as the counters they replace did.
    Guarded& operator+=(T d) {
        SetPlain(Add(Plain(), d));
        return *this;
    }
    Guarded& operator-=(T d) {
        SetPlain(Sub(Plain(), d));
        return *this;
    }

    std::string ToString() const { return FormatValue(Plain()); }
    std::string ToString(std::string_view format) const { return FormatValue(Plain(), format); }

    Raw GetRaw() const { return {_key, _hidden}; }
    static Guarded FromRaw(Raw raw) {
        Guarded g;
        g._key = raw.key;
        g._hidden = raw.hidden;
        return g;
    }

  private:
    static Bits NewKey() {
        const Bits k = static_cast<Bits>(NextGuardKey());
        return k != 0 ? k : Bits{0x9E3779B9u};  // a zero key would leave the value in the clear
    }
    static T Add(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
        } else {
            return a + b;
        }
    }
    static T Sub(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
        } else {
            return a - b;
        }
    }

    Bits _key;
    Bits _hidden = 0;
};

template <class T>
std::ostream& operator<<(std::ostream& os, const Guarded<T>& g) {
    return os << g.ToString();
}

}  // namespace kv

using GuardedInt = kv::Guarded<int32_t>;
using GuardedLong = kv::Guarded<int64_t>;
using GuardedFloat = kv::Guarded<float>;

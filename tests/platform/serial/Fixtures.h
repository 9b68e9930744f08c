/*
 * Defines the record types that the serializer tests store, together with the descriptions that
 * map their members to stored names. A type is described either by a static SerialDescription
 * member or by a specialization of serial::Describe placed after it. Each description is a
 * function-local static, built on first use and then returned by reference. The defaulted
 * comparisons let a test check a whole round trip with a single ==.
 */
#pragma once
// Described types shaped like the game's stored records: guarded numbers, nested classes, lists,
// maps, enums, members read through accessors and members that are not stored.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/serial/Serializer.h"

namespace serial_test {

// Shared by all the descriptions here, and by test types elsewhere that describe themselves. Being
// inline, it is a single object however many sources include the header.
inline const std::string kLib = "SoccerSwipe.Tests, Version=1.0.0.0";

// Keeps its value scrambled in memory and converts like a plain number, as the game's guarded
// numbers do; the stored form must be the plain value, not the scrambled one.
template <class Plain>
class Guarded {
  public:
    // A default value holds the bare mask, and mask ^ mask is 0, so it reads as zero.
    Guarded() = default;
    // XOR with the same mask undoes itself: 5 is kept as 0x5A5A5A5F and turns back into 5 when
    // read. The constructor is left implicit so that a plain number can be assigned directly, as
    // SetCoinSilently does.
    Guarded(Plain v) : _hidden(v ^ kMask) {}
    operator Plain() const { return _hidden ^ kMask; }
    // Comparing the scrambled values is enough, because with one fixed mask equal hidden values
    // mean equal plain ones.
    bool operator==(const Guarded&) const = default;

  private:
    // The top bit of the constant is clear, so it fits a signed 32-bit integer unchanged.
    static constexpr Plain kMask = static_cast<Plain>(0x5A5A5A5A);
    Plain _hidden = kMask;
};
using GInt = Guarded<int32_t>;
using GLong = Guarded<int64_t>;

enum class Mode : int32_t { Freekick = 0, Dribble = 1 };
// The value 200 needs all eight bits unsigned; taken as a signed byte it would come back as -56.
enum class Tier : uint8_t { Low = 1, High = 200 };

struct Upgrade {
    GInt level;
    GInt exp;
    GInt power;
    bool operator==(const Upgrade&) const = default;
    // The strings are the stored names and differ from the C++ members, so a member can be renamed
    // freely while its string has to stay.
    static const serial::ClassDescription<Upgrade>& SerialDescription() {
        static const auto d = serial::ClassDescription<Upgrade>("Upgrade", kLib)
                                  .Field("_level", &Upgrade::level)
                                  .Field("_exp", &Upgrade::exp)
                                  .Field("_power", &Upgrade::power);
        return d;
    }
};

// Stored under another class name, GameRecord, and with field names unlike the members, so nothing
// may derive the one from the other.
struct Record {
    int32_t recentLeague = 0;
    GLong best;
    bool operator==(const Record&) const = default;
    static const serial::ClassDescription<Record>& SerialDescription() {
        static const auto d = serial::ClassDescription<Record>("GameRecord", kLib)
                                  .Field("recentPlayedLeagueNum", &Record::recentLeague)
                                  .Field("bestSingleScore", &Record::best);
        return d;
    }
};

class Profile {
  public:
    int32_t version = 0;
    Mode mode = Mode::Freekick;
    Tier tier = Tier::Low;
    Upgrade stat;
    double lastRewardTime = 0;
    float playTime = 0;
    // Unlike the plain list below, this one can tell an absent list from an empty one.
    std::optional<std::vector<std::string>> equipped;
    std::vector<std::string> purchased;
    std::map<std::string, Upgrade> upgrades;
    std::unordered_map<std::string, GInt> flags;
    std::vector<Mode> modes;
    std::vector<Record> records;
    std::vector<std::vector<int32_t>> grid;
    std::optional<Record> spare;
    // A slot whose type is known only from the stored value. It starts as monostate, which stands
    // for no value.
    std::variant<std::monostate, std::string, int32_t, Record> extra;
    // Not stored: rebuilt at run time.
    int cachedRank = -1;

    int32_t Coin() const { return coin; }
    // Reading a stored profile comes through here, so the setter should do no more than assign.
    void SetCoinSilently(int32_t v) { coin = v; }

    // This also compares cachedRank, which is not stored, so a profile whose rank was changed from
    // -1 does not equal its own round trip.
    bool operator==(const Profile&) const = default;

    // The coin goes through its getter and setter, so it is described as a plain int32_t although
    // the member is guarded. The order of the calls is the order of the fields, and adding or
    // moving one changes the bytes that the corpus test compares.
    static const serial::ClassDescription<Profile>& SerialDescription() {
        static const auto d = serial::ClassDescription<Profile>("Profile", kLib)
                                  .Field("version", &Profile::version)
                                  .Property("coin", &Profile::Coin, &Profile::SetCoinSilently)
                                  .Field("mode", &Profile::mode)
                                  .Field("tier", &Profile::tier)
                                  .Field("stat", &Profile::stat)
                                  .Field("lastRewardTime", &Profile::lastRewardTime)
                                  .Field("playTime", &Profile::playTime)
                                  .Field("equipped", &Profile::equipped)
                                  .Field("purchased", &Profile::purchased)
                                  .Field("upgrades", &Profile::upgrades)
                                  .Field("flags", &Profile::flags)
                                  .Field("modes", &Profile::modes)
                                  .Field("records", &Profile::records)
                                  .Field("grid", &Profile::grid)
                                  .Field("spare", &Profile::spare)
                                  .Field("extra", &Profile::extra);
        return d;
    }

  private:
    GInt coin;
};

// A filled-in profile touching every stored form.
Profile SampleProfile();

// Every primitive of the format, plus a string, in one class.
struct AllPrimitives {
    bool b = false;
    uint8_t u8 = 0;
    serial::Char c;
    serial::Decimal dec;
    double f64 = 0;
    int16_t i16 = 0;
    int32_t i32 = 0;
    int64_t i64 = 0;
    int8_t i8 = 0;
    float f32 = 0;
    serial::TimeSpan span;
    serial::DateTime date;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    std::string text;
    // Floating-point members are compared exactly, so a round trip must keep every bit of them; a
    // NaN would never compare equal.
    bool operator==(const AllPrimitives&) const = default;
};

AllPrimitives SampleAllPrimitives();

}  // namespace serial_test

// Described from outside, as a type that should not know about storage would be.
template <>
struct serial::Describe<serial_test::AllPrimitives> {
    // A specialization has to be declared before anything uses the description of this type, so it
    // belongs in the same header as the type.
    static const serial::ClassDescription<serial_test::AllPrimitives>& Get() {
        using P = serial_test::AllPrimitives;
        static const auto d = serial::ClassDescription<P>("AllPrimitives", serial_test::kLib)
                                  .Field("b", &P::b)
                                  .Field("u8", &P::u8)
                                  .Field("c", &P::c)
                                  .Field("dec", &P::dec)
                                  .Field("f64", &P::f64)
                                  .Field("i16", &P::i16)
                                  .Field("i32", &P::i32)
                                  .Field("i64", &P::i64)
                                  .Field("i8", &P::i8)
                                  .Field("f32", &P::f32)
                                  .Field("span", &P::span)
                                  .Field("date", &P::date)
                                  .Field("u16", &P::u16)
                                  .Field("u32", &P::u32)
                                  .Field("u64", &P::u64)
                                  .Field("text", &P::text);
        return d;
    }
};

// Covers every Guarded type at once; each Plain gets its own function and therefore its own static
// description.
template <class Plain>
struct serial::Describe<serial_test::Guarded<Plain>> {
    static const serial::ClassDescription<serial_test::Guarded<Plain>>& Get() {
        // The width picks the stored name: 4 bytes for GInt gives GuardedInt, and 8 for GLong
        // gives GuardedLong. Any other width would also be named GuardedLong, so a new one needs
        // its own case.
        static const auto d = serial::GuardedDescription<serial_test::Guarded<Plain>, Plain>(
            sizeof(Plain) == 4 ? "GuardedInt" : "GuardedLong", serial_test::kLib);
        return d;
    }
};

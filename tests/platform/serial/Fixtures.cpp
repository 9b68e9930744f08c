/*
 * Builds the two filled-in records that the serializer tests write, read back and compare. The
 * values sit at the edges of their types or in unusual shapes, so a lost sign, a narrowed number
 * or a dropped empty entry shows up as inequality. The corpus test compares both with stored
 * files, so a change to a value here must go together with those files.
 */
#include "Fixtures.h"

namespace serial_test {

Profile SampleProfile() {
    Profile p;
    p.version = 3;
    // The coin member is private, so it is set through the same accessor the description uses.
    p.SetCoinSilently(1250);
    p.mode = Mode::Dribble;
    p.tier = Tier::High;
    p.stat = {GInt(2), GInt(17), GInt(-4)};
    p.lastRewardTime = 1712345678.25;
    p.playTime = 3600.5f;
    p.equipped = std::vector<std::string>{"char01", "ball02", "ha01"};
    p.purchased = {"char01", "ball02", "ha01", "\xed\x95\x9c\xea\xb8\x80"};  // two Hangul syllables
    p.upgrades = {{"ball01", {GInt(0), GInt(1), GInt(3)}}, {"ball02", {GInt(5), GInt(0), GInt(9)}}};
    p.flags = {{"tutorialDone", GInt(1)}, {"lastLeague", GInt(4)}, {"", GInt(-1)}};
    p.modes = {Mode::Dribble, Mode::Freekick};
    // Nine thousand million does not fit 32 bits, so a guarded long cut to an int would be
    // noticed.
    p.records = {{2, GLong(9000000000LL)}, {0, GLong(0)}};
    p.grid = {{1, 2, 3}, {}, {-7}};
    p.spare = Record{5, GLong(-12)};
    p.extra = Record{1, GLong(2)};
    return p;
}

AllPrimitives SampleAllPrimitives() {
    AllPrimitives a;
    a.b = true;
    a.u8 = 250;
    a.c = serial::Char{u'\u00e9'};
    // The digits are 2^96 - 1, the largest magnitude a decimal can hold, here with three decimal
    // places.
    a.dec = *serial::Decimal::Parse("-79228162514264337593543950.335");
    a.f64 = -1.0 / 3.0;
    a.i16 = -32768;
    a.i32 = 2147483647;
    // Written as a subtraction because 9223372036854775808 does not fit a long long literal.
    a.i64 = -9223372036854775807LL - 1;
    a.i8 = -128;
    a.f32 = 1.5e-30f;
    a.span = serial::TimeSpan{-864000000000LL};
    a.date = serial::DateTime::FromTicks(638000000000000000LL, serial::DateTimeKind::Local);
    a.u16 = 65535;
    a.u32 = 4294967295u;
    a.u64 = 18446744073709551615ull;
    a.text = std::string(200, 'q');  // a length prefix of two bytes
    return a;
}

}  // namespace serial_test

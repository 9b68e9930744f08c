/*
 * Checks how guarded preferences are stored, from the text decoder up to the settings that use
 * them. A preference name is digested and the digest is read as lossy text, while the value is
 * enciphered and kept as Base64. Reading gives an empty string when the entry is absent or cannot
 * be deciphered, and the settings then put a time one day back in its place. Names and values are
 * compared with fixed results because a change in any step would cut players off from what they
 * have already stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "game/persistence/SettingDataUtf8.h"
#include "platform/crypto/Bytes.h"

namespace {

class SecurePreferences : public testsupport::SettingsTest {
  protected:
    // Has to match the key the settings use themselves, since the last test writes a value with it
    // that MakeSettings then reads.
    const crypto::Bytes key = SettingData::GetSecretKey("meadowlark");
};

std::string Hex(const std::string& text) {
    return crypto::ToHex(crypto::ToBytes(text));
}

// The bytes efbfbd are U+FFFD, the replacement character. In e08080 the second byte cannot follow
// e0, so e0 is replaced alone and each 80 after it as well, which makes three. In f09f98 all three
// bytes begin a valid sequence, so they share one replacement. In e228a1 the 28 is plain ASCII and
// survives between two replacements.
TEST(Utf8Lossy, EachMaximalIllFormedSubpartBecomesOneReplacement) {
    struct Case {
        const char* inHex;
        const char* outHex;
    };
    // Expected values from an independent decoder that follows the same Unicode practice.
    const Case cases[] = {
        {"e282ac", "e282ac"},                      // a valid three-byte sequence passes
        {"f09f98807a", "f09f98807a"},              // four bytes, then ASCII
        {"e08080", "efbfbdefbfbdefbfbd"},          // overlong: the lead alone is the subpart
        {"eda080", "efbfbdefbfbdefbfbd"},          // a surrogate
        {"f4908080", "efbfbdefbfbdefbfbdefbfbd"},  // above U+10FFFF
        {"f09f98", "efbfbd"},                      // truncated at the end: one replacement
        {"61c3", "61efbfbd"},
        {"c0af", "efbfbdefbfbd"},  // bytes that never start a sequence
        {"e228a1", "efbfbd28efbfbd"},
        {"fffe", "efbfbdefbfbd"},
        {"f580", "efbfbdefbfbd"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(DecodeUtf8Lossy(crypto::FromHex(c.inHex).Value())), c.outHex) << c.inHex;
}

// The first digest has 16 bytes, of which 5 are replaced by 3 bytes each, giving a name of 26
// bytes. In the second, c2b8 happens to be valid UTF-8 and passes unchanged. The replacement loses
// information, so a name can be computed from its plain form but not turned back.
TEST_F(SecurePreferences, NamesAreTheirDigestReadAsText) {
    // MD5 of the name, decoded as above; these are the names already on players' devices.
    EXPECT_EQ(Hex(SettingData::SecurePreferenceName("dailyRefreshTime")),
              "efbfbdefbfbd5942efbfbd5a594432723cefbfbd13efbfbd1549");
    EXPECT_EQ(Hex(SettingData::SecurePreferenceName("lastRewardsAdsDeckNorTime")),
              "efbfbdefbfbdc2b8efbfbd76efbfbd6f6befbfbd3befbfbd26276cefbfbd");
    EXPECT_EQ(Hex(SettingData::SecurePreferenceName("lastRewardsAdsRefreshTime")),
              "efbfbdefbfbddfa5efbfbd04efbfbd45efbfbdefbfbdefbfbd61c4a23573");
}

// The text has 19 bytes and is padded to 24, three blocks of 8, which Base64 turns into 32
// characters.
TEST_F(SecurePreferences, ValuesAreTripleDesOfTheTextInBase64) {
    ASSERT_TRUE(SettingData::SetSequreString("dailyRefreshTime", "2024-03-01 12:00:00", key));
    // openssl enc -des-ede-ecb -K <md5 of "meadowlark"> -base64
    EXPECT_EQ(engine::Prefs::GetString(SettingData::SecurePreferenceName("dailyRefreshTime")),
              "Ay7zqxmML1Ws20y80+cE8zGCtVW1huKl");
    EXPECT_FALSE(engine::Prefs::HasKey("dailyRefreshTime"));
    EXPECT_EQ(SettingData::GetSequreString("dailyRefreshTime", key), "2024-03-01 12:00:00");
}

TEST_F(SecurePreferences, RoundTripsAnyTextAndReadsEmptyWhenAbsentOrUnreadable) {
    // The lengths surround the block size: nothing, one byte, exactly one block, and more than
    // one. The last value checks that multi-byte text comes back unchanged.
    for (const std::string value : {"", "x", "exactly8", "2024-02-29 23:59:59", "시간 ✓ 時間"}) {
        ASSERT_TRUE(SettingData::SetSequreString("note", value, key));
        EXPECT_EQ(SettingData::GetSequreString("note", key), value);
    }
    // An absent entry and a stored empty text give the same answer, so a caller cannot tell them
    // apart.
    EXPECT_EQ(SettingData::GetSequreString("neverWritten", key), "");

    ASSERT_TRUE(SettingData::SetSequreString("note", "secret", key));
    EXPECT_EQ(SettingData::GetSequreString("note", SettingData::GetSecretKey("otherwords")), "")
        << "another key: bad padding";
    const std::string name = SettingData::SecurePreferenceName("note");
    // The first is not Base64. AAAA decodes to 3 bytes and the last entry to 9, neither of which
    // is a whole number of 8-byte blocks.
    for (const char* damaged : {"not base64!", "AAAA", "", "Ay7zqxmML1Ws"}) {
        engine::Prefs::SetString(name, damaged);
        EXPECT_EQ(SettingData::GetSequreString("note", key), "") << damaged;
    }
    // An entry of another type under the same name reads as empty too. The 5 also serves the check
    // below, which finds it untouched after the refused write.
    engine::Prefs::SetInt(name, 5);
    EXPECT_EQ(SettingData::GetSequreString("note", key), "");

    EXPECT_FALSE(SettingData::SetSequreString("note", "x", crypto::Bytes(8, 1))) << "not a 16-byte key";
    EXPECT_EQ(engine::Prefs::GetInt(name), 5) << "a refused write leaves the store alone";
}

// One time is unreadable, one is valid and the third was not written. The first and third get the
// fallback, while the valid one is kept. The fallback falls on 29 February, the day before 1 March
// in a leap year.
TEST_F(SecurePreferences, UnreadableGuardedTimesLoadAsADayAgo) {
    engine::Prefs::SetString(SettingData::SecurePreferenceName("dailyRefreshTime"), "garbage");
    ASSERT_TRUE(SettingData::SetSequreString("lastRewardsAdsDeckNorTime", "2024-02-01 10:00:00", key));
    PassStartFlag();
    // Made after the preferences are written, because the guarded times are taken from the store
    // when the settings load.
    SettingData* s = MakeSettings();
    EXPECT_EQ(s->dailyRefreshTime, "2024-02-29 12:00:00");
    EXPECT_EQ(s->lastRewardsAdsDeckNorTime, "2024-02-01 10:00:00");
    EXPECT_EQ(s->lastRewardsAdsRefreshTime, "2024-02-29 12:00:00");
}

}  // namespace

/*
 * Checks how the contact mail link is put together, from escaping single strings to the address
 * handed to the engine. The settings are read from config/contact.json in the current content
 * folder, so the tests swap that folder to change them.
 */
#include <gtest/gtest.h>

#include "game/catalog/KvConst.h"
#include "game/catalog/KvUtilityMail.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// Escaping works byte by byte: the two UTF-8 bytes C3 A9 of one letter become two escapes.
TEST(MyEscapeURL, EscapesLikeAFormButSpacesAsPercent20) {
    const std::pair<std::string, std::string> cases[] = {
        {"contents : ", "contents%20%3A%20"},
        {"a+b c", "a%2Bb%20c"},  // a real plus stays distinguishable from a space
        {"Soccer-Swipe_1.0~", "Soccer-Swipe_1.0~"},
        {"q&a=?/#%", "q%26a%3D%3F%2F%23%25"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(KvUtility::MyEscapeURL(in), out) << in;
}

class SendEmailTest : public testsupport::EngineTest {
  protected:
    // The content folder and cache are static and outlive the engine, so they are put back here to
    // keep later tests off a deleted temporary folder.
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::SetContentDir("");
        engine::Resources::ClearCache();
    }
};

TEST_F(SendEmailTest, OpensAMailAddressBuiltFromTheContactSettings) {
    std::vector<std::string> opened;
    engine->urlHandler = [&](const std::string& url) { opened.push_back(url); };
    KvUtility::SendEmail();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:-?subject=-&body=contents%20%3A%20") << "the shipped settings";

    testsupport::TempDir content;
    content.Write("config/contact.json",
                  R"({"email": "help@example.com", "emailSubject": "Bug report", "emailBody": "Hi+all"})");
    engine::Resources::SetContentDir(content.Path());
    EXPECT_EQ(KvConst::email(), "help@example.com");
    KvUtility::SendEmail();
    // Subject and body are escaped but the address is not, so its @ stays readable. The plus in
    // "Hi+all" becomes %2B.
    EXPECT_EQ(opened.back(), "mailto:help@example.com?subject=Bug%20report&body=Hi%2Ball");
    EXPECT_EQ(engine->openedUrls, opened);
}

TEST_F(SendEmailTest, ADamagedSettingsFileLeavesTheBuiltInValues) {
    testsupport::TempDir content;
    engine::Resources::SetContentDir(content.Path());
    EXPECT_EQ(KvConst::emailBody(), "contents : ") << "missing";
    // Three kinds of damage: text that does not parse, a value of the wrong type, and a file
    // without the expected key.
    for (const char* text : {"not json", R"({"email": 3})", R"({"mail": "x@y"})"}) {
        testsupport::TempDir damaged;
        damaged.Write("config/contact.json", text);
        engine::Resources::SetContentDir(damaged.Path());
        EXPECT_EQ(KvConst::email(), "-") << text;
        // Leaves the damaged folder before it is deleted at the end of this pass.
        engine::Resources::SetContentDir(content.Path());
    }
    KvUtility::SendEmail();
    EXPECT_EQ(engine->openedUrls.size(), 1u) << "recorded even with no handler installed";
}

}  // namespace

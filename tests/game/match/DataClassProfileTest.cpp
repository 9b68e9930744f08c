/*
 * Follows the profile owner through its life: which owner stays, what DataInit() fills in, how
 * saves reach the disk and come back, and when the daily refresh runs. A new run is imitated by
 * destroying the owner, letting a frame pass and clearing the file cache, so that the next owner
 * has to read the files. The main and backup files are the shared state, and most checks after a
 * save or refresh look at them or at a freshly loaded profile.
 */
#include <gtest/gtest.h>

#include "game/persistence/KvFileBodyHashtable.h"

#include <string>
#include <vector>

#include "game/catalog/KvConst.h"
#include "game/match/DataClassFixture.h"
#include "game/persistence/StartFlag.h"

namespace {

using testsupport::DataClassTest;

TEST_F(DataClassTest, TheFirstOwnerStaysAndLaterOnesRemoveThemselves) {
    DataClass* first = OpenOwner("first");
    DataClass* second = OpenOwner("second");
    // The surplus owner is gone after this frame, so its pointer must not be used from here on.
    Frames(1);
    EXPECT_EQ(DataClass::Instance(), first);
    EXPECT_EQ(engine::Engine::Current().Find("second"), nullptr);
    (void)second;
}

TEST_F(DataClassTest, NoOwnerInARunThatSkippedTheStartScene) {
    // The fixture's SetUp() has passed the start flag, so it has to be cleared to imitate a run
    // that began elsewhere.
    StartFlag::Clear();
    OpenOwner();
    Frames(1);
    EXPECT_EQ(DataClass::Instance(), nullptr);
    EXPECT_EQ(DataClass::Profile(), nullptr);
}

TEST_F(DataClassTest, DataInitCompletesTheProfileAndResetsTheReviewCounters) {
    // Values other than zero, so that the reset can be seen.
    GameData::gamePlayCount = 7;
    GameData::playCountAtLastReviewShow = 3;
    DataClass* owner = StartedOwner();
    EXPECT_EQ(GameData::gamePlayCount, 0);
    EXPECT_EQ(GameData::playCountAtLastReviewShow, 0);
    ASSERT_TRUE(owner->userData);
    EXPECT_EQ(DataClass::Profile(), owner->userData.get());
    EXPECT_FALSE(ItemStatic::listBall.empty());
    EXPECT_FALSE(LeagueStatic::listFreekick.empty());
    ASSERT_TRUE(owner->userData->purchasedItemList);
    EXPECT_EQ(*owner->userData->purchasedItemList, UserData::DefaultItemIds());
}

TEST_F(DataClassTest, SavesRotateAndTheNextRunLoadsWhatWasSaved) {
    DataClass* owner = StartedOwner();
    owner->userData->SetCoin(1234);
    // Saving stamps the current data version over whatever the profile held.
    owner->userData->version = 9;
    owner->SaveUserData();
    EXPECT_EQ(owner->userData->version, KvConst::dataVer);
    EXPECT_TRUE(Exists(Main()));
    EXPECT_FALSE(Exists(Backup()));

    // The second save moves the first one to the backup: main now holds 4321 and the backup 1234.
    // The copy file does not remain after a save.
    owner->userData->SetCoin(4321);
    owner->SaveUserData();
    EXPECT_TRUE(Exists(Main()));
    EXPECT_TRUE(Exists(Backup()));
    EXPECT_FALSE(Exists(Copy()));

    // A new run: nothing cached, the owner reads the main file.
    engine::Engine::Current().Destroy(owner->gameObject());
    // The old owner must be gone first, or the new one would count as a later owner and remove
    // itself.
    Frames(1);
    kv::KvFileManager::ClearCache();
    // Opening an owner is enough to load the saved profile; DataInit() is not called here.
    DataClass* next = OpenOwner("next");
    ASSERT_TRUE(next->userData);
    EXPECT_EQ(next->userData->Coin(), 4321);

    // A main file that no longer reads falls back to the backup, the first save.
    std::filesystem::resize_file(Main(), 5);
    engine::Engine::Current().Destroy(next->gameObject());
    Frames(1);
    kv::KvFileManager::ClearCache();
    DataClass* third = OpenOwner("third");
    ASSERT_TRUE(third->userData);
    EXPECT_EQ(third->userData->Coin(), 1234);

    // So does a main file that holds a readable record of another kind.
    kv::KvFileData other("userData", kv::KvFileBody::Of(kv::KvFileBodyHashtable{}));
    // Written straight to the main path and not through SaveUserData(), so nothing rotates and the
    // backup still holds 1234.
    ASSERT_TRUE(kv::KvFileManager::writeKvFileData(Main(), other));
    engine::Engine::Current().Destroy(third->gameObject());
    Frames(1);
    kv::KvFileManager::ClearCache();
    DataClass* fourth = OpenOwner("fourth");
    ASSERT_TRUE(fourth->userData);
    EXPECT_EQ(fourth->userData->Coin(), 1234);
}

struct RefreshCase {
    const char* name;
    kv::DateTime last;
    kv::DateTime now;
    bool refreshes;
};

// The calendar date decides, not the hours elapsed: two minutes across a month end refresh, while
// 23:59:58 within one day does not. An earlier date does not refresh either.
TEST_F(DataClassTest, DailyRefreshRunsOnALaterCalendarDayOnly) {
    const std::vector<RefreshCase> cases = {
        {"month end", {2030, 1, 31, 23, 59, 0}, {2030, 2, 1, 0, 1, 0}, true},
        {"year end", {2030, 12, 31, 18, 0, 0}, {2031, 1, 1, 9, 0, 0}, true},
        {"leap day", {2032, 2, 28, 12, 0, 0}, {2032, 2, 29, 12, 0, 0}, true},
        {"same day", {2030, 3, 5, 0, 0, 1}, {2030, 3, 5, 23, 59, 59}, false},
        {"clock set back", {2030, 3, 5, 8, 0, 0}, {2030, 3, 4, 8, 0, 0}, false},
    };
    SettingData* settings = OpenSettings();
    DataClass* owner = StartedOwner();
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With both files removed in each round, a main file found after the check can only come
        // from a save made by it.
        std::filesystem::remove(Main());
        std::filesystem::remove(Backup());
        owner->userData->missionDailyData->SetChainedMissionStep(2);
        // Progress is set to values a refresh must undo. The reference `state` is read again after
        // the check, so the refresh has to reset the entries in place and not replace the list.
        auto& state = owner->userData->missionDailyData->singleMissionState->front();
        state.SetCurrentStep(3);
        state.SetPaid(true);
        for (auto& offer : *owner->userData->dailyRandomCardData->randomCard) offer.SetRemainCount(0);
        settings->dailyRefreshTime = c.last.ToString();
        kv::Clock::Freeze(c.now);

        owner->DailyRefreshCheck();

        const auto& data = *owner->userData->missionDailyData;
        if (c.refreshes) {
            EXPECT_EQ(settings->dailyRefreshTime, c.now.ToString());
            EXPECT_EQ(static_cast<int>(data.chainedMissionStep), 0);
            EXPECT_EQ(state.CurrentStep(), 0);
            EXPECT_FALSE(state.IsPaid());
            for (const auto& offer : *owner->userData->dailyRandomCardData->randomCard)
                EXPECT_GT(offer.RemainCount(), 0);
            EXPECT_TRUE(Exists(Main())) << "the profile is saved";
            // The settings were stored too: a fresh load reads the new time back.
            settings->LoadSetting();
            EXPECT_EQ(settings->dailyRefreshTime, c.now.ToString());
        } else {
            EXPECT_EQ(settings->dailyRefreshTime, c.last.ToString());
            EXPECT_EQ(static_cast<int>(data.chainedMissionStep), 2);
            EXPECT_EQ(state.CurrentStep(), 3);
            EXPECT_FALSE(Exists(Main())) << "nothing changed, nothing saved";
        }
    }
}

}  // namespace

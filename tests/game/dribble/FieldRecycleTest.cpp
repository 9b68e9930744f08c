// Tiles leapfrog to the front of the ring once the ball has run over them and they have stayed out
// of view long enough.
#include "game/dribble/FieldFixture.h"

namespace fieldtest {
namespace {

using engine::Vec3;

class FieldRecycleTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        AddPattern("one", 0, {Row({true})});
        MakeField();
        LookAt(0);  // tiles 0 and 1 in view (z -3 to 3)
        Frames(1);
        ASSERT_EQ(Tile(0)->stage, 1);
        ASSERT_EQ(Tile(5)->stage, 0);
    }
    static constexpr float kDt = 0.1f;
    float FrontZ() const { return Tile(0)->backupPosition.z + kTileLength * 14; }
};

TEST_F(FieldRecycleTest, ATouchedTileMovesToTheFrontAfterStayingOutOfView) {
    TouchWith(Tile(0));
    LookAt(10);  // tile 0 (z -1 to 1) out of view
    Frames(1, kDt);
    EXPECT_EQ(Tile(0)->stage, 2);
    Frames(4, kDt);  // 0.4 s out of view
    EXPECT_NEAR(Tile(0)->transform()->Position().z, 0, 1e-4f);
    EXPECT_TRUE(Blocks().empty());

    Frames(1, kDt);
    EXPECT_NEAR(Tile(0)->transform()->Position().z, FrontZ(), 1e-4f);
    EXPECT_EQ(Tile(0)->stage, 0);
    EXPECT_FALSE(Tile(0)->touchPlayer);
    // The row is laid on the tile's new place.
    ASSERT_EQ(Blocks().size(), 1u);
    EXPECT_NEAR(Blocks()[0]->transform()->Position().z, FrontZ(), 1e-4f);
    EXPECT_EQ(ShownLine(Tile(0)), DribbleScoreCounter::kRowLine);
    EXPECT_EQ(field->passCount, 4);
    // Its untouched neighbour never moves, however long it is out of view.
    Frames(30, kDt);
    EXPECT_NEAR(Tile(1)->transform()->Position().z, kTileLength, 1e-4f);
    EXPECT_EQ(Tile(1)->stage, 1);
}

TEST_F(FieldRecycleTest, OnlyTheBallCountsAsATouch) {
    TouchWith(Tile(0), "Block");
    LookAt(10);
    Frames(20, kDt);
    EXPECT_FALSE(Tile(0)->touchPlayer);
    EXPECT_NEAR(Tile(0)->transform()->Position().z, 0, 1e-4f);
}

TEST_F(FieldRecycleTest, ATileBackInViewInTimeStaysAndItsDelayStartsAgain) {
    TouchWith(Tile(0));
    LookAt(10);
    Frames(3, kDt);
    LookAt(0);
    Frames(1, kDt);
    EXPECT_EQ(Tile(0)->stage, 1);
    LookAt(10);
    Frames(4, kDt);  // 0.4 s since it left again, 0.7 s since it first left
    EXPECT_NEAR(Tile(0)->transform()->Position().z, 0, 1e-4f);
    Frames(2, kDt);
    EXPECT_NEAR(Tile(0)->transform()->Position().z, FrontZ(), 1e-4f);
}

TEST_F(FieldRecycleTest, OutsidePlayATileStillMovesButGetsNoRow) {
    GameData::gameProgress = KvGameProgress::Ready;
    TouchWith(Tile(0));
    LookAt(10);
    Frames(10, kDt);
    EXPECT_NEAR(Tile(0)->transform()->Position().z, FrontZ(), 1e-4f);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_EQ(ShownLine(Tile(0)), -1);
}

TEST_F(FieldRecycleTest, NothingMovesWhileTheResultShows) {
    GameData::gameProgress = KvGameProgress::Result;
    TouchWith(Tile(0));
    LookAt(10);
    Frames(10, kDt);
    EXPECT_NEAR(Tile(0)->transform()->Position().z, 0, 1e-4f);
    EXPECT_EQ(Tile(0)->stage, 1);
}

TEST_F(FieldRecycleTest, FieldResetWithBlockAsksForARowAtTheStartPlace) {
    Tile(3)->FieldReset(true);
    ASSERT_EQ(Blocks().size(), 1u);
    EXPECT_EQ(Blocks()[0]->transform()->Position(), Tile(3)->backupPosition - Vec3(0.5f, 0, 0));
}

}  // namespace
}  // namespace fieldtest

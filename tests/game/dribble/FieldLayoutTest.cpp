// The course's ring of tiles and the rows it lays out on them.
#include <map>

#include "game/dribble/FieldFixture.h"

namespace fieldtest {
namespace {

using engine::Vec3;

// Tests the course from pattern registry to laid rows, with no ball rolling. Where a test needs
// rows, it registers patterns with AddPattern, builds the course with MakeField and then asks for
// one row at a time through CallPattern, giving a tile index and a position. Rows come off the
// queue patternList, which a random draw refills once it is empty, while passCount holds the
// scoring rows still to lay before the shoot line. Stage, style, score and progress are static
// GameData that these calls read, so each value has to be set before the call it should affect.
TEST_F(FieldTest, BuildsARingOfFourteenTilesAlongTheCourse) {
    engine::GameObject* root = MakeField()->gameObject();
    ASSERT_EQ(field->fieldList.size(), 14u);
    EXPECT_EQ(GameData::dribbleFieldObj.Get(), root);
    EXPECT_EQ(field->passCount, 5);
    for (int i = 0; i < 14; ++i) {
        FieldAtVisibleOff* tile = Tile(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(tile->id, i);
        EXPECT_EQ(tile->parentObj.Get(), field);
        EXPECT_EQ(tile->transform()->Parent(), root->transform());
        EXPECT_NEAR(tile->transform()->Position().z, kTileLength * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(tile->backupPosition, tile->transform()->Position());
        // A tile jumps by the whole ring: from tile 0's place it lands one tile length past tile
        // 13, leaving neither gap nor overlap.
        EXPECT_FLOAT_EQ(tile->moveDis, kTileLength * 14);
        ASSERT_EQ(tile->colliderObj.size(), 1u);
        EXPECT_EQ(ShownLine(tile), -1);
    }
}

TEST_F(FieldTest, LaysAPatternOutLastRowFirstAndDrawsAgainOnlyWhenTheQueueIsEmpty) {
    // Row 0 has its block in lane 0, row 1 in lane 1, row 2 in lane 2; one unit between lanes.
    AddPattern("a", 0, {Row({true, false, false}), Row({false, true, false}), Row({false, false, true})});
    // Levels 1 to 4 lie above the cap at score 0, so the first draw below can give nothing but
    // "a".
    for (int lev = 1; lev < 5; ++lev) AddPattern("z" + std::to_string(lev), lev, {Row({true, true, true})});
    MakeField();
    // Versus has no row limit; in a single run the stage's five rows would be used up long before
    // the forty draws below are done.
    GameData::currentGameStyle = KvGameStyle::Vs;

    // Lanes start half a unit left of the tile's centre.
    field->CallPattern(3, Vec3(0, 0, 6));
    EXPECT_EQ(BlockXs(), (std::vector<float>{1.5f}));
    EXPECT_EQ(Blocks()[0]->transform()->Position(), Vec3(1.5f, 0, 6));
    // A harder cap in the middle of a pattern does not cut it short.
    GameData::SetCurrentStageScore(20);
    // At score 20 the "z" patterns are open too, yet the two rows left of "a" must still come:
    // lane 1 at -0.5 + 1 = 0.5, then lane 0 at -0.5.
    field->CallPattern(4, Vec3(0, 0, 8));
    field->CallPattern(5, Vec3(0, 0, 10));
    EXPECT_EQ(BlockXs(), (std::vector<float>{1.5f, 0.5f, -0.5f}));
    EXPECT_TRUE(field->patternList.empty());

    // Each new pattern is drawn with the cap of its moment: "z" only ever comes while the score is high.
    int highDraws = 0;
    for (int i = 0; i < 40; ++i) {
        const bool high = i % 2 == 0;
        GameData::SetCurrentStageScore(high ? 20 : 0);
        field->CallPattern(6, Vec3(0, 0, 12));
        ASSERT_TRUE(field->patternData);
        // At a low score the draw has one candidate, so this check is exact. A high draw may give
        // "a" as well, which is why "z" is counted over the loop and not expected each time.
        if (!high) {
            EXPECT_EQ(field->patternData->id, "a");
        }
        if (field->patternData->id[0] == 'z') ++highDraws;
        while (!field->patternList.empty()) field->CallPattern(6, Vec3(0, 0, 12));
    }
    EXPECT_GT(highDraws, 0);
}

TEST_F(FieldTest, RowsKeepTheirCorrectionSpacingAndBlockKind) {
    // The row asks for block kind 1, shifted by 0.25, with 0.75 between lanes. Kinds count from 0,
    // so 1 gives block002. Lane 1 is empty but keeps its width: the blocks stand at 2 - 0.5 + 0.25
    // = 1.75 and, two lanes on, at 3.25.
    AddPattern("wide", 0, {Row({true, false, true}, 1, 0.25f)}, {0.75f, 3});
    MakeField();
    field->CallPattern(2, Vec3(2, 1, 4));
    ASSERT_EQ(Blocks().size(), 2u);
    EXPECT_EQ(Blocks()[0]->Name(), "block002(Clone)");
    EXPECT_EQ(Blocks()[0]->transform()->Position(), Vec3(2 - 0.5f + 0.25f, 1, 4));
    EXPECT_EQ(Blocks()[1]->transform()->Position(), Vec3(2 - 0.5f + 0.25f + 1.5f, 1, 4));
    EXPECT_EQ(ShownLine(Tile(2)), DribbleScoreCounter::kRowLine);
}

// The rows come out as 2, 1, 0, so the empty middle row is the second call. It leaves the queue
// like the others, but passCount goes 5, 4, 4, 3: a row the ball cannot score on must not shorten
// the stage.
TEST_F(FieldTest, AnEmptyRowUsesUpATileWithoutALineOrAPass) {
    AddPattern("gap", 0, {Row({true}), Row({false, false}), Row({true})});
    MakeField();
    ASSERT_EQ(field->passCount, 5);

    field->CallPattern(0, Vec3(0, 0, 0));
    EXPECT_EQ(Blocks().size(), 1u);
    EXPECT_EQ(ShownLine(Tile(0)), DribbleScoreCounter::kRowLine);
    EXPECT_EQ(field->passCount, 4);

    field->CallPattern(1, Vec3(0, 0, 2));
    EXPECT_EQ(Blocks().size(), 1u);
    EXPECT_EQ(ShownLine(Tile(1)), -1);
    EXPECT_EQ(field->passCount, 4);
    EXPECT_EQ(field->patternList.size(), 1u);

    field->CallPattern(2, Vec3(0, 0, 4));
    EXPECT_EQ(Blocks().size(), 2u);
    EXPECT_EQ(field->passCount, 3);
}

// A row whose blocks cannot be made has to behave like one with no blocks. Were a line shown or a
// pass taken, the player would score on bare ground. "ghost" is the sole pattern and has one row,
// so whichever row a call takes asks for the missing kind 7.
TEST_F(FieldTest, AMissingBlockTemplatePlacesNothingAndCountsAsAnEmptyRow) {
    AddPattern("ghost", 0, {Row({true, true}, 7)});
    MakeField();
    EXPECT_FALSE(field->CreateBlock(0, Vec3(0)));
    field->CallPattern(0, Vec3(0));
    EXPECT_TRUE(Blocks().empty());
    EXPECT_EQ(ShownLine(Tile(0)), -1);
    EXPECT_EQ(field->passCount, 5);
}

TEST_F(FieldTest, AStageLaysItsScoringRowsThenOneEmptyTileThenTheShootLine) {
    AddPattern("one", 0, {Row({true})});
    MakeField();
    struct Case {
        int stage;
        int continues;
        int scoreBeforeContinue;
        KvGameStyle style;
        int missionGoal;
        int rows;
    };
    // Stage numbers count from 0 and each stage adds four rows to the first one's five: 5, 9, 13.
    // After a continue the score already made is taken off, 13 - 12 = 1. A mission uses its own
    // goal, so stage 3 gives 7 rows there and not 17.
    const Case cases[] = {
        {0, 0, 0, KvGameStyle::Single, 0, 5},
        {1, 0, 0, KvGameStyle::Single, 0, 9},
        {2, 0, 0, KvGameStyle::Single, 0, 13},
        // A miss on the last row of stage 2 and a continue: one row left before the shot.
        {2, 1, 12, KvGameStyle::Single, 0, 1},
        {3, 0, 0, KvGameStyle::Mission, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        GameData::SetCurrentStageNum(c.stage);
        GameData::rewardsAdContinueNum = c.continues;
        GameData::scoreBeforeContinue = c.scoreBeforeContinue;
        GameData::currentGameStyle = c.style;
        GameData::currentMissionState = MatchMission{"chainDribble1", c.missionGoal};
        // The row count is worked out from GameData during the reset, so all the values above must
        // be in place first. The reset also frees each case from what the one before it laid.
        field->FieldReset();
        EXPECT_EQ(field->passCount, c.rows);
        // For 5 rows this reads five row lines, a tile without a line, the shoot line, then four
        // tiles without a line: 5 + 6 = 11 calls. The last four show that nothing more is laid
        // once the shoot line is down.
        std::vector<int> expected(static_cast<size_t>(c.rows), DribbleScoreCounter::kRowLine);
        expected.push_back(-1);
        expected.push_back(DribbleScoreCounter::kShootLine);
        expected.insert(expected.end(), 4, -1);
        EXPECT_EQ(LayRows(c.rows + 6), expected);
    }
}

// Thirty rows are six times the first stage's five, so a limit left over from the single style
// would show up as a missing line.
TEST_F(FieldTest, VersusRowsNeverStop) {
    AddPattern("one", 0, {Row({true})});
    MakeField();
    GameData::currentGameStyle = KvGameStyle::Vs;
    field->FieldReset();
    EXPECT_EQ(LayRows(30), std::vector<int>(30, DribbleScoreCounter::kRowLine));
}

// The draw picks a level evenly from 0 up to the cap, then a pattern within that level. Level 0
// has two patterns to tell this from an even draw over all patterns: at score 5 level 0 must come
// up 1/2 of the time, not 2/3. The expected odds fit a cap of score / 5, held at 4: 14 gives 2, 20
// gives 4 and so does 99.
TEST_F(FieldTest, LevelCapFollowsTheStageScore) {
    AddPattern("l0a", 0, {Row({true})});
    AddPattern("l0b", 0, {Row({true})});
    for (int lev = 1; lev < 5; ++lev) AddPattern("l" + std::to_string(lev), lev, {Row({true})});
    MakeField();
    struct Case {
        int score;
        std::vector<double> odds;  // per level 0..4
    };
    const Case cases[] = {
        {0, {1, 0, 0, 0, 0}},
        {4, {1, 0, 0, 0, 0}},
        {5, {0.5, 0.5, 0, 0, 0}},
        {9, {0.5, 0.5, 0, 0, 0}},
        {14, {1. / 3, 1. / 3, 1. / 3, 0, 0}},
        {20, {0.2, 0.2, 0.2, 0.2, 0.2}},
        {99, {0.2, 0.2, 0.2, 0.2, 0.2}},
    };
    // With 6000 draws the standard deviation of a share is at most about 0.0065, so the tolerance
    // of 0.03 is more than four of them: wide enough for chance, narrow enough to tell 1/2 from
    // 1/3.
    constexpr int kDraws = 6000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        GameData::SetCurrentStageScore(c.score);
        std::vector<int> perLevel(5, 0);
        std::map<std::string, int> perId;
        for (int i = 0; i < kDraws; ++i) {
            const auto entry = field->GetBlockListAtLevel(DribbleFieldManager::CurrentLevelCap());
            ASSERT_TRUE(entry);
            ++perLevel[static_cast<size_t>(entry->level)];
            ++perId[entry->id];
        }
        for (size_t lev = 0; lev < 5; ++lev)
            EXPECT_NEAR(perLevel[lev] / double(kDraws), c.odds[lev], 0.03) << "level " << lev;
        // Within a level every pattern is as likely as the others.
        EXPECT_NEAR(perId["l0a"] / double(kDraws), c.odds[0] / 2, 0.03);
    }
}

TEST_F(FieldTest, PatternRegistryKeepsTheFirstOfAnIdAndOutlivesItsObjects) {
    auto make = [](const std::string& id, int level, int lanes) {
        engine::GameObject* go = engine::GameObject::Create("pattern");
        // The object stays inactive until its fields are filled, so whatever runs on activation
        // sees the finished id, level and rows.
        go->SetActive(false);
        auto* p = go->AddComponent<BlockPatternData>();
        p->id = id;
        p->level = level;
        p->interval = {0.5f, 1};
        p->pattern = {Row(std::vector<bool>(static_cast<size_t>(lanes), true))};
        go->SetActive(true);
        return go;
    };
    engine::GameObject* first = make("p1", 2, 3);
    // The repeated "p1" differs in level and lane count, so the checks can tell which one was
    // kept: an empty list0 and three lanes mean the first.
    make("p1", 0, 1);
    make("p0", 2, 2);
    BlockPatternData::MakeList();

    ASSERT_EQ(BlockPatternData::dict.size(), 2u);
    EXPECT_TRUE(BlockPatternData::list0.empty());
    ASSERT_EQ(BlockPatternData::list2.size(), 2u);
    EXPECT_EQ(BlockPatternData::list2[0]->id, "p0");  // ordered by id
    EXPECT_EQ(BlockPatternData::list2[1]->id, "p1");
    EXPECT_EQ(BlockPatternData::list2[1]->pattern[0].position.size(), 3u);

    // The registry must hold its own copy of the rows, since patterns are still drawn from it
    // after the objects that brought them are gone.
    engine->DestroyImmediate(first);
    EXPECT_EQ(BlockPatternData::dict.at("p1")->pattern[0].position, std::vector<bool>(3, true));
}

// A refused call must cost nothing: passCount stays at 5, so the stage keeps its full number of
// rows.
TEST_F(FieldTest, CallPatternPlacesNothingOutsidePlay) {
    AddPattern("one", 0, {Row({true})});
    MakeField();
    for (KvGameProgress p : {KvGameProgress::Ready, KvGameProgress::Result}) {
        GameData::gameProgress = p;
        field->CallPattern(0, Vec3(0));
        EXPECT_TRUE(Blocks().empty());
        EXPECT_EQ(ShownLine(Tile(0)), -1);
        EXPECT_EQ(field->passCount, 5);
    }
}

TEST_F(FieldTest, ResetBringsTheStartLayoutBack) {
    AddPattern("two", 0, {Row({true}), Row({true})});
    MakeField();
    // Laying one row of "two" leaves the other queued and passCount at 4, so the reset has both to
    // undo.
    field->CallPattern(0, Vec3(0));
    Tile(0)->transform()->Translate(Vec3(0, 28, 0));
    Tile(0)->stage = 2;
    // Tile 0 is touched and left, tile 1 is touched and not left. The reset clears the first mark
    // but must keep the second, because the ball is still there.
    TouchWith(Tile(0));
    LeaveWith(Tile(0));
    TouchWith(Tile(1));  // the ball is still resting on tile 1
    engine::Handle<engine::GameObject> goal(engine::GameObject::Create("goal"));
    field->goalObj = goal;
    GameData::SetCurrentStageNum(1);

    field->FieldReset();
    EXPECT_TRUE(field->patternList.empty());
    EXPECT_EQ(field->passCount, 9);
    EXPECT_EQ(Tile(0)->transform()->Position(), Tile(0)->backupPosition);
    EXPECT_EQ(Tile(0)->stage, 0);
    EXPECT_FALSE(Tile(0)->touchPlayer);
    EXPECT_TRUE(Tile(1)->touchPlayer);
    EXPECT_EQ(ShownLine(Tile(0)), -1);
    // The goal is checked a frame later, when its destruction has taken effect and the handle
    // reads as empty.
    Frames(1);
    EXPECT_FALSE(goal);
}

}  // namespace
}  // namespace fieldtest

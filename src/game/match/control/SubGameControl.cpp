/*
 * Does the work behind the match graph's steps. Init resets GameData and the stage, Start sets the
 * clock, the NewPosition handlers place the next kick, the Shooting handlers count it, and the
 * result handlers record how it ended. Match state is kept in GameData, so handlers pass values
 * such as shootCount and endPoint to one another through it. Scene pieces are driven through
 * stage::Call, and some handlers finish with SendEvent, which hands the next decision back to the
 * state machine.
 */
#include "game/match/control/SubGameControl.h"

#include "game/audio/KvUtilitySound.h"
#include "game/catalog/ItemStatic.h"
#include "game/core/GameObjectProvider.h"
#include "game/match/DataClass.h"
#include "game/match/control/StageCalls.h"
#include "game/services/ADSController.h"
#include "game/services/GameServiceManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/scene/Animator.h"

namespace {

engine::Animator* AnimatorOf(engine::GameObject* obj) {
    return obj ? obj->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void PlayState(engine::GameObject* obj, const std::string& state) {
    if (engine::Animator* anim = AnimatorOf(obj)) anim->Play(state);
}

// Falls back to the origin when there is no ball.
engine::Vec3 BallPosition() {
    engine::GameObject* ball = GameData::ballObj.Get();
    return ball ? ball->transform()->Position() : engine::Vec3(0.f);
}

}  // namespace

// --- lifecycle -----------------------------------------------------------------------------------

void SubGameControl::Awake() {
    // Each match scene brings its own controller; one that is still alive keeps the post.
    if (SubGameControl* current = Instance(); current && current != this) {
        // Removes the whole object, not just this component, and returns before the instance
        // handle or fsm is touched.
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    if (!fsm) fsm.Reset(GetComponent<fsm::StateGraphRunner>());
}

void SubGameControl::OnEnable() {
    // The flag is static and outlives a scene, so a value left by an earlier match is cleared
    // here; SetRefocusPauseFlag raises it again.
    _refocusAndPauseAvailabe = false;
}

void SubGameControl::OnDisable() {
    _refocusAndPauseAvailabe = false;
}

void SubGameControl::OnDestroy() {
    // A duplicate turned away in Awake is destroyed as well, and must not clear the handle of the
    // controller that kept the post.
    if (Instance() == this) _instance.Reset();
}

void SubGameControl::OnApplicationPause(bool paused) {
    // Acts only on the return to the application. A time scale of 0 means the game already stands
    // paused, so no pause screen is opened on top.
    if (paused || !_refocusAndPauseAvailabe || engine::Time::TimeScale() <= 0) return;
    if (auto* provider = GameObjectProvider::Instance()) provider->StartupObject(kPauseObject);
}

void SubGameControl::OnApplicationFocus(bool) {}

void SubGameControl::SendEvent(const std::string& event) {
    if (fsm::StateGraphRunner* runner = fsm.Get()) runner->SendEvent(event);
}

UserData* SubGameControl::Profile() {
    return DataClass::Profile();
}

// --- staging ---------------------------------------------------------------------------------------

void SubGameControl::StagePosition(int posnum) {
    stage::Call(stage::kShootPointControl, "SetPosition", {posnum});
}

void SubGameControl::SwipePlane() {
    stage::Call(stage::kSwipeTrail, "SetPosition");
}

void SubGameControl::GameFreekickInit() {
    UserData* profile = Profile();
    // Without a profile the match is set up for level 0 and 0 experience.
    GameData::ResetForFreekick(profile ? profile->Level() : 0, profile ? profile->Exp() : 0);
    StagePosition(0);
    stage::Call(stage::kDefenseManager, "ClearDefense");
    stage::Call(stage::kCameraControl, "DeactiveBallTrail");
    stage::Call(stage::kTargetManager, "HideTarget");
    stage::Call(stage::kBonusManager, "SetBonus");
    PlayState(GameData::playerObj.Get(), "idle");
    if (GameData::currentGameStyle != KvGameStyle::Mission) PreloadLeaderboard();
}

// Leaves out the wall, target and bonus steps of GameFreekickInit.
void SubGameControl::GameVSFreekickInit() {
    UserData* profile = Profile();
    GameData::ResetForVsFreekick(profile ? profile->Level() : 0, profile ? profile->Exp() : 0);
    StagePosition(0);
    stage::Call(stage::kCameraControl, "DeactiveBallTrail");
    PlayState(GameData::playerObj.Get(), "idle");
    if (GameData::currentGameStyle != KvGameStyle::Mission) PreloadLeaderboard();
}

void SubGameControl::GameFreekickReady() {
    stage::Call(stage::kCameraControl, "PlayAnim", {std::string("fix")});
    SwipePlane();
    stage::Call(stage::kTargetManager, "ResetMode");
}

void SubGameControl::GameVSFreekickReady() {
    stage::Call(stage::kCameraControl, "PlayAnim", {std::string("fix")});
    SwipePlane();
}

void SubGameControl::GameFreekickStart() {
    SoundPop("startWhistle");
    GameData::gameProgress = KvGameProgress::Play;
    // The zero point of the match clock; GameFreekickRewradAdsContinue measures elapsed time from
    // it.
    GameData::gameStartTime = engine::Time::GameTime();
    SwipePlane();
}

void SubGameControl::GameVSFreekickStart() {
    GameFreekickStart();
}

void SubGameControl::GameFreeckickNewPosition() {
    GameData::isKeeperPlay = false;
    StagePosition(engine::Random::Range(0, 3));
    SwipePlane();
    // The ball's position is read after StagePosition, so a move made by that step is already
    // included.
    stage::Call(stage::kDefenseManager, "SetDefense",
                {BallPosition(), static_cast<int>(GameData::shootCount)});
    stage::Call(stage::kTargetManager, "ResetMode");
    stage::Call(stage::kBonusManager, "SetBonus");
}

void SubGameControl::GameVSFreeckickNewPosition() {
    // Turns alternate with shootCount. With a play order of 0 the user kicks at counts 0 and 2 and
    // keeps goal at 1 and 3; with an order of 1 it is the other way round.
    GameData::isKeeperPlay = static_cast<int>(GameData::shootCount) % 2 != GameData::vsFreekickPlayOrder;
    StagePosition(engine::Random::Range(0, 3));
    SwipePlane();
}

void SubGameControl::SwipeTrailActive() {
    stage::Call(stage::kSwipeTrail, "ActiveSwipeTrail");
}

void SubGameControl::SwipeTrailDeactive() {
    stage::Call(stage::kSwipeTrail, "DeactiveSwipeTrail");
}

void SubGameControl::AIShooting() {
    // Without a shooting point component, or with an answer of another type, endPoint keeps its
    // previous value and the shot is still taken.
    if (auto area = stage::Call(stage::kShootPointControl, "RadomShootArea");
        area && area->Is<engine::Vec3>())
        GameData::endPoint = area->Get<engine::Vec3>();
    GameData::playerSpeed = static_cast<float>(engine::Random::Range(25, 35));
    GameData::playerSpin = static_cast<float>(engine::Random::Range(0, 20));
    // Sent last, so the target point, speed and spin are in place when the graph reacts.
    SendEvent("SHOOT");
}

// Sets up the shot's values but sends no event, unlike AIShooting.
void SubGameControl::NoGoalShoot() {
    const int which = engine::Random::Range(0, 2);
    if (auto point = stage::Call(stage::kShootPointControl, "GetBackShootPoint", {which});
        point && point->Is<engine::Vec3>())
        GameData::endPoint = point->Get<engine::Vec3>();
    GameData::playerSpin = 0;
    int power = 0, ballPower = 0;
    if (UserData* profile = Profile()) {
        if (profile->playerStat) power = profile->playerStat->power;
        if (auto ballId = profile->GetEquippedItemOf(ItemType::Ball)) {
            // An upgrade record for the equipped ball takes precedence over its catalogue power;
            // with neither, ballPower stays 0.
            if (profile->upgradeDict && profile->upgradeDict->count(*ballId))
                ballPower = profile->upgradeDict->at(*ballId).Power();
            else if (ItemStatic* ball = profile->GetEquippedItemStaticOf(ItemType::Ball))
                ballPower = ball->power;
        }
    }
    // Ball power weighs twice as much as the player's. Power 5 with ball power 3 gives (5 + 6) * 2
    // + 30 = 52, and 30 is the speed when both are 0.
    GameData::playerSpeed = static_cast<float>((power + 2 * ballPower) * 2 + 30);
}

void SubGameControl::GameFreekickShooting() {
    GameData::shootCount = GameData::shootCount + 1;
    stage::Call(stage::kDefenseManager, "JumpDefense");
    engine::GameObject* kicker = GameData::playerObj.Get();
    // The test asks whether a call was made, not what it returned. Only when the kicker has no
    // such component or method is the animator triggered directly, which avoids starting the
    // animation twice.
    if (!stage::CallOn(kicker, stage::kPlayerAnimationEvent, "ShootingAnim"))
        if (engine::Animator* anim = AnimatorOf(kicker)) anim->SetTrigger("Shooting");
}

void SubGameControl::GameVSFreekickShooting() {
    // Raising the count here is what swaps the roles at the next GameVSFreeckickNewPosition.
    GameData::shootCount = GameData::shootCount + 1;
    engine::GameObject* kicker = GameData::playerObj.Get();
    if (!stage::CallOn(kicker, stage::kPlayerAnimationEvent, "ShootingAnim"))
        if (engine::Animator* anim = AnimatorOf(kicker)) anim->SetTrigger("Shooting");
}

void SubGameControl::GameFreekickShootResult() {
    GameData::gameProgress = KvGameProgress::Result;
}

void SubGameControl::GameVSShootResult(bool isSuccess) {
    GameData::gameProgress = KvGameProgress::Result;
    // The score is written before CONTINUE goes out, so the graph's next step sees this kick
    // counted.
    if (isSuccess) GameData::SetCurrentScore(GameData::CurrentScore() + 1);
    SendEvent("CONTINUE");
}

void SubGameControl::FreekickTimeOver() {
    GameData::gameProgress = KvGameProgress::Result;
    SendEvent("TIMEOVER");
}

// Assigns bonusTime instead of adding to it. Started at 100 and continued at 165, the match gets
// 65 - 30 = 35, so elapsed time less bonus is 30 at this moment.
void SubGameControl::GameFreekickRewradAdsContinue() {
    // Whatever bonus was earned before, the continued match has exactly 30 seconds.
    GameData::bonusTime = engine::Time::GameTime() - GameData::gameStartTime - 30.f;
    GameData::gameProgress = KvGameProgress::Play;
}

void SubGameControl::GameVSFreekickFirstOverTime() {
    auto* provider = GameObjectProvider::Instance();
    if (!provider) return;
    // The list holds handles, so a board whose object is gone is skipped.
    if (const auto* boards = provider->GetObjectList(kVsBoard))
        for (const auto& board : *boards)
            if (engine::GameObject* obj = board.Get()) stage::CallOn(obj, stage::kVsBoard, "ResetBoard");
}

// --- characters ----------------------------------------------------------------------------------

void SubGameControl::ShowResultOn(engine::GameObject* character, bool happy) {
    if (!character) return;
    stage::CallOn(character, stage::kCharOutfit, "SetFaceBlend", {happy ? 1 : 2});
    // Despite its name, "gameOver" is the state played for the happy side.
    PlayState(character, happy ? "gameOver" : "lose");
}

void SubGameControl::PlayerWinAnim(bool isWin) {
    ShowResultOn(GameData::playerObj.Get(), isWin);
    ShowResultOn(GameData::keeperObj.Get(), !isWin);
}

void SubGameControl::PlayerWinLoseAnimation(bool isWin) {
    // PlayerWinAnim expects the kicker's result, so the user's is flipped while the user keeps
    // goal: a win as keeper becomes PlayerWinAnim(false), with the kicker losing and the keeper
    // happy.
    PlayerWinAnim(GameData::isKeeperPlay ? !isWin : isWin);
}

// --- shared --------------------------------------------------------------------------------------

void SubGameControl::SoundPop(const std::string& name) {
    KvUtility::soundPopAtOrigin(name);
}

void SubGameControl::PlayGoalSuccessSound() {
    const int variant = engine::Random::Range(1, 4);
    // The float arguments give a fractional pitch around 1, while the integer ones above give a
    // whole number for the sound's name.
    const float pitch = engine::Random::Range(0.9f, 1.1f);
    KvUtility::soundPopAtOrigin("goalSuccess" + std::to_string(variant), pitch);
}

void SubGameControl::UnlockAchievement(const std::string& id) {
    if (auto* services = GameServiceManager::Instance()) services->UnlockAchievement(id);
}

void SubGameControl::EndGameShowAds() {
    ADSController::EndGameShowAds();
}

void SubGameControl::RequestEndGameAds() {
    ADSController::RequestEndGameAds();
}

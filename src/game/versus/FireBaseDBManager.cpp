/*
 * Runs the opponent's side of a versus dribble from the frame update: Update times the ticks,
 * AutoCount draws an outcome, and ApplyAutoCount writes it to GameData or ends the run. The
 * player's side arrives through ScoreChange, subscribed by ConnectOtherPlay and removed by
 * DeconnectOtherPlay. Both sides report through SendMatchEvent.
 */
#include "game/versus/FireBaseDBManager.h"

#include <algorithm>

#include "game/match/BridgeTargets.h"
#include "game/match/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/fsm/StateGraphRunner.h"

FireBaseDBManager* FireBaseDBManager::GetOrCreate() {
    if (FireBaseDBManager* existing = Instance()) return existing;
    auto* go = engine::GameObject::Create("FireBaseDBManager");
    return go->AddComponent<FireBaseDBManager>();
}

void FireBaseDBManager::Awake() {
    if (Instance()) {
        engine::Engine::Current().Destroy(gameObject());
        return;
    }
    _instance.Reset(this);
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void FireBaseDBManager::OnDestroy() {
    // A duplicate removed by Awake also ends up here; it must not clear the handle that belongs to
    // the surviving instance.
    if (Instance() != this) return;
    // GameData outlives this object: leaving the handler behind would call into a dead component.
    DeconnectOtherPlay();
    _instance.Reset();
}

void FireBaseDBManager::CreateVirtualCharecter() {
    vsPlayer = CharacterData(true);
}

void FireBaseDBManager::ConnectOtherPlay() {
    isDribblePlay = true;
    isVSDribblePlay = true;
    addTime = 0;
    nextTime = kFirstTickTime;
    _winSent = false;
    GameData::OnScoreChange.OnAction(this, &FireBaseDBManager::ScoreChange);
}

void FireBaseDBManager::DeconnectOtherPlay() {
    GameData::OnScoreChange.OffAction(this, &FireBaseDBManager::ScoreChange);
}

void FireBaseDBManager::ScoreChange(int score) {
    // Covers a crash that happened while the player was level or behind. If the opponent crashed
    // at 40, a score of 40 sends nothing and 41 wins.
    if (!isVSDribblePlay && GameData::CurrentOtherScore() < score) SendMatchEvent("WIN");
}

// The division is on integers, so the interval moves in steps: a score of 37 gives 7 steps and
// 0.43 s. The floor of 0.2 s is reached at 150.
float FireBaseDBManager::TickInterval(int otherScore) {
    return std::clamp(0.5f - 0.01f * static_cast<float>(otherScore / 5), 0.2f, 0.5f);
}

// Three ticks in ten change nothing. Otherwise the crash chance is score / 5 out of 10 * league +
// 150: in league 2 at score 50 that is 10 in 170, about 4% per tick overall. Below 5 points the
// opponent cannot crash.
int FireBaseDBManager::AutoCount() {
    if (engine::Random::Range(0, 100) < 30) return 0;
    const int r = engine::Random::Range(0, 10 * GameData::currentLeagueNum + 150);
    return r < GameData::CurrentOtherScore() / 5 ? -1 : 1;
}

void FireBaseDBManager::Update() {
    if (GameData::currentGameStyle != KvGameStyle::Vs || !isVSDribblePlay) return;
    addTime += engine::Time::DeltaTime();
    if (!(addTime > nextTime)) return;
    // The overshoot is dropped, so a long frame yields one tick at most.
    addTime = 0;
    nextTime = TickInterval(GameData::CurrentOtherScore());
    ApplyAutoCount(AutoCount());
}

void FireBaseDBManager::ApplyAutoCount(int t) {
    if (t == -1) {
        isVSDribblePlay = false;
        if (!isDribblePlay)
            SendMatchEvent("GAMEEND");
        else if (GameData::CurrentScore() > GameData::CurrentOtherScore())
            SendMatchEvent("WIN");
        return;
    }
    GameData::SetCurrentOtherScore(GameData::CurrentOtherScore() + t);
    // Tested after the point is added, so the overtaking point itself ends the run; drawing level
    // does not.
    if (!isDribblePlay && GameData::CurrentOtherScore() > GameData::CurrentScore()) {
        isVSDribblePlay = false;
        SendMatchEvent("GAMEEND");
    }
}

void FireBaseDBManager::SendMatchEvent(const char* event) {
    // Compares the text, not the pointer. Only "WIN" is limited to once per run.
    if (std::string_view(event) == "WIN") {
        if (_winSent) return;
        _winSent = true;
    }
    if (fsm::StateGraphRunner* machine = bridge::SubMachine()) machine->SendEvent(event);
}

#pragma once
// The opponent of a versus match: generated when the match room opens, and during a versus dribble
// run simulated tick by tick. The opponent gains a point at a steady pace that quickens as it scores
// and crashes out with a chance that grows with its score and shrinks in higher leagues. The run
// ends with "WIN" (the player is still running and ahead of a crashed opponent) or "GAMEEND" (both
// are done, or the opponent overtook a player who had finished), sent to the match state machine.
//
// One per application: the first one becomes Instance and outlives scene loads; a later one removes
// its own object.
#include "game/versus/CharacterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class FireBaseDBManager : public engine::Component {
  public:
    static constexpr float kFirstTickTime = 6.85f;  // the opponent's run-up before its first tick

    static FireBaseDBManager* Instance() { return _instance.Get(); }
    // Instance, made on a persistent object of its own when the scenes did not place one.
    static FireBaseDBManager* GetOrCreate();

    CharacterData vsPlayer;        // the current opponent
    bool isDribblePlay = false;    // the player's own versus dribble run is still going
    bool isVSDribblePlay = false;  // the simulated opponent is still running
    float addTime = 0;             // seconds since the opponent's last tick
    float nextTime = 0;            // length of the current tick interval

    // A new bot opponent for the league of GameData::currentLeagueNum.
    void CreateVirtualCharecter();
    // Start of a versus dribble run: both running, the first tick after kFirstTickTime, and the
    // player's score changes watched.
    void ConnectOtherPlay();
    // End of the run: the player's score is no longer watched.
    void DeconnectOtherPlay();
    // The player's score changed: once the opponent has crashed, passing its score wins.
    void ScoreChange(int score);
    // One tick's outcome: 0 (no change), +1 (a point) or -1 (a crash).
    int AutoCount();
    // Applies one tick's outcome to the run and sends the event it ends in, if any.
    void ApplyAutoCount(int t);
    // The tick interval for an opponent score: 0.5 s, 0.01 s shorter per 5 points, 0.2 s at least.
    static float TickInterval(int otherScore);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SendMatchEvent(const char* event);

    bool _winSent = false;  // "WIN" ends the run once; later score changes must not repeat it
    static inline engine::Handle<FireBaseDBManager> _instance;
};

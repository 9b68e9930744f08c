#pragma once
// DataClass: the one live owner of the player profile, for the whole run. It loads the profile when
// first enabled, completes it at start-up, saves it whenever a screen or the match has changed it,
// and runs the once-a-day refresh. The scene graphs also ask it their rule questions (is the
// versus shoot-out over, has the clock run out, ...) by name through the bridge actions, so the
// queries take no arguments and read the match state in GameData.
//
// It only comes alive in a run that passed the start flag: a scene opened on its own has no
// settings or catalogs to complete a profile with.
#include <memory>

#include "game/persistence/UserData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class DataClass : public engine::Component {
  public:
    static constexpr const char* kUserDataPath = "userData";  // name of the profile's save record
    static constexpr float kFreekickTimeLimit = 60;           // seconds of the single free-kick clock

    // The live owner, or null before the start scene made it.
    static DataClass* Instance() { return _instance.Get(); }

    // Null until the owner is enabled; null also when no source of the record could be read.
    std::shared_ptr<UserData> userData;

    // A second owner (or one in a run without the start flag) removes its object.
    void Awake() override;
    // Reads the profile record through the save-file container (main, backup, shipped default).
    void OnEnable() override;
    void OnDestroy() override;

    // Start-up: resets the review counters, builds the catalog lists and completes the profile.
    void DataInit();
    // Stamps the profile's version and safe-saves the record.
    void SaveUserData();
    // On a later local calendar day than the last refresh: new card offers, daily missions back to
    // their start, both the settings and the profile saved. Otherwise nothing.
    void DailyRefreshCheck();

    // --- rule queries ----------------------------------------------------------------------------

    // The versus shoot-out is decided (the coarse rule the result screens use).
    bool IsVSFreekickGameOver();
    // 0 decided, 1 play on, 2 the regular kicks ended level and sudden death begins.
    int GetVSFreekickGameOverType();
    // False before play has started; then whether the clock (plus bonus time) has run out.
    bool IsFreekickTimeOver();
    bool IsRewardsContinueAvailable();
    // 1 the player leads, -1 the opponent leads, 0 level.
    int WhoisWindVSDribblePlayer();
    bool ISKeeper();
    // 0 Single, 1 Vs, 2 Mission: the graphs' order, which is not the enumeration's.
    int GetCurrentGameStyle();
    // 0 free kick, 1 dribble: which match scene the application graph opens.
    int GetCurrentGameMode();
    // In Mission style, whether the mission being played is complete; false in other styles.
    bool IsChainedMissionComplete();
    // The profile's level rose during the match.
    bool HasLevelUp();

    // The owner's profile, or null; for screens that only read it.
    static UserData* Profile();

  private:
    static inline engine::Handle<DataClass> _instance;
};

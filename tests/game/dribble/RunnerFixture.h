/*
 * Prepares the global services that the dribble tests share and puts them back afterwards. SetUp
 * registers types, installs the mixer and creates the sounds; a test that needs the match machine
 * calls OpenMatchMachine after it, since that call uses the registered types and SetUp clears the
 * bridge. Sends to the machine end up in `events` and sounds in the mixer's history, which is what
 * the tests read.
 */
#pragma once
// A started run with a completed profile and settings, the dribble types registered, sounds played
// into a null mixer (Played() lists them), and a stand-in match controller whose state machine
// records every event the dribble pieces send it. The machine starts in "dribble-idle" and moves
// to "waiting" on "LEAVE".
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/audio/AudioProvider.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/SoundTriggers.h"
#include "game/core/KvUtility.h"
#include "game/dribble/DribbleFieldTypes.h"
#include "game/dribble/DribbleRunnerTypes.h"
#include "game/match/BridgeTargets.h"
#include "game/match/DataClassFixture.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/NullMixer.h"
#include "platform/engine/Resources.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/fsm/StateMachine.h"
#include "support/TempDir.h"

namespace dribbletest {

// Holds nothing: the bridge needs a component to hand out, and the state machine is then found on
// the same object.
class MatchStandIn : public engine::Component {};

class RunnerTest : public testsupport::DataClassTest {
  protected:
    void SetUp() override {
        DataClassTest::SetUp();
        owner = StartedOwner();
        RegisterGameAudioTypes();
        RegisterDribbleFieldTypes();
        RegisterDribbleRunnerTypes();
        fsm::RegisterFsmTypes();
        bridge::ClearTargets();
        OpenSettings();
        auto m = std::make_unique<engine::NullMixer>();
        // Taken before the move: Audio owns the mixer from then on, and this pointer is good only
        // until TearDown replaces it.
        mixer = m.get();
        engine::Audio::SetMixer(std::move(m));
        KvUtility::sceneStartTime = -10;
        // Earlier than any clock reading, so no pop from a previous test can hold back a sound.
        KvSoundPopDelay::popTime = -std::numeric_limits<float>::infinity();
        auto* audio = engine::GameObject::Create("AudioProvider")->AddComponent<AudioProvider>();
        for (std::string name : {"pass", "kick", "cardOpen"})
            audio->audioData.push_back(
                {name, std::make_shared<engine::AudioClip>(name, 1, 1000, 100), 1, 1, 10, 10, ""});
    }
    void TearDown() override {
        bridge::ClearTargets();
        DataClassTest::TearDown();
        engine::Audio::SetMixer(nullptr);
        engine::AudioClips::Clear();
        engine::Resources::ClearCache();
        KvUtility::sceneStartTime = 0;
    }

    // From now on the events sent to the match machine land in `events`.
    void OpenMatchMachine() {
        const std::string shipped = engine::Resources::ContentDir();
        // GAMEOVER leads back to the same state in both states, so each one sent is a transition
        // and gets recorded, however many follow.
        graphs.Write("graphs/match.json", R"({"name": "match", "start": "dribble-idle", "states": {
            "dribble-idle": {"transitions": {"GAMEOVER": "dribble-idle", "LEAVE": "waiting"}},
            "waiting": {"transitions": {"GAMEOVER": "waiting"}}}})");
        // The graph must load from the temporary folder, so the folder is swapped until the batch
        // ends. The cache is cleared on both sides so that neither graph is served in place of the
        // other.
        engine::Resources::SetContentDir(graphs.Path());
        engine::Resources::ClearCache();
        engine->BeginBatch();
        engine::GameObject* obj = engine::GameObject::Create("SubGameControl");
        auto* standIn = obj->AddComponent<MatchStandIn>();
        obj->AddComponent<fsm::StateGraphRunner>()->graph = "graphs/match";
        engine->EndBatch();
        engine::Resources::SetContentDir(shipped);
        engine::Resources::ClearCache();
        machine = obj->GetComponent<fsm::StateGraphRunner>();
        // The handle yields null once the component is gone, so the registered function never
        // returns a dangling pointer.
        engine::Handle<MatchStandIn> handle(standIn);
        bridge::RegisterSingleton(bridge::kSubGameControlType, [handle] { return handle.Get(); });
        bridge::RegisterMachineOwner(bridge::kSubGameControlType, [](engine::Component& c) {
            return c.GetComponent<fsm::StateGraphRunner>();
        });
        machine->Machine()->SetStateChangeListener([this](const fsm::StateChange& change) {
            // Changes that no event caused are left out.
            if (!change.event.empty()) events.emplace_back(change.event);
        });
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& p : mixer->History()) out.push_back(p.clip);
        return out;
    }
    int PlayedCount(const std::string& name) const {
        int n = 0;
        for (const auto& p : Played()) n += p == name;
        return n;
    }

    DataClass* owner = nullptr;
    engine::NullMixer* mixer = nullptr;
    fsm::StateGraphRunner* machine = nullptr;
    std::vector<std::string> events;
    testsupport::TempDir graphs;
};

}  // namespace dribbletest

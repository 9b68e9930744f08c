/*
 * Turns sound requests from a graph into calls on the sound helper, the music manager and the
 * engine's listener. Each effect reads its parameters when it runs, and Add wraps it in an action
 * that runs on state entry or exit; there are no delayed forms here.
 */
#include "game/match/BridgeSoundActions.h"

#include <memory>
#include <string>
#include <vector>

#include "game/audio/KvUtilitySound.h"
#include "game/audio/MusicManager.h"
#include "game/match/BridgeActionForms.h"
#include "game/persistence/SettingData.h"
#include "platform/audio/AudioListener.h"
#include "platform/fsm/ActionRegistry.h"

namespace bridge {

namespace {

using engine::ValueKind;
using fsm::ParamDecl;

void SoundPop(fsm::StateMachine& m, const fsm::ParamSet& p) {
    KvUtility::soundPopAtOrigin(p.Get("soundName").ReadString(m));
}

void MusicPlay(fsm::StateMachine& m, const fsm::ParamSet& p) {
    MusicManager::play(p.Get("musicSource").ReadString(m), p.Get("fadeOut").ReadFloat(m),
                       p.Get("fadeIn").ReadFloat(m));
    // The graph's volume is the track's level with music on; music the player turned off stays off.
    const SettingData* settings = SettingData::Instance();
    // Missing settings count as music on. With a volume parameter of 1, a stored musicVolume of 0
    // gives 0, while 0.5 gives 1: the stored value acts only as an on/off switch here and does not
    // scale the level.
    const bool musicOff = settings && settings->musicVolume == 0;
    MusicManager::setVolume(musicOff ? 0.f : p.Get("volume").ReadFloat(m), 0);
}

void ChangeMasterVolume(fsm::StateMachine& m, const fsm::ParamSet& p) {
    engine::AudioListener::SetVolume(p.Get("volume").ReadFloat(m));
}

void Add(fsm::ActionRegistry& registry, const std::string& name, std::vector<ParamDecl> decls,
         Effect effect) {
    // A name that is already registered is kept, so repeated registration changes nothing.
    if (registry.Find(name)) return;
    // Every sound action gets this flag in front of its own parameters, so the lists in
    // RegisterSoundActions leave it out.
    decls.insert(decls.begin(), ParamDecl::Of("actionInStateExit", ValueKind::Bool).Optional(false));
    registry.Register(name, std::move(decls), [effect](const fsm::ParamSet& params) {
        return std::make_unique<EntryOrExitAction>(effect, params);
    });
}

}  // namespace

void RegisterSoundActions(fsm::ActionRegistry& registry) {
    Add(registry, "PMSoundPop", {ParamDecl::Of("soundName", ValueKind::String)}, SoundPop);
    Add(registry, "PMMusicPlay",
        {ParamDecl::Of("musicSource", ValueKind::String),
         ParamDecl::Of("volume", ValueKind::Float).Optional(1.f),
         ParamDecl::Of("fadeOut", ValueKind::Float).Optional(0.f),
         ParamDecl::Of("fadeIn", ValueKind::Float).Optional(0.f)},
        MusicPlay);
    Add(registry, "PMChangeMasterVolume", {ParamDecl::Of("volume", ValueKind::Float)}, ChangeMasterVolume);
}

}  // namespace bridge

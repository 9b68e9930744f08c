/*
 * Prepares the process for play in two separate calls. ApplyOptions points the shared path,
 * resource and language settings at the user's choices, and StartGame then registers types,
 * connects the settings hooks, loads the text tables and builds the engine with its first scene.
 * Options have to be applied first, because StartGame reads content from whatever folder is set by
 * then.
 */
#include "app/common/Game.h"

#include <filesystem>

#include "app/common/PlatformBridge.h"
#include "game/anim/AnimTypes.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/MusicSettingHooks.h"
#include "game/catalog/CatalogTypes.h"
#include "game/core/KvObject.h"
#include "game/core/ObjectProviderTypes.h"
#include "game/match/AppControlTypes.h"
#include "game/match/BridgeTypes.h"
#include "game/core/ProviderTypes.h"
#include "game/dribble/DribbleFieldTypes.h"
#include "game/dribble/DribbleRunnerTypes.h"
#include "game/freekick/FreekickHud.h"
#include "game/freekick/KeeperTypes.h"
#include "game/freekick/KickTypes.h"
#include "game/match/control/SubGameControl.h"
#include "game/outfit/OutfitTypes.h"
#include "game/versus/VersusTypes.h"
#include "game/match/DataClassTypes.h"
#include "game/screens/ScreenTypes.h"
#include "game/ui/LocalizeSettingHooks.h"
#include "game/ui/LocalizeTypes.h"
#include "game/ui/ScreenStackTypes.h"
#include "game/ui/MessageTypes.h"
#include "game/ui/WidgetTypes.h"
#include "platform/l10n/Localization.h"
#include "game/persistence/SettingDataTypes.h"
#include "game/services/ServiceTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/fsm/StateGraphRunner.h"
#include "platform/physics/Physics.h"
#include "platform/pool/PoolTypes.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/SceneTypes.h"
#include "platform/ui/UITypes.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Language.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Resources.h"

namespace app {

// Platform types come first, then the game's own. A new group of components needs its call here
// before content can name it.
void RegisterAllTypes() {
    engine::RegisterSceneTypes();
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    engine::ui::RegisterUITypes();
    fsm::RegisterFsmTypes();
    pool::RegisterPoolTypes();
    physics::RegisterPhysicsTypes();
    RegisterLifecycleTypes();
    RegisterObjectProviderTypes();
    RegisterProviderTypes();
    RegisterAnimTypes();
    RegisterSettingTypes();
    RegisterGameAudioTypes();
    RegisterCatalogTypes();
    RegisterDataClassTypes();
    RegisterBridgeTypes();
    RegisterServiceTypes();
    RegisterAppControlTypes();
    RegisterScreenTypes();
    RegisterLocalizeTypes();
    RegisterScreenStackTypes();
    RegisterMessageTypes();
    RegisterWidgetTypes();
    RegisterVersusTypes();
    RegisterOutfitTypes();
    RegisterKickTypes();
    RegisterKeeperTypes();
    RegisterFreekickHudTypes();
    RegisterDribbleFieldTypes();
    RegisterDribbleRunnerTypes();
    RegisterMatchControlTypes();
    ConnectPlatform();
}

// Handles the options in turn and stops at the first bad one; those before it stay applied, so a
// caller should end the program on false. An empty option leaves the current setting alone.
bool ApplyOptions(const Options& o, std::string& error) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.dataDir, ec);
        // The error code covers a folder that can't be made, and the second test a path that
        // exists but isn't a folder; the message names whichever it was.
        if (ec || !std::filesystem::is_directory(o.dataDir)) {
            error = "cannot use data directory '" + o.dataDir + "': " + (ec ? ec.message() : "not a directory");
            return false;
        }
        engine::Paths::SetDataDir(o.dataDir);
    }
    if (!o.contentDir.empty()) {
        // Unlike the data folder, this one is never created: an empty content folder would hold
        // nothing to load.
        if (!std::filesystem::is_directory(o.contentDir)) {
            error = "content directory '" + o.contentDir + "' does not exist";
            return false;
        }
        engine::Resources::SetContentDir(o.contentDir);
    }
    // SetOverride both checks and applies the language, and the emptiness test before it keeps it
    // from being called when none was given.
    if (!o.lang.empty() && !engine::Language::SetOverride(o.lang)) {
        error = "unknown language '" + o.lang + "' (try en, ko or ja)";
        return false;
    }
    return true;
}

std::unique_ptr<engine::Engine> StartGame() {
    RegisterAllTypes();
    // Settings switch the language and the music through these, once loaded.
    static MusicSettingHooks music;
    // Static because the hooks are handed on by address and must outlive this call. `music` is
    // declared first, so it exists before `language` takes its address and is destroyed after it.
    static LocalizeSettingHooks language(&music);
    SetSettingHooks(&language);
    l10n::LoadContentTables();  // a broken table stops start-up with its file and line
    auto eng = std::make_unique<engine::Engine>();
    // The scene list has to be in the engine before a scene can be loaded by its index.
    engine::Content::InstallScenes(*eng);
    eng->LoadScene(0);
    return eng;
}

}  // namespace app

/*
 * Fills the type registry so that these classes can be reached by name. The first call runs the
 * registration of the other type groups, then adds the classes with the fields and methods listed
 * for each; later calls do nothing. The strings are the names looked up at run time, for example
 * when a method-call action searches a type for its method, and the member pointers beside them
 * say what is reached.
 */
#include "game/match/AppControlTypes.h"

#include "game/anim/AnimTypes.h"
#include "game/core/KvObject.h"
#include "game/core/ObjectProviderTypes.h"
#include "game/match/BackToQuit.h"
#include "game/match/GameControl.h"
#include "game/match/JumpTo0Scene.h"
#include "game/match/LoadBgSceneAdd.h"
#include "game/match/LoadSceneUI.h"
#include "game/match/PauseUI.h"
#include "game/match/RenderSettingLoader.h"
#include "game/match/SceneTransition.h"
#include "game/match/SingleStartButton.h"
#include "game/ui/KvButtonToAction.h"
#include "game/services/ServiceTypes.h"
#include "game/ui/MessageTypes.h"
#include "game/ui/WidgetTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/StateGraphRunner.h"

namespace {

// The static pause operations, callable by name like the others.
engine::Value CallStatic(void (*fn)()) {
    fn();
    // An empty Value stands for no result, in line with the None declared for the methods that
    // come through here.
    return {};
}

}  // namespace

void RegisterAppControlTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so that a group calling back into this function returns at once
    // instead of starting over.
    done = true;
    fsm::RegisterFsmTypes();
    RegisterLifecycleTypes();
    RegisterAnimTypes();
    RegisterObjectProviderTypes();
    RegisterWidgetTypes();
    RegisterMessageTypes();
    RegisterServiceTypes();

    using engine::ValueKind;
    auto& r = engine::TypeRegistry::Instance();
    // Renaming a member in the code leaves its string, and the graphs that use it, as they were.
    // Changing the string makes a graph that still names the old one fail to find its method.
    r.Register<GameControl>("GameControl")
        .Field("fsm", &GameControl::fsm)
        .Method("PopMissionUI", &GameControl::PopMissionUI)
        .Method("CheckReviewPopUP", &GameControl::CheckReviewPopUP)
        .Method("ShowBannerAd", &GameControl::ShowBannerAd)
        .Method("HideBannerAd", &GameControl::HideBannerAd)
        .Method("EndGameShowAds", &GameControl::EndGameShowAds)
        .Method("RequestEndGameAds", &GameControl::RequestEndGameAds)
        .Method("PopAppExitDialogue", &GameControl::PopAppExitDialogue)
        .Method("ExitDlgAction", &GameControl::ExitDlgAction)
        .Method("BackEventProc", &GameControl::BackEventProc)
        .MethodCustom("PauseGame", {}, ValueKind::None,
                      [](GameControl&, const std::vector<engine::Value>&) {
                          // PauseGame is static and takes no object, so the lambda ignores the
                          // GameControl it is given. The empty list above declares no parameters:
                          // a graph call with one argument is reported as a count mismatch.
                          return CallStatic(&GameControl::PauseGame);
                      })
        .MethodCustom("ResumeGame", {}, ValueKind::None,
                      [](GameControl&, const std::vector<engine::Value>&) {
                          return CallStatic(&GameControl::ResumeGame);
                      })
        .MethodCustom("ForcedResume", {}, ValueKind::None,
                      [](GameControl&, const std::vector<engine::Value>&) {
                          return CallStatic(&GameControl::ForcedResume);
                      });
    r.Register<SceneTransition>("SceneTransition")
        .Field("activeObj", &SceneTransition::activeObj)
        .Method("TurnOn", &SceneTransition::TurnOn)
        .Method("TurnOff", &SceneTransition::TurnOff);
    // No fields or methods are listed here, only the type and its name.
    r.Register<JumpTo0Scene>("JumpTo0Scene");
    r.Register<BackToQuit>("BackToQuit");
    r.Register<LoadSceneUI>("LoadSceneUI")
        .Field("sceneName", &LoadSceneUI::sceneName)
        .Field("guagePercentText", &LoadSceneUI::guagePercentText)
        .Field("gaugeImg", &LoadSceneUI::gaugeImg)
        .Field("waitTime", &LoadSceneUI::waitTime)
        .Field("interect", &LoadSceneUI::interect)
        .Method("ButtonAct_Start", &LoadSceneUI::ButtonAct_Start);
    r.Register<LoadBgSceneAdd>("LoadBgSceneAdd")
        .Field("sceneName", &LoadBgSceneAdd::sceneName)
        .Field("loadedSceneName", &LoadBgSceneAdd::loadedSceneName);
    r.Register<RenderSettingLoader>("RenderSettingLoader")
        .Field("skyMat", &RenderSettingLoader::skyMat)
        .Field("skyColor", &RenderSettingLoader::skyColor)
        .Field("equatorColor", &RenderSettingLoader::equatorColor)
        .Field("groundColor", &RenderSettingLoader::groundColor)
        .Field("fogFlag", &RenderSettingLoader::fogFlag)
        .Field("fogColor", &RenderSettingLoader::fogColor)
        .Field("fogDensity", &RenderSettingLoader::fogDensity)
        .Field("lightmapPath", &RenderSettingLoader::lightmapPath)
        .Method("UpdateRenderSetting", &RenderSettingLoader::UpdateRenderSetting);
    r.Register<PauseUI>("PauseUI").Field("setExitFlagEveryUpdate", &PauseUI::setExitFlagEveryUpdate);
    // setExitFlagEveryUpdate is listed once, on PauseUI, which is named here as the base.
    r.Register<PauseInGameUI>("PauseInGameUI")
        .Base<PauseUI>()
        .Method("ButtonAct_BackToMain", &PauseInGameUI::ButtonAct_BackToMain);
    // Only gameMode belongs to this class's own entry; KvButtonToAction is linked as its base.
    r.Register<SingleStartButton>("SingleStartButton")
        .Base<KvButtonToAction>()
        .Field("gameMode", &SingleStartButton::gameMode);
}

/*
 * Enters the components of the free-kick screens in the engine's type registry: each type gets a
 * text name, with the fields and methods that can be reached by name. The work is one pass through
 * RegisterFreekickHudTypes, behind a flag that lets it run once. Widget, localisation and
 * lifecycle types go in first, then the screens. The names are plain strings, so renaming a member
 * in C++ leaves its string as it was, and whoever looks it up by name depends on that string.
 */
#include "game/core/KvObject.h"
#include "game/freekick/FreekickHud.h"
#include "game/freekick/FreekickReadyUI.h"
#include "game/freekick/FreekickScoreListUI.h"
#include "game/freekick/FreekickTopUI.h"
#include "game/freekick/ScorePop.h"
#include "game/freekick/SingleFreekickResultUI.h"
#include "game/freekick/SingleFreekickTopUI.h"
#include "game/freekick/WindIndicator.h"
#include "game/freekick/WindSeqAnim.h"
#include "game/ui/LocalizeTypes.h"
#include "game/ui/WidgetTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UITypes.h"

namespace {

// The score and bonus-time pop-ups expose the same two fields, so one template registers either. T
// must have accessible text and showTime members. The template keyword before Base is needed
// because the type that Register returns depends on T.
template <class T>
void RegisterPop(const std::string& name) {
    engine::TypeRegistry::Instance()
        .Register<T>(name)
        .template Base<KvObject>()
        .Field("text", &T::text)
        .Field("showTime", &T::showTime);
}

}  // namespace

void RegisterFreekickHudTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work begins, so a call that arrives while the registrations below are running
    // also returns at once.
    done = true;
    // The screens' templates are built of the engine's widgets and the game's localised texts.
    engine::ui::RegisterUITypes();
    RegisterWidgetTypes();
    RegisterLocalizeTypes();
    RegisterLifecycleTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<FreekickTopUI>("FreekickTopUI")
        .Field("playerNameText", &FreekickTopUI::playerNameText)
        .Field("scoreText", &FreekickTopUI::scoreText)
        .Method("UpdateScore", &FreekickTopUI::UpdateScore);
    // _updateInterval is registered in spite of its underscore, so treat it as a value that can be
    // set by name, not as private state.
    r.Register<SingleFreekickTopUI>("SingleFreekickTopUI")
        .Field("playerNameText", &SingleFreekickTopUI::playerNameText)
        .Field("playerProfileImage", &SingleFreekickTopUI::playerProfileImage)
        .Field("scoreText", &SingleFreekickTopUI::scoreText)
        .Field("missionMarkObj", &SingleFreekickTopUI::missionMarkObj)
        .Field("timeText", &SingleFreekickTopUI::timeText)
        .Field("comboAnchor", &SingleFreekickTopUI::comboAnchor)
        .Field("comboText", &SingleFreekickTopUI::comboText)
        .Field("_updateInterval", &SingleFreekickTopUI::_updateInterval)
        .Method("UpdateScore", &SingleFreekickTopUI::UpdateScore)
        .Method("UpdateCombo", &SingleFreekickTopUI::UpdateCombo);
    // The parallel list scoreTextTrans is left out because Awake rebuilds it from scoreText, which
    // is the one to fill in.
    r.Register<FreekickScoreListUI>("FreekickScoreListUI")
        .Field("scoreText", &FreekickScoreListUI::scoreText)
        .Field("startScorePos", &FreekickScoreListUI::startScorePos)
        .Field("intervalScore", &FreekickScoreListUI::intervalScore)
        .Method("ResetScoreList", &FreekickScoreListUI::ResetScoreList)
        .MethodCustom("EnterScoreString", {engine::ValueKind::String}, engine::ValueKind::None,
                      [](FreekickScoreListUI& list, const std::vector<engine::Value>& args) {
                          // EnterScoreString has two overloads, so this adapter chooses by the
                          // number of arguments: 100 and 2 go to the score and combo form, a
                          // single text goes to the string form. Without arguments an empty text
                          // is entered, which still uses up a line. Arguments after the second are
                          // ignored.
                          if (args.size() >= 2)
                              list.EnterScoreString(args[0].AsInt(), args[1].AsInt());
                          else
                              list.EnterScoreString(args.empty() ? std::string() : args[0].AsString());
                          // The method is declared as returning None, so an empty value goes back.
                          return engine::Value();
                      });
    // ButtonAct_RewardAds and Action_RewardsAds are separate methods whose names differ in more
    // than the prefix; a caller by name must spell each one exactly.
    r.Register<SingleFreekickResultUI>("SingleFreekickResultUI")
        .Field("resultScoreText", &SingleFreekickResultUI::resultScoreText)
        .Field("bestScoreText", &SingleFreekickResultUI::bestScoreText)
        .Field("totalScoreText", &SingleFreekickResultUI::totalScoreText)
        .Field("coinNumText", &SingleFreekickResultUI::coinNumText)
        .Field("globalRankTab", &SingleFreekickResultUI::globalRankTab)
        .Field("rewardsAdsBtn", &SingleFreekickResultUI::rewardsAdsBtn)
        .Method("UpdateUI", &SingleFreekickResultUI::UpdateUI)
        .Method("UpdateCoinNum", &SingleFreekickResultUI::UpdateCoinNum)
        .Method("ButtonAct_RewardAds", &SingleFreekickResultUI::ButtonAct_RewardAds)
        .Method("Action_RewardsAds", &SingleFreekickResultUI::Action_RewardsAds)
        .Method("ButtonAct_LeaderboardTotalScore", &SingleFreekickResultUI::ButtonAct_LeaderboardTotalScore)
        .Method("ButtonAct_LeaderboardBestScore", &SingleFreekickResultUI::ButtonAct_LeaderboardBestScore);
    r.Register<WindSeqAnim>("WindSeqAnim")
        .Field("image", &WindSeqAnim::image)
        .Field("frames", &WindSeqAnim::frames)
        .Field("frameSpeed", &WindSeqAnim::frameSpeed)
        .Method("SetFrameSpeed", &WindSeqAnim::SetFrameSpeed);
    // The string WindSeqAnim below names a field of the indicator, while above it names the
    // component type. They only happen to be equal, so changing one does not call for changing the
    // other.
    r.Register<WindIndicator>("WindIndicator")
        .Field("anchor", &WindIndicator::anchor)
        .Field("windText", &WindIndicator::windText)
        .Field("WindSeqAnim", &WindIndicator::WindSeqAnim)
        .Field("windAnimAnchor", &WindIndicator::windAnimAnchor)
        .Method("UpdateUI", &WindIndicator::UpdateUI);
    RegisterPop<ScorePop>("ScorePop");
    RegisterPop<BonusTimePop>("BonusTimePop");
    // The two ready screens hold no data of their own, so only the tap handler is registered.
    r.Register<FreekickReadyUI>("FreekickReadyUI")
        .Method("Trigger_PointDown", &FreekickReadyUI::Trigger_PointDown);
    r.Register<HandStrokeTimeUI>("HandStrokeTimeUI")
        .Method("Trigger_PointDown", &HandStrokeTimeUI::Trigger_PointDown);
}

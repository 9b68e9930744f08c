#include "game/ui/WidgetTypes.h"

#include "game/ui/KvButtonToAction.h"
#include "game/ui/KvButtonToClose.h"
#include "game/ui/KvButtonToSpawn.h"
#include "game/ui/KvButtonToToggle.h"
#include "game/ui/KvGaugeLerpAnim.h"
#include "game/ui/KvNumberCounting.h"
#include "game/ui/KvSelect.h"
#include "game/ui/KvTab.h"
#include "game/ui/KvTimerClicker.h"
#include "game/ui/KvTimerNumberAnim.h"
#include "game/ui/KvToggleLink.h"
#include "game/ui/PercentText.h"
#include "platform/engine/TypeRegistry.h"

namespace {

template <class T>
engine::TypeBuilder<T> Tab(const std::string& name) {
    auto b = engine::TypeRegistry::Instance().Register<T>(name);
    b.template Base<KvTab>().Field("tabs", &T::tabs);
    return b;
}

void RegisterTabTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<KvTab>("KvTab")
        .Field("firstTabs", &KvTab::firstTabs)
        .Field("startType", &KvTab::startType)
        .Field("currentTabs", &KvTab::currentTabs)
        .Field("tabLength", &KvTab::tabLength)
        .Method("TabSelect", &KvTab::TabSelect)
        .Method("TabAllActive", &KvTab::TabAllActive)
        .Method("GetCurrentTab", &KvTab::GetCurrentTab)
        .Method("GetCurrentTabObject", &KvTab::GetCurrentTabObject);
    Tab<KvTabSelect>("KvTabSelect");
    Tab<KvTabColorSelect>("KvTabColorSelect")
        .Field("activeColor", &KvTabColorSelect::activeColor)
        .Field("deactieColor", &KvTabColorSelect::deactieColor);
    Tab<KvTabTextColorSelect>("KvTabTextColorSelect")
        .Field("activeColor", &KvTabTextColorSelect::activeColor)
        .Field("deactieColor", &KvTabTextColorSelect::deactieColor);
    Tab<KvTabImageSelect>("KvTabImageSelect")
        .Field("activeSprite", &KvTabImageSelect::activeSprite)
        .Field("deactieSprite", &KvTabImageSelect::deactieSprite);
    Tab<KvTabImageAssign>("KvTabImageAssign")
        .Field("targetImage", &KvTabImageAssign::targetImage)
        .Field("makeNativeSize", &KvTabImageAssign::makeNativeSize);
    Tab<KvTabSpriteSelect>("KvTabSpriteSelect").Field("targetSprite", &KvTabSpriteSelect::targetSprite);
    Tab<KvTabScaleSelect>("KvTabScaleSelect")
        .Field("activateScle", &KvTabScaleSelect::activateScle)
        .Field("deactivateScale", &KvTabScaleSelect::deactivateScale)
        .Field("animateSelect", &KvTabScaleSelect::animateSelect);
    Tab<KvTabPosSelect>("KvTabPosSelect")
        .Field("selectObj", &KvTabPosSelect::selectObj)
        .Field("posOffset", &KvTabPosSelect::posOffset)
        .Field("animateSelect", &KvTabPosSelect::animateSelect)
        .Field("isWorldCood", &KvTabPosSelect::isWorldCood);
    r.Register<KvTabGroupSelect>("KvTabGroupSelect")
        .Field("tabGroup", &KvTabGroupSelect::tabGroup)
        .Field("startType", &KvTabGroupSelect::startType)
        .Field("firstTabs", &KvTabGroupSelect::firstTabs)
        .Method("TabSelect", &KvTabGroupSelect::TabSelect);
}

template <class T>
engine::TypeBuilder<T> Select(const std::string& name) {
    auto b = engine::TypeRegistry::Instance().Register<T>(name);
    b.template Base<KvSelect>()
        .Field("target", &T::target)
        .Field("isLocal", &T::isLocal)
        .Field("animTime", &T::animTime)
        .Field("easeType", &T::easeType);
    return b;
}

void RegisterSelectTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<KvSelect>("KvSelect")
        .Field("firstSelect", &KvSelect::firstSelect)
        .Field("dontInit", &KvSelect::dontInit)
        .Field("selectLength", &KvSelect::selectLength)
        .Field("currentSelect", &KvSelect::currentSelect)
        .Method("Select", &KvSelect::Select);
    Select<KvSelectPosition>("KvSelectPosition").Field("posSelect", &KvSelectPosition::posSelect);
    Select<KvSelectRotate>("KvSelectRotate").Field("rotSelect", &KvSelectRotate::rotSelect);
    r.Register<KvToggleLink>("KvToggleLink").Field("linkedObj", &KvToggleLink::linkedObj);
}

template <class T>
engine::TypeBuilder<T> Toggle(const std::string& name) {
    auto b = engine::TypeRegistry::Instance().Register<T>(name);
    b.template Base<KvButtonToAction>()
        .Field("toggleObjectName", &T::toggleObjectName)
        .Field("toggelObject", &T::toggelObject)
        .Field("arg", &T::arg)
        .Field("enableTogether", &T::enableTogether)
        .Field("disableTogether", &T::disableTogether)
        .Field("startAndDisable", &T::startAndDisable);
    return b;
}

void RegisterButtonTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<KvButtonToAction>("KvButtonToAction")
        .Field("btn", &KvButtonToAction::btn)
        .Method("ButtonAct", &KvButtonToAction::ButtonAct);
    r.Register<KvButtonToInitGame>("KvButtonToInitGame").Base<KvButtonToAction>();
    r.Register<KvButtonToClose>("KvButtonToClose")
        .Base<KvButtonToAction>()
        .Field("parentObj", &KvButtonToClose::parentObj)
        .Field("closeAndDestroy", &KvButtonToClose::closeAndDestroy)
        .Field("ignoreWaitEndOfFrame", &KvButtonToClose::ignoreWaitEndOfFrame);
    r.Register<KvButtonToEvent>("KvButtonToEvent")
        .Base<KvButtonToAction>()
        .Field("fsmObj", &KvButtonToEvent::fsmObj)
        .Field("fsmObjName", &KvButtonToEvent::fsmObjName)
        .Field("eventName", &KvButtonToEvent::eventName);
    r.Register<KvButtonToInstance>("KvButtonToInstance")
        .Base<KvButtonToAction>()
        .Field("prefabObj", &KvButtonToInstance::prefabObj)
        .Field("prefabName", &KvButtonToInstance::prefabName)
        .Field("arg", &KvButtonToInstance::arg)
        .Field("parentTag", &KvButtonToInstance::parentTag);
    r.Register<KvButtonToMessage>("KvButtonToMessage")
        .Base<KvButtonToAction>()
        .Field("messageToSelf", &KvButtonToMessage::messageToSelf)
        .Field("targetObject", &KvButtonToMessage::targetObject)
        .Field("targetObjectName", &KvButtonToMessage::targetObjectName)
        .Field("message", &KvButtonToMessage::message)
        .Field("arg", &KvButtonToMessage::arg);
    r.Register<KvButtonToOpenURL>("KvButtonToOpenURL")
        .Base<KvButtonToAction>()
        .Field("url", &KvButtonToOpenURL::url)
        .Field("url_ios", &KvButtonToOpenURL::url_ios);
    Toggle<KvButtonToRadioToggle>("KvButtonToRadioToggle")
        .Field("siblingToggleObjName", &KvButtonToRadioToggle::siblingToggleObjName)
        .Field("siblingToggleObj", &KvButtonToRadioToggle::siblingToggleObj);
    Toggle<KvButtonToToggleObject>("KvButtonToToggleObject")
        .Field("coveredObjectNames", &KvButtonToToggleObject::coveredObjectNames);
    r.Register<KvButtonToSpawn>("KvButtonToSpawn")
        .Base<KvButtonToAction>()
        .Field("poolName", &KvButtonToSpawn::poolName)
        .Field("prefabObj", &KvButtonToSpawn::prefabObj)
        .Field("parentTransform", &KvButtonToSpawn::parentTransform)
        .Field("parentTag", &KvButtonToSpawn::parentTag)
        .Field("positionType", &KvButtonToSpawn::positionType)
        .Field("dontBeChild", &KvButtonToSpawn::dontBeChild);
    r.Register<KvButtonToTabSelect>("KvButtonToTabSelect")
        .Base<KvButtonToAction>()
        .Field("tabSelect", &KvButtonToTabSelect::tabSelect)
        .Field("selectNum", &KvButtonToTabSelect::selectNum);
}

void RegisterAnimationWidgetTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<KvNumberCounting>("KvNumberCounting")
        .Field("numLabel", &KvNumberCounting::numLabel)
        .Field("val", &KvNumberCounting::val)
        .Field("formatString", &KvNumberCounting::formatString)
        .Field("shortingFormayString", &KvNumberCounting::shortingFormayString)
        .Field("step", &KvNumberCounting::step)
        .Field("animTime", &KvNumberCounting::animTime)
        .Field("effectObject", &KvNumberCounting::effectObject)
        .Field("endEffectbject", &KvNumberCounting::endEffectbject)
        .Field("effectLable", &KvNumberCounting::effectLable)
        .Field("shortingLimit", &KvNumberCounting::shortingLimit)
        .Method("SetVal", &KvNumberCounting::SetVal)
        .Method("Val", &KvNumberCounting::Val)
        .Method("SetImmediatlyVal", &KvNumberCounting::SetImmediatlyVal)
        .Method("SetText", &KvNumberCounting::SetText);
    r.Register<KvTimerNumberAnim>("KvTimerNumberAnim")
        .Field("startTime", &KvTimerNumberAnim::startTime)
        .Field("finalTime", &KvTimerNumberAnim::finalTime)
        .Field("timeText", &KvTimerNumberAnim::timeText)
        .Field("formatString", &KvTimerNumberAnim::formatString)
        .Field("floatToFloor", &KvTimerNumberAnim::floatToFloor)
        .Field("startWithEnable", &KvTimerNumberAnim::startWithEnable)
        .Method("initTimer", &KvTimerNumberAnim::initTimer)
        .Method("startTimer", &KvTimerNumberAnim::startTimer)
        .Method("stopTimer", &KvTimerNumberAnim::stopTimer)
        .Method("pauseTimer", &KvTimerNumberAnim::pauseTimer)
        .Method("resumeTimer", &KvTimerNumberAnim::resumeTimer)
        .Method("getCurrentTime", &KvTimerNumberAnim::getCurrentTime)
        .Method("updateLable", &KvTimerNumberAnim::updateLable);
    r.Register<KvTimerClicker>("KvTimerClicker")
        .Field("timerText", &KvTimerClicker::timerText)
        .Field("limitTime", &KvTimerClicker::limitTime)
        .Field("gaugeImage", &KvTimerClicker::gaugeImage)
        .Field("activeButton", &KvTimerClicker::activeButton)
        .Field("isRealTime", &KvTimerClicker::isRealTime)
        .Method("ResetTimer", &KvTimerClicker::ResetTimer);
    r.Register<KvGaugeLerpAnim>("KvGaugeLerpAnim")
        .Field("val", &KvGaugeLerpAnim::val)
        .Field("speed", &KvGaugeLerpAnim::speed)
        .Field("effectObject", &KvGaugeLerpAnim::effectObject)
        .Field("gaugeImage", &KvGaugeLerpAnim::gaugeImage)
        .Method("SetVal", &KvGaugeLerpAnim::SetVal)
        .Method("SetFillAmount", &KvGaugeLerpAnim::SetFillAmount);
    r.Register<KvGaugeLerpScaleAnim>("KvGaugeLerpScaleAnim")
        .Field("val", &KvGaugeLerpScaleAnim::val)
        .Field("speed", &KvGaugeLerpScaleAnim::speed)
        .Field("effectObject", &KvGaugeLerpScaleAnim::effectObject)
        .Field("x", &KvGaugeLerpScaleAnim::x)
        .Field("y", &KvGaugeLerpScaleAnim::y)
        .Field("z", &KvGaugeLerpScaleAnim::z)
        .Field("gaugeImage", &KvGaugeLerpScaleAnim::gaugeImage)
        .Method("SetVal", &KvGaugeLerpScaleAnim::SetVal)
        .Method("SetFillAmount", &KvGaugeLerpScaleAnim::SetFillAmount);
    r.Register<PercentText>("PercentText")
        .Field("percentText", &PercentText::percentText)
        .Field("lowTextSize", &PercentText::lowTextSize)
        .Field("prefix", &PercentText::prefix)
        .Field("val", &PercentText::val)
        .Method("SetVal", &PercentText::SetVal)
        .Method("UpdateUI", &PercentText::UpdateUI);
}

}  // namespace

void RegisterWidgetTypes() {
    RegisterTabTypes();
    RegisterSelectTypes();
    RegisterButtonTypes();
    RegisterAnimationWidgetTypes();
}

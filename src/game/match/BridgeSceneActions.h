#pragma once
// Graph actions that change scenes and screens behind a cover:
//
// "PMSceneTransition" sceneName, transtionTime (seconds, default 0.15), finishEvent (optional),
//                     realTime (default false), startupObjs (names).
//                     On entry shows the scene cover and loads the scene in place of the current one.
//                     Once the load has ended, every open provider object is deactivated and the
//                     `startupObjs` started; then the timer runs (real seconds since the entry with
//                     realTime, else game seconds counted after the load), and when it reaches
//                     transtionTime the cover goes, finishEvent is sent and the action finishes. So
//                     with realTime a load slower than transtionTime drops the cover right after it.
// "PMTransition"      transitionObj, transtionTime (default 0.15), quitExceptObj (names), dontClear,
//                     forcedDisable, realTime.
//                     On entry closes and restarts the provider object transitionObj (a full-screen
//                     animation); when the timer reaches transtionTime, unless dontClear, closes (or
//                     with forcedDisable deactivates) every open provider object but quitExceptObj.
//
// The cover is the live "SceneTransition" (its TurnOn / TurnOff, called through the type registry),
// and the end of the load is the engine's scene-loaded notification, the same one the application
// controller passes on as OnLevelLoadEnd, so the action also works in scenes without a controller.
namespace fsm {
class ActionRegistry;
}

namespace bridge {

inline constexpr const char* kSceneTransitionType = "SceneTransition";

void RegisterSceneActions(fsm::ActionRegistry& registry);

}  // namespace bridge

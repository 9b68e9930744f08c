#pragma once
// The one door every reward offer goes through: ask whether an offer can be made, then ask for the
// reward and act on the answer. The game shows no adverts, so every offer can be made and is
// granted at once, inside the call; the end-of-match hooks the scene graphs call do nothing.
#include <functional>

class ADSController {
  public:
    ADSController() = delete;

    static bool IsVideoReady() { return true; }
    // Calls `callback(true)` before returning, so whatever the caller does after the call happens
    // after the reward was applied.
    static void ShowVideo(const std::function<void(bool)>& callback);
    static void ShowInterstitial() {}
    static void EndGameShowAds() {}
    static void RequestEndGameAds() {}
};

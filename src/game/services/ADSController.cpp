/*
 * Grants the reward synchronously and tolerates an empty callback.
 */
#include "game/services/ADSController.h"

void ADSController::ShowVideo(const std::function<void(bool)>& callback) {
    if (callback) callback(true);
}

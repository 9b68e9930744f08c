/*
 * Measures a delay from the moment of enabling, then hands the stored message to the toaster once
 * and removes the object that carried it.
 */
#include "game/ui/MsgSimpleTextDelayed.h"

#include "game/core/GameObjectProvider.h"
#include "game/ui/ToasterMessage.h"
#include "platform/engine/Time.h"

void MsgSimpleTextDelayed::Init(float delayTime, const std::string& message, const std::string& soundName,
                                bool realTime) {
    destroyTime = delayTime;
    msg = message;
    sound = soundName;
    isRealTime = realTime;
    // Restarts the wait now that isRealTime is set: a start time taken on the other clock would
    // make the difference in Update meaningless.
    OnEnable();
}

float MsgSimpleTextDelayed::Now() const {
    return isRealTime ? engine::Time::RealtimeSinceStartup() : engine::Time::GameTime();
}

void MsgSimpleTextDelayed::OnEnable() {
    startTime = Now();
    isCompleted = false;
}

void MsgSimpleTextDelayed::Update() {
    if (isCompleted || !(Now() - startTime > destroyTime)) return;
    isCompleted = true;
    QueueMessage();
    GameObjectProvider::KillObject(gameObject());
}

void MsgSimpleTextDelayed::QueueMessage() {
    if (auto* toaster = ToasterMessage::Instance()) toaster->SetSimpleMessage(msg, sound);
}

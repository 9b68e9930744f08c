/*
 * Sets the composed text and times the closing; StopAllRoutines runs before the new countdown, so
 * a restarted pop gets its full showTime.
 */
#include "game/freekick/ScorePop.h"

#include "platform/engine/GameObject.h"

void TextPop::Startup(const engine::Value& arg) {
    if (!text) text.Reset(gameObject()->GetComponentInChildren<engine::ui::Text>(true));
    if (auto* t = text.Get()) t->SetText(Compose(arg.AsString()));
    KvObject::Startup();
    StopAllRoutines();
    if (showTime > 0) StartRoutine(CloseLater());
}

engine::Routine TextPop::CloseLater() {
    co_await engine::WaitForSeconds{showTime};
    Quit();
}

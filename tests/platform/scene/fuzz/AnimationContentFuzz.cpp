// Any bytes given as a clip or a controller must load or be refused with a content error; a
// controller that loads must run, with every trigger pulled and every state played and faded to.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/AnimationTypes.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // With exceptions turned off, malformed text gives a discarded value, so it ends here and the
    // loaders below see only well-formed JSON.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return 0;
    try {
        auto clip = engine::AnimationClip::FromJson(j, "fuzz.json");
        std::vector<engine::EventHit> hits;
        // The ranges run forwards from a negative time and then backwards. Only ContentError is
        // caught, so any other exception escapes and is reported by the fuzzer.
        clip->CollectEvents(-3.5, 7.25, true, engine::WrapMode::PingPong, hits);
        clip->CollectEvents(7.25, -3.5, false, engine::WrapMode::Loop, hits);
    } catch (const engine::ContentError&) {
    }
    std::shared_ptr<const engine::AnimatorController> controller;
    try {
        controller = engine::AnimatorController::FromJson(j, "fuzz.json");
    } catch (const engine::ContentError&) {
        // The same JSON is tried as a controller even if it was refused as a clip; only a refusal
        // here ends the run.
        return 0;
    }
    engine::RegisterAnimationTypes();
    engine::Engine eng;
    auto* a = engine::GameObject::Create("fuzz")->AddComponent<engine::Animator>();
    a->SetController(controller);
    // Each parameter goes through all four setters, whatever its declared type, so mismatched
    // calls must be harmless too.
    for (const auto& p : controller->parameters) {
        a->SetTrigger(p.name);
        a->SetBool(p.name, true);
        a->SetFloat(p.name, 0.75f);
        a->SetInteger(p.name, 2);
    }
    for (int frame = 0; frame < 6; ++frame) eng.Step(0.2f);
    for (int layer = 0; layer < a->LayerCount(); ++layer)
        for (const auto& s : controller->layers[static_cast<size_t>(layer)].states) {
            a->CrossFadeInFixedTime(s.name, 0.1f, layer);
            // This step is shorter than the 0.1 s fade, so the next fade starts while the first is
            // still running. The later steps cover a long jump and a zero delta.
            a->Step(0.05f);
            a->CrossFade(s.name, 0.5f, layer, 0.25f);
            a->Step(3.f);
            a->Play(s.name, layer, 0.5f);
            a->Step(0.f);
        }
    return 0;
}

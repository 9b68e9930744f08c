#pragma once
// Declares the animation components (Animator, Animation) to the type registry, so that scenes and
// templates can place them and scripts can call their methods by name. Safe to call more than once.
namespace engine {

void RegisterAnimationTypes();

}  // namespace engine

/*
 * Describes KvAnimation to the type registry, so that its fields and methods can be reached by
 * name and its enum values have text forms. The two EnumNames specialisations supply the name
 * tables, and RegisterAnimTypes then lists the members.
 */
#include "game/anim/AnimTypes.h"

#include "game/anim/KvAnimation.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

// Both specialisations must stand before RegisterAnimTypes, since a template has to be specialised
// before its first use.
template <>
struct EnumNames<KvAnimation::AnimState> {
    static const std::vector<std::pair<std::string, KvAnimation::AnimState>>* Get() {
        // Built on the first call and kept for the life of the program, so the returned pointer
        // stays valid.
        static const std::vector<std::pair<std::string, KvAnimation::AnimState>> names{
            {"wait", KvAnimation::AnimState::wait}, {"play", KvAnimation::AnimState::play}};
        return &names;
    }
};

template <>
struct EnumNames<KvAnimation::AnimType> {
    static const std::vector<std::pair<std::string, KvAnimation::AnimType>>* Get() {
        static const std::vector<std::pair<std::string, KvAnimation::AnimType>> names{
            {"counting", KvAnimation::AnimType::counting},
            {"countingFloat", KvAnimation::AnimType::countingFloat},
            {"wait", KvAnimation::AnimType::wait}};
        return &names;
    }
};

}  // namespace engine

// The callbacks, the removal mark and the run counter are not registered, so anything working
// through the registry doesn't see them. Stop needs the cast because it is overloaded: the type
// picks the member without arguments over the static one taking an object.
void RegisterAnimTypes() {
    engine::TypeRegistry::Instance()
        .Register<KvAnimation>("KvAnimation")
        .Field("dontDestroyAnim", &KvAnimation::dontDestroyAnim)
        .Field("animState", &KvAnimation::animState)
        .Field("animType", &KvAnimation::animType)
        .Field("fromInt", &KvAnimation::fromInt)
        .Field("toInt", &KvAnimation::toInt)
        .Field("stepInt", &KvAnimation::stepInt)
        .Field("curStep", &KvAnimation::curStep)
        .Field("fromFloat", &KvAnimation::fromFloat)
        .Field("toFloat", &KvAnimation::toFloat)
        .Field("totalDuration", &KvAnimation::totalDuration)
        .Field("intervalDuration", &KvAnimation::intervalDuration)
        .Field("curTime", &KvAnimation::curTime)
        .Field("formatString", &KvAnimation::formatString)
        .Field("isRealTimeAnim", &KvAnimation::isRealTimeAnim)
        .Field("stopAndDestroyObj", &KvAnimation::stopAndDestroyObj)
        .Field("speed", &KvAnimation::speed)
        .Field("realDeltaTime", &KvAnimation::realDeltaTime)
        .Field("oldRealTime", &KvAnimation::oldRealTime)
        .Method("Play", &KvAnimation::Play)
        .Method("Stop", static_cast<void (KvAnimation::*)()>(&KvAnimation::Stop))
        .Method("Reset", &KvAnimation::Reset);
}

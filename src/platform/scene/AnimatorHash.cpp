/*
 * Hashes names byte by byte as unsigned values, so char signedness never changes the result.
 */
#include "platform/scene/AnimatorHash.h"

#include <cstdint>

namespace engine {

int AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine

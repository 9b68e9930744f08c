/*
 * Refuses an allocation before it is made: each Charge either adds to the running total or throws
 * and leaves it unchanged.
 */
#include "platform/serial/Limits.h"

#include <string>

#include "platform/serial/Error.h"

namespace serial {

void Budget::Charge(size_t bytes) {
    // _used never exceeds _limit, so this subtraction cannot wrap, while _used + bytes could.
    if (bytes > _limit - _used) {
        throw Error("allocation limit of " + std::to_string(_limit) + " bytes exceeded");
    }
    _used += bytes;
}

void Budget::Charge(size_t count, size_t each) {
    // Rounding down loses nothing: with 10 bytes left and each 4, a count of 2 passes and 3 fails.
    if (each != 0 && count > (_limit - _used) / each) {
        throw Error("allocation limit of " + std::to_string(_limit) + " bytes exceeded");
    }
    Charge(count * each);
}

}  // namespace serial

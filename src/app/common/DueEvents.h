#pragma once
// Input waiting for its frame: the script player and the simulator's bots queue pointer events
// ahead (a swipe's points, a tap's lift) and hand them over frame by frame.
#include <cstdint>

namespace app {

// Moves the entries of `queue` that are due by `frame` to the end of `out`, keeping their order.
template <class Queue, class Out>
void TakeDue(Queue& queue, int64_t frame, Out& out) {
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->frame <= frame) {
            out.push_back(*it);
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app

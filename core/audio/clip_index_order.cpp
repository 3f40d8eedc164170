/*
 * Computes play positions without keeping any: the caller stores the index and passes it back,
 * starting from Reset.
 */
#include "core/audio/clip_index_order.h"

#include "platform/engine/random.h"

namespace KelvraCore::Audio {

int ClipIndexOrder::Reset(ClipPlayOrder order, int n) {
    switch (order) {
        case ClipPlayOrder::InOrder:
            return -1;
        case ClipPlayOrder::Reverse:
            return n;
        case ClipPlayOrder::Random:
            return n > 0 ? Engine::Random::Range(0, n) : 0;
    }
    return -1;
}

// With n = 3, InOrder runs -1, 0, 1, 2, 0 and Reverse runs 3, 2, 1, 0, 2.
int ClipIndexOrder::Next(ClipPlayOrder order, int current, int n) {
    if (n <= 0) return 0;
    switch (order) {
        case ClipPlayOrder::InOrder:
            return ((current + 1) % n + n) % n;
        case ClipPlayOrder::Reverse:
            return ((current + n - 1) % n + n) % n;
        case ClipPlayOrder::Random: {
            if (n < 2) return 0;
            if (current < 0 || current >= n) return Engine::Random::Range(0, n);
            // A uniform pick among the other n - 1 indices.
            const int pick = Engine::Random::Range(0, n - 1);
            // Stepping over current avoids a repeat: with n = 4 and current = 1, picks 0, 1, 2
            // become 0, 2, 3.
            return pick >= current ? pick + 1 : pick;
        }
    }
    return 0;
}

}  // namespace KelvraCore::Audio

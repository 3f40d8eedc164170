#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Gives each touching finger a small id for the game (1, 2, ...; 0 is the mouse) for as long as
// it touches, reusing the lowest free one, as phones number their touches.
class FingerSlots {
public:
    struct DeviceFinger {
        int64_t device = 0;
        int64_t finger = 0;
        bool operator==(const DeviceFinger&) const = default;
    };

    int Press(DeviceFinger f);
    int Find(DeviceFinger f) const;  // -1 when the finger is not down
    int Release(DeviceFinger f);     // the id it had, or -1
    std::vector<int> Ids() const;    // of the fingers down now
    void Clear() { down_.clear(); }

private:
    struct Down {
        DeviceFinger key;
        int id;
    };
    std::vector<Down> down_;
};

}  // namespace Engine

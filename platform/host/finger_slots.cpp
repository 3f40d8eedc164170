/*
 * Keeps a short list of the fingers now down, each pairing the device's own key with a small id,
 * and searches it from the front on every call.
 */
#include "platform/host/finger_slots.h"

#include <algorithm>

namespace Engine {

int FingerSlots::Press(DeviceFinger f) {
    if (int id = Find(f); id >= 0) return id;
    int id = 1;
    // With ids 1 and 3 down, 1 is taken and 2 is not, so the new finger gets 2.
    while (std::any_of(down_.begin(), down_.end(), [id](const Down& d) { return d.id == id; }))
        ++id;
    down_.push_back({f, id});
    return id;
}

int FingerSlots::Find(DeviceFinger f) const {
    for (const Down& d : down_)
        if (d.key == f) return d.id;
    return -1;
}

int FingerSlots::Release(DeviceFinger f) {
    auto it = std::find_if(down_.begin(), down_.end(), [&](const Down& d) { return d.key == f; });
    if (it == down_.end()) return -1;
    int id = it->id;
    down_.erase(it);
    return id;
}

std::vector<int> FingerSlots::Ids() const {
    std::vector<int> ids;
    for (const Down& d : down_) ids.push_back(d.id);
    return ids;
}

}  // namespace Engine

#pragma once

#include <map>
#include <vector>

#include "core/events/event_handler.h"

namespace Game::Timer {

// A one-shot scheduler keyed by a counter value: callbacks wait for the counter to reach their
// value, run once, and are forgotten. A callback added for a value the counter has already
// reached runs at once.
class TimedAction {
public:
    // Plain functions, member functions of an object, or closures (KelvraCore callbacks), so a
    // callback can be removed again with an equal one.
    using CallBack = KelvraCore::EventSystem::Callback<>;

    void Add(int time, const CallBack& callBack);
    // Removes one registration of the callback for that value.
    void Remove(int time, const CallBack& callBack);
    // Runs every pending value up to time, the latest registered first.
    void Invoke(int time);

    int LastInvokedTime() const { return _time; }
    bool IsPending(int time) const { return _map.contains(time); }
    size_t PendingCount() const { return _times.size(); }
    // Forgets every pending callback and the last value (tests).
    void Clear();

private:
    std::vector<int> _times;                    // pending values, in order of first registration
    std::map<int, std::vector<CallBack>> _map;  // value -> its callbacks, in order added
    int _time = 0;
};

}  // namespace Game::Timer

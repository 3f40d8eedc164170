#include "game/offers/timer/timed_action.h"

#include <algorithm>

namespace Game::Timer {

void TimedAction::Add(int time, const CallBack& callBack) {
    if (_time >= time) {
        callBack();
        return;
    }
    auto [entry, added] = _map.try_emplace(time);
    entry->second.push_back(callBack);
    if (added) _times.push_back(time);
}

void TimedAction::Remove(int time, const CallBack& callBack) {
    auto entry = _map.find(time);
    if (entry == _map.end()) return;
    auto& callbacks = entry->second;
    // The latest registration goes first, as removing from a combined callback does.
    for (size_t i = callbacks.size(); i-- > 0;)
        if (callbacks[i] == callBack) {
            callbacks.erase(callbacks.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (!callbacks.empty()) return;
    _map.erase(entry);
    std::erase(_times, time);
}

void TimedAction::Invoke(int time) {
    _time = time;
    // Each due value is taken out before its callbacks run, so a callback may add or remove
    // registrations freely; the scan starts again from the latest after each one.
    for (;;) {
        auto due =
            std::find_if(_times.rbegin(), _times.rend(), [time](int t) { return t <= time; });
        if (due == _times.rend()) return;
        const int value = *due;
        _times.erase(std::next(due).base());
        auto entry = _map.find(value);
        std::vector<CallBack> callbacks = std::move(entry->second);
        _map.erase(entry);
        for (const auto& callBack : callbacks) callBack();
    }
}

void TimedAction::Clear() {
    _times.clear();
    _map.clear();
    _time = 0;
}

}  // namespace Game::Timer

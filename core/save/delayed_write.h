#pragma once

#include <limits>
#include <optional>

namespace KelvraCore::Save {

// When a store that changed is written without waiting for a lifecycle moment: a little after the
// first change, so that the changes of a busy stretch go out in one write, and never more often
// than once a second. A failed write (a full disk) waits longer before the next try, so it is not
// logged every second. Times are the frame clock's real seconds.
class DelayedWrite {
public:
    // How long a change may stay in memory only: what a kill can lose.
    static constexpr double DELAY = 2.0;
    static constexpr double MIN_INTERVAL = 1.0;
    static constexpr double RETRY_AFTER_FAILURE = 10.0;

    // Whether the store, dirty or not, should be written now.
    bool Due(bool dirty, double now) {
        if (!dirty) {
            _dirtySince.reset();
            return false;
        }
        // A new frame clock (a runtime made again) starts over from 0.
        if (now < _lastAttempt) _lastAttempt = -std::numeric_limits<double>::infinity();
        if (!_dirtySince || now < *_dirtySince) _dirtySince = now;
        if (now - *_dirtySince < DELAY) return false;
        return now - _lastAttempt >= (_lastFailed ? RETRY_AFTER_FAILURE : MIN_INTERVAL);
    }
    void Attempted(bool written, double now) {
        _lastAttempt = now;
        _lastFailed = !written;
        if (written) _dirtySince.reset();
    }
    void Reset() { *this = DelayedWrite{}; }

private:
    std::optional<double> _dirtySince;
    double _lastAttempt = -std::numeric_limits<double>::infinity();
    bool _lastFailed = false;
};

}  // namespace KelvraCore::Save

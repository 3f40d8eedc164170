#pragma once

#include <chrono>

namespace Engine {

// Slows a window down while nobody plays. A phone left on the table with a settled tray should
// not draw sixty identical pictures a second: without input for a while the window draws at
// most at the idle rate, and while the picture stays exactly the same it draws only a few
// frames a second (enough for a countdown that ticks once a second). Input brings the full
// rate back at once; a frame that shows something new brings the idle rate back.
//
// It only decides; the host measures and waits. Times are passed in, so tests can use any clock.
class IdlePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = Clock::duration;

    struct Settings {
        Duration idleAfter = std::chrono::seconds(5);               // without input
        Duration idleInterval = std::chrono::microseconds(33'334);  // at most 30 frames a second
        Duration stillInterval = std::chrono::milliseconds(250);    // 4 frames a second
        int stillAfterFrames = 3;  // frames in a row that showed nothing new
    };

    enum class Mode {
        Active,  // someone plays: the full rate
        Idle,    // no input, something moves: the idle rate at most
        Still,   // no input, nothing changes: a few frames a second
    };

    explicit IdlePacer(Clock::time_point start) : IdlePacer(Settings{}, start) {}
    IdlePacer(Settings settings, Clock::time_point start)
        : settings_(settings), lastInput_(start) {}

    // A touch, a key, the window shown or resized: anything the player did.
    void OnInput(Clock::time_point now);
    // After each drawn frame: whether it showed anything other than the frame before.
    void OnFrame(Clock::time_point now, bool pictureChanged);

    Mode mode() const { return mode_; }
    // How long the next frame should take at least, given the full rate's interval.
    Duration Interval(Duration active) const;
    // When the player last did something.
    Clock::time_point lastInput() const { return lastInput_; }

private:
    Settings settings_;
    Clock::time_point lastInput_;
    Mode mode_ = Mode::Active;
    int unchangedFrames_ = 0;
};

const char* ToString(IdlePacer::Mode mode);

}  // namespace Engine

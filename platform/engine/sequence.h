#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

// Main-thread sequences: coroutines that wait a frame, some seconds of game or real time, or until
// a condition holds. The runtime resumes them once per frame after the components' Update.
namespace Engine {

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Sequence {
public:
    // What the sequence waits for; deadlines are filled in when the wait begins.
    struct FrameWait {
        long frame;  // resumes in a frame after this one
    };
    struct TimeWait {
        double until;
        bool realTime;
    };
    using Wait = std::variant<std::monostate, FrameWait, TimeWait, WaitUntil>;

    struct promise_type {
        Wait wait;
        bool waitArmed = false;  // deadline still to be computed from the wait's request
        float requestedSeconds = 0.f;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(NextFrame) { return Suspend{this, FrameWait{-1}}; }
        auto await_transform(WaitSeconds w) { return Suspend{this, TimeWait{w.seconds, false}}; }
        auto await_transform(WaitRealSeconds w) { return Suspend{this, TimeWait{w.seconds, true}}; }
        auto await_transform(WaitUntil w) { return Suspend{this, std::move(w)}; }
    };

    struct Suspend {
        promise_type* promise;
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) {
            promise->wait = std::move(wait);
            promise->waitArmed = true;
        }
        void await_resume() const noexcept {}
    };

    Sequence() = default;
    explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    std::coroutine_handle<promise_type> handle() const { return handle_; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Engine

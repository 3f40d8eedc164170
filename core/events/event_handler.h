#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace KelvraCore::EventSystem {

// One subscribed callback: a target object (none for a plain function) and a function. Two
// callbacks are equal when both match, so the same method of the same object subscribes once.
// A closure is its own target: only copies of the same closure are equal.
template <typename... Args>
class Callback {
public:
    using Function = void (*)(Args...);

    Callback(Function function) : call_(function) {  // NOLINT: implicit, like a plain function
        std::memcpy(key_.data(), &function, sizeof(function));
    }

    template <class T>
    Callback(T* target, void (T::*method)(Args...))
        : target_(target), call_([target, method](Args... args) { (target->*method)(args...); }) {
        static_assert(sizeof(method) <= sizeof(Key), "member function pointer too large");
        std::memcpy(key_.data(), &method, sizeof(method));
    }

    template <class F>
    static Callback Closure(F&& f) {
        auto shared = std::make_shared<std::function<void(Args...)>>(std::forward<F>(f));
        Callback c;
        c.target_ = shared.get();
        c.keepAlive_ = shared;
        c.call_ = [fn = shared.get()](Args... args) { (*fn)(args...); };
        return c;
    }

    bool operator==(const Callback& o) const { return target_ == o.target_ && key_ == o.key_; }
    void operator()(Args... args) const { call_(args...); }

private:
    using Key = std::array<unsigned char, 16>;
    Callback() = default;

    const void* target_ = nullptr;
    Key key_{};
    std::function<void(Args...)> call_;
    std::shared_ptr<const void> keepAlive_;
};

// A typed event. The listener list is immutable once built: a subscription change builds a new
// list and swaps it in with a compare-and-exchange, so an invocation in progress keeps calling the
// list it started with, and concurrent changes never lose one another.
template <typename... Args>
class EventHandler {
public:
    using CallbackType = Callback<Args...>;

    constexpr EventHandler() noexcept = default;
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    void AddListener(const CallbackType& callback) {
        Replace([&](const List& current) -> std::shared_ptr<const List> {
            for (const auto& c : current)
                if (c == callback) return nullptr;  // already subscribed
            auto next = std::make_shared<List>(current);
            next->push_back(callback);
            return next;
        });
    }
    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        AddListener(CallbackType(target, method));
    }

    void RemoveListener(const CallbackType& callback) {
        Replace([&](const List& current) -> std::shared_ptr<const List> {
            for (size_t i = current.size(); i-- > 0;)
                if (current[i] == callback) {
                    auto next = std::make_shared<List>(current);
                    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                    return next;
                }
            return nullptr;  // not subscribed: nothing changes
        });
    }
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        RemoveListener(CallbackType(target, method));
    }

    // Calls the listeners subscribed when the call starts, in subscription order. A listener that
    // throws stops the rest; the error reaches the caller.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> list = action_.load();
        if (!list) return;
        for (const auto& callback : *list) callback(args...);
    }

    size_t ListenerCount() const {
        auto list = action_.load();
        return list ? list->size() : 0;
    }

private:
    using List = std::vector<CallbackType>;

    template <class Build>
    void Replace(Build&& build) {
        std::shared_ptr<const List> current = action_.load();
        static const List empty;
        for (;;) {
            std::shared_ptr<const List> next = build(current ? *current : empty);
            if (!next) return;
            if (action_.compare_exchange_weak(current, std::move(next))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> action_;
};

}  // namespace KelvraCore::EventSystem

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::UI {

// A list of listeners with removal by id. Listeners may add or remove listeners while being
// called; a listener removed during a call is not called afterwards.
template <class... Args>
class Callbacks {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int id = nextId_++;
        entries_.push_back({id, std::make_shared<const Listener>(std::move(listener))});
        return id;
    }

    void Remove(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn.reset();
        Compact();
    }

    void Clear() {
        for (auto& e : entries_) e.fn.reset();
        Compact();
    }

    bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.fn; });
    }

    void Invoke(Args... args) {
        ++invoking_;
        size_t count = entries_.size();
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            // Holding a share keeps the listener alive if it removes itself.
            std::shared_ptr<const Listener> fn = entries_[i].fn;
            if (fn) (*fn)(args...);
        }
        --invoking_;
        Compact();
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<const Listener> fn;
    };
    void Compact() {
        if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace Engine::UI

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace KelvraCore::Pooling {

// A first-in-first-out queue over one buffer. Once Reserve has made room for every element that
// can be queued at a time, pushing and popping never allocate, which a std::deque does not promise.
template <class T>
class RingQueue {
public:
    bool Empty() const { return count_ == 0; }
    size_t Count() const { return count_; }
    size_t Capacity() const { return items_.size(); }

    // Makes room for at least capacity elements, keeping their order.
    void Reserve(size_t capacity) {
        if (capacity <= items_.size()) return;
        std::vector<T> grown(capacity);
        for (size_t i = 0; i < count_; ++i)
            grown[i] = std::move(items_[(head_ + i) % items_.size()]);
        items_ = std::move(grown);
        head_ = 0;
    }

    void Push(T value) {
        if (count_ == items_.size()) Reserve(items_.empty() ? 4 : items_.size() * 2);
        items_[(head_ + count_) % items_.size()] = std::move(value);
        ++count_;
    }

    // The oldest element; the queue must not be empty.
    const T& Front() const { return items_[head_]; }
    T Pop() {
        T value = std::move(items_[head_]);
        head_ = (head_ + 1) % items_.size();
        --count_;
        return value;
    }

    void Clear() {
        head_ = 0;
        count_ = 0;
    }

private:
    std::vector<T> items_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace KelvraCore::Pooling

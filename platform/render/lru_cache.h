#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <utility>

namespace Engine {

// A small least-recently-used cache. A hit only relinks a list node, so looking up something
// already cached never allocates; Compare may be transparent so callers can look up with a
// cheap view of the key.
template <class Key, class Value, class Compare = std::less<>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    // The cached value, now the most recently used, or null.
    template <class K>
    Value* Find(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->second;
    }

    // Stores (or replaces) the value, evicting the least recently used entry when full.
    Value& Insert(Key key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = std::move(value);
            items_.splice(items_.begin(), items_, it->second);
            return it->second->second;
        }
        if (index_.size() >= capacity_) {
            index_.erase(items_.back().first);
            items_.pop_back();
        }
        items_.emplace_front(key, std::move(value));
        index_.emplace(std::move(key), items_.begin());
        return items_.front().second;
    }

    void Clear() {
        index_.clear();
        items_.clear();
    }
    size_t size() const { return index_.size(); }
    size_t capacity() const { return capacity_; }

private:
    using Items = std::list<std::pair<Key, Value>>;  // front = most recently used

    size_t capacity_;
    Items items_;
    std::map<Key, typename Items::iterator, Compare> index_;
};

}  // namespace Engine

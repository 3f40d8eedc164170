#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <list>
#include <ranges>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/json/fields.h"

namespace KelvraCore::Helpers {

// A map that enumerates in insertion order and can be saved: it writes itself as
// {"keys":[...],"values":[...]} (enum keys as integers), values[i] belonging to keys[i]. The two
// lists are only a transport, rebuilt from the map just before every write; after a read the map
// is rebuilt from them and they are emptied again. Values may be records or other dictionaries.
//
// A damaged save is read as far as it makes sense: with lists of unequal length the unmatched
// tail is dropped, and of a repeated key only the first entry is kept; both are logged as errors.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<std::pair<TKey, TValue>> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    // Entries live in a list that the index points into, so a copy rebuilds its own index.
    SerializableDictionary(const SerializableDictionary& other) : entries_(other.entries_) {
        Reindex();
    }
    SerializableDictionary& operator=(const SerializableDictionary& other) {
        // Entries with const keys cannot be assigned one by one: build a copy and move it in.
        if (this != &other) *this = SerializableDictionary(other);
        return *this;
    }
    SerializableDictionary(SerializableDictionary&&) noexcept = default;
    SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;

    // Adds a new entry at the end; false (nothing changes) when the key is already there.
    bool Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) return false;
        entries_.emplace_back(key, std::move(value));
        index_.emplace(key, std::prev(entries_.end()));
        return true;
    }

    // The value for the key, added with a default value at the end when missing.
    TValue& operator[](const TKey& key) {
        if (auto* value = Find(key)) return *value;
        entries_.emplace_back(key, TValue{});
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }

    // Replaces the value in place (keeping the entry's position) or adds it at the end.
    void Set(const TKey& key, TValue value) { (*this)[key] = std::move(value); }

    bool ContainsKey(const TKey& key) const { return index_.contains(key); }

    // The value for the key, or nullptr.
    TValue* Find(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const TValue* Find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }

    // Removes the entry; the others keep their order. False when the key was not there.
    bool Remove(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    auto Keys() const { return entries_ | std::views::keys; }
    auto Values() const { return entries_ | std::views::values; }
    auto Values() { return entries_ | std::views::values; }

    // Equal when the same entries come in the same order.
    bool operator==(const SerializableDictionary& other) const {
        return entries_ == other.entries_;
    }

    void OnBeforeSerialize() const {
        keys_.clear();
        values_.clear();
        keys_.reserve(entries_.size());
        values_.reserve(entries_.size());
        for (const auto& [key, value] : entries_) {
            keys_.push_back(key);
            values_.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        Clear();
        if (keys_.size() != values_.size()) {
            Engine::Log::Error(fmt::format(
                "SerializableDictionary: {0} keys but {1} values were read; the entries without a "
                "partner were dropped.",
                keys_.size(), values_.size()));
        }
        const std::size_t count = std::min(keys_.size(), values_.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!Add(keys_[i], std::move(values_[i]))) {
                Engine::Log::Error(fmt::format(
                    "SerializableDictionary: the key at position {0} repeats an earlier key; it "
                    "was skipped.",
                    i));
            }
        }
        keys_.clear();
        values_.clear();
    }

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"keys", &SerializableDictionary::keys_},
                          Field{"values", &SerializableDictionary::values_}};
    }

private:
    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
    }

    std::list<value_type> entries_;
    std::unordered_map<TKey, iterator> index_;
    // The write cache: filled just before each write, so writing a const dictionary works.
    mutable std::vector<TKey> keys_;
    mutable std::vector<TValue> values_;
};

}  // namespace KelvraCore::Helpers

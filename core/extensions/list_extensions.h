#pragma once

#include <cassert>
#include <vector>

#include "platform/engine/random.h"

// List helpers. First, Last and RandomElement need a non-empty list: callers check first.
namespace KelvraCore::Extensions::ListExtensions {

// An index drawn uniformly from 0 to Count - 1 with the game's random source.
template <class T>
std::size_t RandomIndex(const std::vector<T>& list) {
    assert(!list.empty());
    return static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
const T& RandomElement(const std::vector<T>& list) {
    return list[RandomIndex(list)];
}
template <class T>
T& RandomElement(std::vector<T>& list) {
    return list[RandomIndex(list)];
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return list == nullptr || list->empty();
}
template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

// Count - 1: -1 for an empty list.
template <class T>
int LastIndex(const std::vector<T>& list) {
    return static_cast<int>(list.size()) - 1;
}

template <class T>
const T& First(const std::vector<T>& list) {
    assert(!list.empty());
    return list.front();
}
template <class T>
T& First(std::vector<T>& list) {
    assert(!list.empty());
    return list.front();
}

template <class T>
const T& Last(const std::vector<T>& list) {
    assert(!list.empty());
    return list[static_cast<std::size_t>(LastIndex(list))];
}
template <class T>
T& Last(std::vector<T>& list) {
    assert(!list.empty());
    return list[static_cast<std::size_t>(LastIndex(list))];
}

}  // namespace KelvraCore::Extensions::ListExtensions

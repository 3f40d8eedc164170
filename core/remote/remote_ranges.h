#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "core/remote/remote_keys.h"

// The bounds a tuning value must keep where the game uses it. A remote configuration can hold
// any number; one outside its bounds (a negative price, a group of two billion jellies) is read
// as its built-in value or clamped into the bounds, with one warning naming the key.
namespace KelvraCore::Remote::Ranges {

struct IntRange {
    int32_t min = 0;
    int32_t max = std::numeric_limits<int32_t>::max();
    bool Contains(int32_t value) const { return value >= min && value <= max; }
};

struct FloatRange {
    float min = 0.f;
    float max = std::numeric_limits<float>::max();
    bool Contains(float value) const { return value >= min && value <= max; }  // false for NaN
};

// value, or defaultValue when value is out of range. field names the record's member, if any.
int32_t OrDefault(int32_t value, int32_t defaultValue, IntRange range, std::string_view key,
                  std::string_view field = {});
int32_t OrDefault(int32_t value, const RemoteIntKey& scalar, IntRange range);

// Each piece out of range becomes the built-in list's piece at its place (its last piece past its
// end); one warning for the whole list.
std::vector<int> PiecesOrDefault(std::vector<int> pieces, const std::vector<int>& defaults,
                                 IntRange range, std::string_view key, std::string_view field = {});
std::vector<float> PiecesOrDefault(std::vector<float> pieces, const std::vector<float>& defaults,
                                   FloatRange range, std::string_view key,
                                   std::string_view field = {});

// The same for a list key, against its built-in list.
std::vector<int> PiecesOrDefault(std::vector<int> pieces, const RemoteListKey& list,
                                 IntRange range);
std::vector<float> PiecesOrDefault(std::vector<float> pieces, const RemoteListKey& list,
                                   FloatRange range);

// Each piece out of range is clamped into it; one warning for the whole list.
std::vector<int> PiecesClamped(std::vector<int> pieces, IntRange range, std::string_view key,
                               std::string_view field = {});
std::vector<int> PiecesClamped(std::vector<int> pieces, const RemoteListKey& list, IntRange range);

}  // namespace KelvraCore::Remote::Ranges

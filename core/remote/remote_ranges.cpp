/*
 * Keeps tuning numbers within their bounds: a value or list piece that fails its range test is
 * replaced by a built-in one or clamped, and a warning shows what was read and what is used. Lists
 * are taken by value, corrected in place and returned with their length and order unchanged. The
 * overloads that take a key object only look up its key text and, where needed, its built-in
 * value, then pass on to the same shared code.
 */
#include "core/remote/remote_ranges.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/remote/remote_manager.h"
#include "platform/engine/log.h"

namespace KelvraCore::Remote::Ranges {
namespace {

// "below 0" for a range open upwards, "outside 1 to 1000" otherwise.
template <class Range>
std::string Bounds(Range range) {
    using T = decltype(range.max);
    // The type's largest number as max marks a range without an upper bound. No int32_t lies above
    // it, so naming the lower bound tells the whole rule.
    if (range.max == std::numeric_limits<T>::max()) return fmt::format("below {0}", range.min);
    return fmt::format("outside {0} to {1}", range.min, range.max);
}

std::string Name(std::string_view key, std::string_view field) {
    return field.empty() ? fmt::format("\"{0}\"", key) : fmt::format("\"{0}\" ({1})", key, field);
}

// The list as its text would read; a very long one is cut short.
template <class T>
std::string Joined(const std::vector<T>& pieces) {
    // Bounds the length of the log line: a list of 25 shows its first 20 pieces and then "/... (25
    // pieces)".
    constexpr size_t SHOWN_PIECES = 20;
    if (pieces.size() <= SHOWN_PIECES) return fmt::format("{}", fmt::join(pieces, "/"));
    return fmt::format("{}/... ({} pieces)",
                       fmt::join(pieces.begin(), pieces.begin() + SHOWN_PIECES, "/"), pieces.size());
}

template <class T, class Range>
void WarnOutOfRange(std::string_view key, std::string_view field, const std::vector<T>& read,
                    const std::vector<T>& kept, Range range, std::string_view what) {
    // Both ends are printed even for a range open upwards, so an IntRange that sets only min to 1
    // reads "outside 1 to 2147483647".
    Engine::Log::Warning(
        fmt::format("Remote value of {0} holds numbers outside {1} to {2} ({3}); {4}: {5}.",
                    Name(key, field), range.min, range.max, Joined(read), what, Joined(kept)));
}

template <class T, class Range>
std::vector<T> ReplaceOutOfRange(std::vector<T> pieces, const std::vector<T>& defaults, Range range,
                                 std::string_view key, std::string_view field) {
    // The loop overwrites pieces, and the warning needs the list as it was.
    const std::vector<T> read = pieces;
    bool replaced = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // With defaults 5/10 and a range of 1 to 100, the list 0/7/500 becomes 5/7/10: the first
        // piece takes the default at its place, the third lies past the end and takes the last
        // one. NaN fails this test too; without defaults it is not below min, so it becomes max.
        if (range.Contains(pieces[i])) continue;
        replaced = true;
        // A built-in list without a piece here (or none at all) leaves the nearest bound.
        if (defaults.empty())
            pieces[i] = pieces[i] < range.min ? range.min : range.max;
        else
            pieces[i] = defaults[std::min(i, defaults.size() - 1)];
    }
    if (replaced)
        WarnOutOfRange(key, field, read, pieces, range, "the built-in values stand in for them");
    return pieces;
}

}  // namespace

int32_t OrDefault(int32_t value, int32_t defaultValue, IntRange range, std::string_view key,
                  std::string_view field) {
    // Only value is tested. defaultValue is returned as it stands, so the caller must pass one
    // that fits the range.
    if (range.Contains(value)) return value;
    Engine::Log::Warning(fmt::format("Remote value of {0} is {1}, {2}; the built-in {3} is used.",
                                     Name(key, field), value, Bounds(range), defaultValue));
    return defaultValue;
}

std::vector<int> PiecesOrDefault(std::vector<int> pieces, const std::vector<int>& defaults,
                                 IntRange range, std::string_view key, std::string_view field) {
    return ReplaceOutOfRange(std::move(pieces), defaults, range, key, field);
}

std::vector<float> PiecesOrDefault(std::vector<float> pieces, const std::vector<float>& defaults,
                                   FloatRange range, std::string_view key, std::string_view field) {
    return ReplaceOutOfRange(std::move(pieces), defaults, range, key, field);
}

int32_t OrDefault(int32_t value, const RemoteIntKey& scalar, IntRange range) {
    return OrDefault(value, scalar.defaultValue, range, scalar.key);
}

std::vector<int> PiecesOrDefault(std::vector<int> pieces, const RemoteListKey& list,
                                 IntRange range) {
    // The built-in list is fetched on each call, even when no piece needs replacing.
    return ReplaceOutOfRange(std::move(pieces), RemoteManager::DefaultIntList(list), range,
                             list.key, {});
}

std::vector<float> PiecesOrDefault(std::vector<float> pieces, const RemoteListKey& list,
                                   FloatRange range) {
    return ReplaceOutOfRange(std::move(pieces), RemoteManager::DefaultFloatList(list), range,
                             list.key, {});
}

std::vector<int> PiecesClamped(std::vector<int> pieces, IntRange range, std::string_view key,
                               std::string_view field) {
    const std::vector<int> read = pieces;
    bool clamped = false;
    for (int& piece : pieces) {
        // Needs min to be no greater than max, as std::clamp requires. With a range of 1 to 10,
        // 0/5/12 becomes 1/5/10.
        const int kept = std::clamp(piece, range.min, range.max);
        clamped = clamped || kept != piece;
        piece = kept;
    }
    if (clamped) WarnOutOfRange(key, field, read, pieces, range, "they are clamped");
    return pieces;
}

std::vector<int> PiecesClamped(std::vector<int> pieces, const RemoteListKey& list, IntRange range) {
    return PiecesClamped(std::move(pieces), range, list.key);
}

}  // namespace KelvraCore::Remote::Ranges

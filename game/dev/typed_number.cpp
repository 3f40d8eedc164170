/*
 * Turns typed text into numbers in two steps: trim it, then accept it only if the whole remainder
 * parses.
 */
#include "game/dev/typed_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Game::TypedNumber {

namespace {

std::string_view Trimmed(std::string_view text) {
    // Only spaces and tabs are trimmed; " +5 " becomes "5".
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
    // from_chars takes a minus but not a plus; "+-5" stays unreadable.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
T Read(std::string_view text) {
    text = Trimmed(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12abc" parses as 12 but stops at the "a", short of end, so it gives 0.
    if (ec != std::errc() || ptr != end) return T{};
    return value;
}

}  // namespace

int ReadInt(std::string_view text) {
    return Read<int>(text);
}

int64_t ReadInt64(std::string_view text) {
    return Read<int64_t>(text);
}

double ReadDouble(std::string_view text) {
    const double value = Read<double>(text);
    // from_chars also accepts "inf" and "nan" for a double, which must not reach a money balance.
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace Game::TypedNumber

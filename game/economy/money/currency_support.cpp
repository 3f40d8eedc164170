/*
 * Converts and combines currency amounts without leaving the 64-bit range. Results that would not
 * fit stop at the nearest end, and the checks come before the operation because signed overflow is
 * undefined in C++.
 */
#include "game/economy/money/currency_support.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/extensions/string_extensions.h"
#include "platform/engine/log.h"

namespace Game::CurrencySupport {
namespace {
using Limits = std::numeric_limits<int64_t>;
// 2^63: the first double that no longer fits.
constexpr double kFirstOutOfRange = 9223372036854775808.0;
}  // namespace

void LogError(std::string_view message) {
    Engine::Log::Error(KelvraCore::Extensions::StringExtensions::Color(
        "[MoneySystem] " + std::string(message), Engine::Color::Red()));
}

int64_t ToWholeAmount(double value) {
    if (std::isnan(value)) return 0;
    // Casting a double outside the range is undefined, so both ends are tested first. The lower
    // test is strict because -2^63 itself still fits.
    if (value >= kFirstOutOfRange) return Limits::max();
    if (value < -kFirstOutOfRange) return Limits::min();
    return static_cast<int64_t>(value);  // truncates toward zero
}

double RoundToWhole(double value) {
    return std::round(value);
}

int64_t ToNearestAmount(double value) {
    return ToWholeAmount(RoundToWhole(value));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    // The limit is moved instead of adding first: with b = 5, an a above max - 5 gives max.
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

int64_t SaturatingSubtract(int64_t a, int64_t b) {
    // Adding b to the limit avoids negating it, which would overflow for the lowest value.
    if (b < 0 && a > Limits::max() + b) return Limits::max();
    if (b > 0 && a < Limits::min() + b) return Limits::min();
    return a - b;
}

int64_t SaturatingNegate(int64_t value) {
    return value == Limits::min() ? Limits::max() : -value;
}

}  // namespace Game::CurrencySupport

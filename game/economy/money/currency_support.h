#pragma once

#include <cstdint>
#include <string_view>

// What the two currency services share: their error line and the 64-bit arithmetic of amounts.
namespace Game::CurrencySupport {

// The error line of both services: tagged "[MoneySystem]" and wrapped in red markup.
void LogError(std::string_view message);

// A money amount as the analytics service takes it: truncated toward zero, clamped to the 64-bit
// range (a double past it has no integer form), and 0 for a value that is not a number.
int64_t ToWholeAmount(double value);

// The nearest whole amount, halves away from zero; past 2^53 every double is whole already. A sale
// price worked out from a float multiplier lands a hair under its whole value (320 x 1.4f is
// 447.99999...): a sale pays it rounded by this, so the floating text, the balance and the logged
// transaction all show the same figure.
double RoundToWhole(double value);

// ToWholeAmount of the rounded value. Transaction amounts use it, so that the logged changes never
// drift from the balance.
int64_t ToNearestAmount(double value);

// Diamond arithmetic that stops at the ends of the 64-bit range instead of wrapping round.
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingSubtract(int64_t a, int64_t b);
// -value, with the lowest value mapped to the highest.
int64_t SaturatingNegate(int64_t value);

}  // namespace Game::CurrencySupport

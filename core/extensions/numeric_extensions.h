#pragma once

#include <string>
#include <string_view>
#include <vector>

// Number texts for money, diamonds and other amounts shown on screen.
namespace KelvraCore::Extensions::NumericExtensions {

// The 186 unit suffixes; entry i stands for 1000^(i+1): K, M, B, T, then aa..zz, Aa..Zz, AA..ZZ,
// aaa..zzz, Aaa..Zzz, AAa..ZZz, AAA..ZZZ.
const std::vector<std::string>& ShortenUnits();

// Abbreviates with the unit table: 1234 gives 1.23K, 1500000 gives 1.5M, 45.6 gives 45. Digits
// beyond the head are dropped, not rounded. Below 1000, useDecimal adds one decimal (two below 10)
// when the value has a fractional part. Infinite and NaN values give "".
std::string ShortenNumber(double value, bool useDecimal = false);

// At most one decimal, rounded half away from zero, none when it is 0: 2.0 gives 2, 12.34 gives
// 12.3, 7.04 gives 7.
std::string ToStringWithOneDecimalIfHas(float value);

// Maps value linearly from [currentFrom, currentTo] onto [newFrom, newTo], without clamping.
constexpr float Remap(float value, float currentFrom, float currentTo, float newFrom, float newTo) {
    return (value - currentFrom) / (currentTo - currentFrom) * (newTo - newFrom) + newFrom;
}

}  // namespace KelvraCore::Extensions::NumericExtensions

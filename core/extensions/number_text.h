#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text the same way on every device and locale: "." as decimal separator, no group
// separators. Shared by the save values and the "/" list parsers.
namespace KelvraCore::Utilities::NumberText {

// Parses the whole text as a number of type T (int32_t, int64_t, uint32_t, float or double).
// Leading and trailing white space and one leading sign are allowed; floats also take a decimal
// point and an exponent. On failure *failure (when given) says why.
template <class T>
std::optional<T> Parse(std::string_view text, std::string* failure = nullptr);

// The shortest digits that read back as the same value (may use an exponent: 1e+20).
std::string Shortest(float value);
std::string Shortest(double value);

// The shortest round-trip digits in plain decimal notation, never an exponent (1e+20 gives
// "100000000000000000000").
std::string Plain(double value);
std::string Plain(float value);

// True for an empty text or one made only of white space.
bool IsBlank(std::string_view text);
std::string_view Trim(std::string_view text);

}  // namespace KelvraCore::Utilities::NumberText

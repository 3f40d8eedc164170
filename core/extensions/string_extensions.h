#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

// Text helpers: "/"-separated lists from remote values and level lists, and rich-text markup.
namespace KelvraCore::Extensions::StringExtensions {

// Splits at every occurrence of the separator, drops empty pieces and parses the rest in order.
// A piece that does not parse is skipped after logging one error ("Value in string was not an
// int." or "... an float." followed by the reason); the other pieces are still read.
std::vector<int> GetIntList(std::string_view str, std::string_view separator);
std::vector<float> GetFloatList(std::string_view str, std::string_view separator);

// "<color=#RRGGBBAA>text</color>" with upper-case hex digits.
std::string Color(std::string_view text, Engine::Color color);
// "<size=N>text</size>".
std::string Size(std::string_view text, int size);
std::string Bold(std::string_view text);
std::string Italic(std::string_view text);

// A duration as hh:mm:ss (days not shown, fractions of a second dropped): 3725 gives 01:02:05.
std::string ToTime(float second);

// Only the ASCII letters a-z and A-Z of the text.
std::string GetOnlyCharacters(std::string_view text);

}  // namespace KelvraCore::Extensions::StringExtensions

#pragma once

#include <cstdint>
#include <string_view>

// Numbers typed into the developer menus' fields. Text that is not wholly a number (empty,
// letters, "12abc", out of range, not finite) reads as 0, so a slip of the keyboard adds the
// basic group or earns nothing rather than something unexpected. Spaces around the number and a
// leading '+' are allowed.
namespace Game::TypedNumber {

int ReadInt(std::string_view text);
int64_t ReadInt64(std::string_view text);
double ReadDouble(std::string_view text);

}  // namespace Game::TypedNumber

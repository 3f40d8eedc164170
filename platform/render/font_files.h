#pragma once

#include <string>

namespace Engine {

// Where the game's typeface (DejaVu Sans, from fonts-dejavu-core) lives on this machine. Empty
// when none of the usual places has it.
std::string FindDefaultFontFile(bool bold);

}  // namespace Engine

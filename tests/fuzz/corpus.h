#pragma once

#include <string>
#include <vector>

namespace Fuzz {

// The files of tests/fuzz/corpus/<reader>/, in name order: saves and preferences the game wrote,
// the shipped level data, the remote configuration with the game's own values, a script and
// command lines as the documentation gives them.
std::vector<std::string> LoadCorpus(const std::string& reader);

}  // namespace Fuzz

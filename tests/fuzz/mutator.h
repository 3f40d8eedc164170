#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace Fuzz {

// Seeded damage to a file's text, of the kinds real files suffer and hostile ones carry: flipped
// bits, cut-off ends, deep nesting, numbers past every type's range, values of the wrong type,
// invalid UTF-8, and repeated or lost pieces. The same seed gives the same inputs.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    // One to four damages applied to a copy of the text, one alone half of the time.
    std::string Mutate(std::string_view text);

private:
    void FlipBits(std::string& text);
    void Truncate(std::string& text);
    void NestDeeply(std::string& text);
    void HugeNumber(std::string& text);
    void WrongType(std::string& text);
    void InvalidUtf8(std::string& text);
    void RepeatOrDrop(std::string& text);
    void Splice(std::string& text, std::string_view piece);

    size_t Index(size_t size) { return size == 0 ? 0 : random_() % size; }
    // A place in the text, more often at a value than anywhere.
    size_t ValueStart(const std::string& text);
    // The end of the value or token that starts at 'at'.
    size_t TokenEnd(const std::string& text, size_t at) const;

    std::mt19937_64 random_;
};

}  // namespace Fuzz

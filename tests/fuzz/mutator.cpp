/*
 * Turns a sound text into a damaged one by applying one to four random edits in a row. Some edits
 * work on raw bytes; the others look for something that resembles a JSON value and replace it up
 * to its end, so that the text around it stays readable and the damage gets past the first syntax
 * check. Every choice comes from the one generator, so adding, removing or reordering a draw
 * changes all later inputs of a seed. Each edit takes the text as the previous one left it,
 * possibly empty, and has to cope with that.
 */
#include "fuzz/mutator.h"

#include <array>
#include <cctype>

namespace Fuzz {
namespace {

// Mostly values on or just past a type's limit: 2147483647 still fits an int32 and 2147483648 does
// not, 3.5e38 overflows a float but not a double, and 1e309 overflows a double. nan and inf are
// not JSON numbers at all.
constexpr std::array<std::string_view, 19> kHugeNumbers = {"nan",
                                                           "inf",
                                                           "-inf",
                                                           "2147483647",
                                                           "2147483648",
                                                           "-2147483649",
                                                           "4294967296",
                                                           "9223372036854775807",
                                                           "-9223372036854775809",
                                                           "18446744073709551616",
                                                           "1e308",
                                                           "1e309",
                                                           "-1e400",
                                                           "3.5e38",
                                                           "1e-400",
                                                           "-0",
                                                           "0.000000000000000000001",
                                                           "123456789012345678901234567890",
                                                           "-1"};

// Replacements for a whole value: some are valid JSON of another type, some, like 00x00, are not
// JSON.
constexpr std::array<std::string_view, 14> kWrongTypes = {
    "00x00", "--", "null",    "true",      "false", "\"\"", "\"text\"",
    "[]",    "{}", "[1,2,3]", "{\"a\":1}", "0",     "-1.5", "\"1/2/x\""};

// Entries with a doubled backslash put a JSON escape into the text as plain characters; the others
// go in as raw bytes.
constexpr std::array<std::string_view, 10> kInvalidUtf8 = {
    "\xff",    "\xc0\xaf",       "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82",
    "\\ud800", "\\udc00\\ud800", "\x80",         "\xfe\xfe",         "\\u0000"};

// Goes by the first character alone; t, f and n stand for true, false and null. The t of an
// ordinary word passes too, so ValueStart also looks at the character before.
bool StartsValue(char c) {
    return c == '"' || c == '{' || c == '[' || c == '-' ||
           std::isdigit(static_cast<unsigned char>(c)) || c == 't' || c == 'f' || c == 'n';
}

}  // namespace

std::string Mutator::Mutate(std::string_view original) {
    std::string text(original);
    // Half the inputs carry one damage, so that a reader's reaction to each kind is seen alone.
    const int damages = random_() % 2 == 0 ? 1 : 2 + static_cast<int>(random_() % 3);
    for (int i = 0; i < damages; ++i) {
        // Out of ten draws, bit flips, huge numbers and wrong types get two each; cutting,
        // nesting, bad UTF-8 and repeating or dropping get one each.
        switch (random_() % 10) {
            case 0:
            case 1:
                FlipBits(text);
                break;
            case 2:
                Truncate(text);
                break;
            case 3:
                NestDeeply(text);
                break;
            case 4:
            case 5:
                HugeNumber(text);
                break;
            case 6:
            case 7:
                WrongType(text);
                break;
            case 8:
                InvalidUtf8(text);
                break;
            default:
                RepeatOrDrop(text);
                break;
        }
    }
    return text;
}

// One to three single-bit changes. The length stays the same, and two flips that meet on one bit
// cancel out.
void Mutator::FlipBits(std::string& text) {
    if (text.empty()) return;
    const int flips = 1 + static_cast<int>(random_() % 3);
    for (int i = 0; i < flips; ++i)
        text[Index(text.size())] ^= static_cast<char>(1u << (random_() % 8));
}

void Mutator::Truncate(std::string& text) {
    // The new length runs from 0 to the full size, so the result may be empty or unchanged.
    text.resize(Index(text.size() + 1));
}

void Mutator::NestDeeply(std::string& text) {
    // Sometimes just past the readers' limit, sometimes far past it, sometimes left open.
    static constexpr std::array<size_t, 4> kDepths = {200, 257, 5000, 200000};
    const size_t depth = kDepths[random_() % kDepths.size()];
    const bool objects = random_() % 2 == 0;
    const bool closed = random_() % 4 != 0;
    std::string nested;
    // Each object level takes five characters to open and one to close: depth 200 reserves 1202
    // and uses 1201.
    nested.reserve(depth * 6 + 2);
    for (size_t i = 0; i < depth; ++i) nested += objects ? "{\"a\":" : "[";
    nested += "1";
    // One time in four the closing brackets are left out. Otherwise depth 2 gives {"a":{"a":1}} or
    // [[1]].
    if (closed) nested.append(depth, objects ? '}' : ']');
    const size_t at = ValueStart(text);
    text.replace(at, TokenEnd(text, at) - at, nested);
}

void Mutator::HugeNumber(std::string& text) {
    Splice(text, kHugeNumbers[random_() % kHugeNumbers.size()]);
}

void Mutator::WrongType(std::string& text) {
    Splice(text, kWrongTypes[random_() % kWrongTypes.size()]);
}

void Mutator::InvalidUtf8(std::string& text) {
    // Inside a string most of the time, where a reader would otherwise take it in.
    const std::string_view bytes = kInvalidUtf8[random_() % kInvalidUtf8.size()];
    // The size itself is a valid place too, so the bytes can land at the very end or in an empty
    // text.
    size_t at = Index(text.size() + 1);
    if (random_() % 4 != 0) {
        // The next quote may open a string or close one, so some of the bytes still end up between
        // tokens.
        const size_t quote = text.find('"', at);
        if (quote != std::string::npos) at = quote + 1;
    }
    text.insert(at, bytes);
}

void Mutator::RepeatOrDrop(std::string& text) {
    if (text.empty()) return;
    const size_t at = Index(text.size());
    // At least 1, at most 64, and never past the end: at 90 of 100 characters the length is 1 to
    // 10.
    const size_t length = 1 + Index(std::min<size_t>(text.size() - at, 64));
    if (random_() % 2 == 0) {
        const std::string piece = text.substr(at, length);
        // The copy goes anywhere in the text, not necessarily beside the original.
        text.insert(Index(text.size() + 1), piece);
    } else {
        text.erase(at, length);
    }
}

// Replaces the token as a whole: in {"index":12} the value starts at 9 and ends at 11, so the
// piece nan gives {"index":nan}. At the end of the text nothing is replaced and the piece is
// appended.
void Mutator::Splice(std::string& text, std::string_view piece) {
    const size_t at = ValueStart(text);
    text.replace(at, TokenEnd(text, at) - at, piece);
}

size_t Mutator::ValueStart(const std::string& text) {
    if (text.empty()) return 0;
    // A few tries at landing on the start of a value; otherwise anywhere.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const size_t at = Index(text.size());
        // The start of the text counts as if a space came before it, so the whole document can be
        // picked. Keys that follow a comma, space or newline can be picked as well.
        const char before = at > 0 ? text[at - 1] : ' ';
        if (StartsValue(text[at]) &&
            (before == ':' || before == '[' || before == ',' || before == ' ' || before == '\n'))
            return at;
    }
    return Index(text.size() + 1);
}

// Returns the place just after the token, never less than 'at' as long as 'at' lies within the
// text or at its end; the callers subtract the two to get a length. A token that is never closed
// runs to the end of the text.
size_t Mutator::TokenEnd(const std::string& text, size_t at) const {
    if (at >= text.size()) return text.size();
    if (text[at] == '"') {
        for (size_t i = at + 1; i < text.size(); ++i) {
            // Steps over the escaped character, so that \" does not end the string.
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    if (text[at] == '{' || text[at] == '[') {
        // The whole object or array, up to its closing bracket.
        int depth = 0;
        // Brackets inside strings must not count towards the depth.
        bool inString = false;
        for (size_t i = at; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    size_t end = at;
    // A bare token such as a number ends before a separator. If 'at' is itself on one, the length
    // is zero and the piece is inserted there.
    while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' &&
           text[end] != '\n' && text[end] != ' ')
        ++end;
    return end;
}

}  // namespace Fuzz

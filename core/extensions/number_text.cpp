/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale. Parse trims the text, drops a leading plus and succeeds only when the rest is one
 * complete number. Shortest and Plain share ToChars and differ only in whether they force fixed
 * notation.
 */
#include "core/extensions/number_text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <type_traits>

namespace KelvraCore::Utilities::NumberText {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The phrase that ends Parse's failure messages; a type newly instantiated for Parse needs its own
// branch here.
template <class T>
constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<T, int32_t>) return "a 32-bit integer";
    if constexpr (std::is_same_v<T, int64_t>) return "a 64-bit integer";
    if constexpr (std::is_same_v<T, uint32_t>) return "an unsigned 32-bit integer";
    if constexpr (std::is_same_v<T, float>) return "a 32-bit float";
    if constexpr (std::is_same_v<T, double>) return "a 64-bit float";
}

template <class T>
std::string ToChars(T value, std::chars_format format, bool useFormat) {
    // Enough for the plain digits of the largest double (309 integer digits) and a sign.
    std::array<char, 400> text{};
    // Without a format, to_chars picks the shorter of fixed and exponent notation, a choice no
    // chars_format value expresses, hence the flag. When useFormat is false, format is ignored.
    auto result = useFormat ? std::to_chars(text.data(), text.data() + text.size(), value, format)
                            : std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    auto first = text.find_first_not_of(kWhiteSpace);
    // Blank text must leave here, because substr throws when given npos as its start.
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

template <class T>
std::optional<T> Parse(std::string_view text, std::string* failure) {
    std::string_view body = Trim(text);
    // from_chars takes a "-" but not a "+".
    if (body.size() > 1 && body.front() == '+' && body[1] != '-' && body[1] != '+')
        body.remove_prefix(1);
    T value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>) {
        // The general format takes fixed and exponent notation, and also "inf" and "nan", so a
        // parsed value need not be finite.
        result = std::from_chars(body.data(), body.data() + body.size(), value,
                                 std::chars_format::general);
    } else {
        result = std::from_chars(body.data(), body.data() + body.size(), value);
    }
    // The end pointer must reach the end of the body: "12abc" reads 12 but stops at "a", so it is
    // refused.
    if (result.ec == std::errc{} && result.ptr == body.data() + body.size() && !body.empty())
        return value;
    // On success *failure is left untouched. "-1" as uint32_t is reported as not a number of that
    // type rather than out of range, since from_chars takes a minus only for signed types.
    if (failure) {
        *failure = result.ec == std::errc::result_out_of_range
                       ? fmt::format("\"{0}\" is out of the range of {1}.", text, TypeName<T>())
                       : fmt::format("\"{0}\" is not {1}.", text, TypeName<T>());
    }
    return std::nullopt;
}

// The template's body is visible only here, so each type that callers use must be instantiated in
// this list or linking fails.
template std::optional<int32_t> Parse<int32_t>(std::string_view, std::string*);
template std::optional<int64_t> Parse<int64_t>(std::string_view, std::string*);
template std::optional<uint32_t> Parse<uint32_t>(std::string_view, std::string*);
template std::optional<float> Parse<float>(std::string_view, std::string*);
template std::optional<double> Parse<double>(std::string_view, std::string*);

std::string Shortest(float value) {
    return ToChars(value, std::chars_format::general, false);
}
std::string Shortest(double value) {
    return ToChars(value, std::chars_format::general, false);
}
std::string Plain(double value) {
    return ToChars(value, std::chars_format::fixed, true);
}
std::string Plain(float value) {
    return ToChars(value, std::chars_format::fixed, true);
}

}  // namespace KelvraCore::Utilities::NumberText

#include "platform/json/json.h"

#include <array>
#include <charconv>
#include <string>

namespace Engine::Json {
namespace {

// The offset of the bracket that opens level kMaxNestingDepth + 1, outside strings; npos when
// the text stays within the limit. Malformed text may be counted wrongly, but the parser rejects
// it anyway.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxNestingDepth) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<OrderedJson> Parse(std::string_view text, std::string* error) {
    if (size_t at = TooDeepAt(text); at != std::string_view::npos) {
        if (error)
            *error = "objects and arrays are nested more than " + std::to_string(kMaxNestingDepth) +
                     " levels deep (at byte " + std::to_string(at) + ")";
        return std::nullopt;
    }
    try {
        auto json = OrderedJson::parse(text.begin(), text.end());
        if (error) error->clear();
        return json;
    } catch (const OrderedJson::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Dump(const OrderedJson& json) {
    return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

double FloatForText(float value) {
    if (!std::isfinite(value)) return value;
    std::array<char, 64> text{};
    auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double result = value;
    std::from_chars(text.data(), written.ptr, result);
    return result;
}

}  // namespace Engine::Json

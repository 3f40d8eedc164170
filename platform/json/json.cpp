#include "platform/json/json.h"

#include <array>
#include <charconv>

namespace Engine::Json {

std::optional<OrderedJson> Parse(std::string_view text, std::string* error) {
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

#include "core/extensions/numeric_extensions.h"

#include <cmath>

#include "core/extensions/number_text.h"

namespace KelvraCore::Extensions::NumericExtensions {
namespace {

std::vector<std::string> BuildUnits() {
    std::vector<std::string> units = {"K", "M", "B", "T"};
    // Each run goes through a..z; the pattern says which positions are capitals.
    const std::vector<std::string_view> runs = {"aa", "Aa", "AA", "aaa", "Aaa", "AAa", "AAA"};
    for (std::string_view pattern : runs) {
        for (char letter = 0; letter < 26; ++letter) {
            std::string unit(pattern);
            for (char& c : unit) c = static_cast<char>(c + letter);
            units.push_back(std::move(unit));
        }
    }
    return units;
}

// Removes trailing zeros of a head with a point, then a point left at its end.
void TrimHead(std::string& head) {
    if (head.find('.') == std::string::npos) return;
    while (head.back() == '0') head.pop_back();
    if (head.back() == '.') head.pop_back();
}

// "12.34" rounded to one decimal, half away from zero, on the decimal digits themselves (so 0.35
// gives 0.4 although the nearest float is a little below 0.35).
std::string RoundToOneDecimal(std::string digits) {
    auto point = digits.find('.');
    if (point == std::string::npos) return digits;
    if (digits.size() > point + 2) {
        bool up = digits[point + 2] >= '5';
        digits.resize(point + 2);
        if (up) {
            // Carry from the decimal digit leftwards, skipping the point.
            std::size_t i = digits.size();
            for (;;) {
                if (i == 0) {
                    digits.insert(digits.begin(), '1');
                    break;
                }
                --i;
                if (digits[i] == '.') continue;
                if (digits[i] == '9') {
                    digits[i] = '0';
                    continue;
                }
                ++digits[i];
                break;
            }
        }
    }
    TrimHead(digits);
    return digits;
}

}  // namespace

const std::vector<std::string>& ShortenUnits() {
    static const std::vector<std::string> units = BuildUnits();
    return units;
}

std::string ShortenNumber(double value, bool useDecimal) {
    if (!std::isfinite(value)) return "";
    std::string digits = Utilities::NumberText::Plain(std::fabs(value));
    auto point = digits.find('.');
    std::string_view integer = std::string_view(digits).substr(0, point);
    std::string_view fraction = point == std::string::npos
                                    ? std::string_view{}
                                    : std::string_view(digits).substr(point + 1);
    const std::size_t length = integer.size();

    std::string text;
    if (length <= 3) {
        text = integer;
        if (useDecimal && !fraction.empty() && length < 3)
            text += "." + std::string(fraction.substr(0, length == 1 ? 2 : 1));
    } else {
        const std::size_t k = (length + 2) / 3 - 1;  // ceil(L / 3) - 1
        const std::size_t head = length - 3 * k;     // 1, 2 or 3 leading digits before the point
        if (head == 3) {
            text = integer.substr(0, 3);
        } else {
            text = std::string(integer.substr(0, head)) + "." +
                   std::string(integer.substr(head, 3 - head));
            TrimHead(text);
        }
        text += ShortenUnits()[k - 1];
    }
    return value < 0 ? "-" + text : text;
}

std::string ToStringWithOneDecimalIfHas(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = RoundToOneDecimal(Utilities::NumberText::Plain(std::fabs(value)));
    // A value that rounds to zero shows as 0, without a sign.
    return value < 0 && text != "0" ? "-" + text : text;
}

}  // namespace KelvraCore::Extensions::NumericExtensions

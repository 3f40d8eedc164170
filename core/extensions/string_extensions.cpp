/*
 * Parses separated number lists, wraps text in markup tags and formats durations. Both list
 * functions go through GetList, which splits the text, parses each piece with NumberText and logs
 * the pieces that fail. The markup helpers return new strings, so they can be nested.
 */
#include "core/extensions/string_extensions.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "core/extensions/color_extensions.h"
#include "core/extensions/number_text.h"
#include "platform/engine/log.h"

namespace KelvraCore::Extensions::StringExtensions {
namespace {

// The pieces are views into text, so they must not outlive it. "5//7" split at "/" gives "5" and
// "7".
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text,
                                                 std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would match at every position without moving start, and the loop would
    // never end; the whole text is one piece instead.
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        // After the last piece this steps past text.size(), which ends the loop.
        start = end + separator.size();
    }
    return pieces;
}

// A skipped piece leaves no gap, so later values move down an index. A piece of only white space
// is not empty, so it counts as a failure and is logged.
template <class T>
std::vector<T> GetList(std::string_view str, std::string_view separator, std::string_view error) {
    std::vector<T> list;
    for (std::string_view piece : SplitDroppingEmpty(str, separator)) {
        std::string failure;
        if (auto value = Utilities::NumberText::Parse<T>(piece, &failure)) {
            list.push_back(*value);
        } else {
            Engine::Log::Error(fmt::format("{0}\n{1}", error, failure));
        }
    }
    return list;
}

}  // namespace

std::vector<int> GetIntList(std::string_view str, std::string_view separator) {
    return GetList<int32_t>(str, separator, "Value in string was not an int.");
}

std::vector<float> GetFloatList(std::string_view str, std::string_view separator) {
    return GetList<float>(str, separator, "Value in string was not an float.");
}

std::string Color(std::string_view text, Engine::Color color) {
    auto bytes = ColorExtensions::ToBytes(color);
    return fmt::format("<color=#{0:02X}{1:02X}{2:02X}{3:02X}>{4}</color>", bytes[0], bytes[1],
                       bytes[2], bytes[3], text);
}

std::string Size(std::string_view text, int size) {
    return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string Bold(std::string_view text) {
    return fmt::format("<b>{0}</b>", text);
}

std::string Italic(std::string_view text) {
    return fmt::format("<i>{0}</i>", text);
}

std::string ToTime(float second) {
    if (!std::isfinite(second)) return "00:00:00";
    // The sign is not shown; whole seconds only.
    double total = std::trunc(std::fabs(static_cast<double>(second)));
    // The remainders are taken in double, so a huge duration is already below 60 or 24 when cast
    // to int. 90061 seconds gives 1 second, 1501 mod 60 = 1 minute and 25 mod 24 = 1 hour:
    // 01:01:01.
    double seconds = std::fmod(total, 60.0);
    double minutes = std::fmod(std::floor(total / 60.0), 60.0);
    double hours = std::fmod(std::floor(total / 3600.0), 24.0);
    return fmt::format("{0:02}:{1:02}:{2:02}", static_cast<int>(hours), static_cast<int>(minutes),
                       static_cast<int>(seconds));
}

std::string GetOnlyCharacters(std::string_view text) {
    std::string letters;
    // Explicit ranges ignore the locale and drop the bytes of multi-byte UTF-8 characters, which
    // all lie outside ASCII.
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters.push_back(c);
    return letters;
}

}  // namespace KelvraCore::Extensions::StringExtensions

/*
 * Builds one rich-text log line from up to three parts, wrapping each from the inside out: style,
 * then size, then colour.
 */
#include "core/extensions/debug_log_extensions.h"

#include "core/extensions/string_extensions.h"

namespace KelvraCore::Extensions::DebugLogExtensions {

std::string GetText(std::string_view message, std::optional<std::string_view> caller,
                    std::optional<Engine::Color> color) {
    using namespace StringExtensions;
    std::string text = Color(Size(Italic("~temp "), 8), Engine::Color::Grey());
    // Only nullopt drops this part; an empty caller still prints "[]: ".
    if (caller) text += Color(Size(fmt::format("[{0}]: ", *caller), 10), Engine::Color::White());
    std::string body = Size(Bold(message), 12);
    text += color ? Color(body, *color) : body;
    text += '\n';
    return text;
}

}  // namespace KelvraCore::Extensions::DebugLogExtensions

#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/math.h"

// The framework's coloured developer logging. The Log and LogError calls stay in the code as notes
// for developers but print nothing in the game; GetText is the line they would show.
namespace KelvraCore::Extensions::DebugLogExtensions {

// "~temp " in italics at size 8 in grey; then, with a caller, "[caller]: " at size 10 in white;
// then the message in bold at size 12, in the given colour when there is one; then a line break.
std::string GetText(std::string_view message, std::optional<std::string_view> caller = std::nullopt,
                    std::optional<Engine::Color> color = std::nullopt);

// Any message the formatting library can write.
template <class Message>
requires(!std::is_convertible_v<const Message&, std::string_view>) std::string
    GetText(const Message& message, std::optional<std::string_view> caller = std::nullopt,
            std::optional<Engine::Color> color = std::nullopt) {
    return GetText(std::string_view(fmt::format("{}", message)), caller, color);
}

namespace Detail {
template <class T>
concept NotAColor = !std::is_same_v<std::remove_cvref_t<T>, Engine::Color> &&
                    !std::is_same_v<std::remove_cvref_t<T>, std::optional<Engine::Color>>;
}

// A message, optionally with a colour.
template <class Message>
void Log(const Message&, std::optional<Engine::Color> = std::nullopt) {}
// A message with its caller or scene-object context, optionally with a colour.
template <class Message, Detail::NotAColor Caller>
void Log(const Message&, const Caller&, std::optional<Engine::Color> = std::nullopt) {}

template <class Message>
void LogError(const Message&, std::optional<Engine::Color> = std::nullopt) {}
template <class Message, Detail::NotAColor Caller>
void LogError(const Message&, const Caller&, std::optional<Engine::Color> = std::nullopt) {}

}  // namespace KelvraCore::Extensions::DebugLogExtensions

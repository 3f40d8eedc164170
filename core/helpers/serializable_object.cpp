/*
 * Converts between a live variant value and the pair kept in the save file, a type number and a
 * text. On the way out, SetValue derives both from the live value through two visitors; on the way
 * in, OnAfterDeserialize picks a parser by the stored type and rebuilds the live value from the
 * text. Writers and readers come in matching pairs, such as Joined with ParseComponents and Pack
 * with Unpack, so a format changed on one side must change on the other, and text already saved
 * must still parse.
 */
#include "core/helpers/serializable_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "core/extensions/color_extensions.h"
#include "core/extensions/number_text.h"
#include "platform/engine/log.h"

namespace KelvraCore::Helpers {
namespace {

namespace NumberText = Utilities::NumberText;
using DataType = SerializableObject::DataType;
using Value = SerializableObject::Value;

// Inherits from several lambdas and merges their call operators into one overload set, which lets
// std::visit choose a lambda by the alternative's type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;  // clang before 17 does not deduce it for aggregates

std::string Text(int32_t v) {
    return std::to_string(v);
}
std::string Text(int64_t v) {
    return std::to_string(v);
}
std::string Text(float v) {
    return NumberText::Shortest(v);
}
std::string Text(double v) {
    return NumberText::Shortest(v);
}

// The separator depends on the text built so far, so none precedes the first part: 1, -2, 3 gives
// "1_-2_3". ParseComponents splits at the same "_".
template <class... Parts>
std::string Joined(Parts... parts) {
    std::string text;
    ((text += (text.empty() ? "" : "_") + Text(parts)), ...);
    return text;
}

// Colour bytes packed red in the lowest byte, alpha in the highest.
uint32_t Pack(Engine::Color color) {
    auto b = Extensions::ColorExtensions::ToBytes(color);
    // Each byte is widened before the shift, which keeps the top byte out of the sign bit of an
    // int. Red and alpha 255 with green and blue 0 give 0xFF0000FF, stored as 4278190335.
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

// Inverse of Pack: 4278190335 splits into the bytes 255, 0, 0, 255 again.
Engine::Color Unpack(uint32_t packed) {
    return Extensions::ColorExtensions::FromBytes(
        {static_cast<uint8_t>(packed & 0xFF), static_cast<uint8_t>((packed >> 8) & 0xFF),
         static_cast<uint8_t>((packed >> 16) & 0xFF), static_cast<uint8_t>((packed >> 24) & 0xFF)});
}

// Ignores case, so it reads the "True" and "False" that GetSerializedValue writes as well as
// "true" or "TRUE".
std::optional<bool> ParseBool(std::string_view text, std::string& failure) {
    std::string lower(NumberText::Trim(text));
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    failure = fmt::format("\"{0}\" is neither True nor False.", text);
    return std::nullopt;
}

// The pieces between "_", parsed in order as Component; nothing unless there are exactly N.
template <class Component, std::size_t N>
std::optional<std::array<Component, N>> ParseComponents(std::string_view text,
                                                        std::string& failure) {
    std::array<Component, N> components{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t end = text.find('_', start);
        bool last = i + 1 == N;
        // A separator must follow each piece except the last, so one test catches both too few and
        // too many. For N = 2, "1" fails at the first piece, where no "_" follows, and "1_2_3"
        // fails at the second, where one still does.
        if (last != (end == std::string_view::npos)) {
            failure = fmt::format("\"{0}\" does not have {1} parts separated by \"_\".", text, N);
            return std::nullopt;
        }
        if (last) end = text.size();
        auto component = NumberText::Parse<Component>(text.substr(start, end - start), &failure);
        if (!component) return std::nullopt;
        components[i] = *component;
        // After the last piece this points past the end of the text, but the loop ends before it
        // is used.
        start = end + 1;
    }
    return components;
}

// T is the exact alternative to store, so an int32_t result stays Int and an int64_t result stays
// Long.
template <class T>
std::optional<Value> AsValue(std::optional<T> parsed) {
    if (!parsed) return std::nullopt;
    return Value{*parsed};
}

// The live value for a stored type and text; nothing when the text does not parse.
std::optional<Value> ParseValue(DataType type, const std::string& text, std::string& failure) {
    switch (type) {
        case DataType::Int:
            return AsValue(NumberText::Parse<int32_t>(text, &failure));
        case DataType::Float:
            return AsValue(NumberText::Parse<float>(text, &failure));
        // A string is taken as it stands, without trimming, and cannot fail.
        case DataType::String:
            return Value{text};
        case DataType::Bool:
            return AsValue(ParseBool(text, failure));
        case DataType::Long:
            return AsValue(NumberText::Parse<int64_t>(text, &failure));
        case DataType::Double:
            return AsValue(NumberText::Parse<double>(text, &failure));
        case DataType::Vector2:
            if (auto c = ParseComponents<float, 2>(text, failure))
                return Value{Engine::Vector2{(*c)[0], (*c)[1]}};
            return std::nullopt;
        case DataType::Vector2Int:
            if (auto c = ParseComponents<int32_t, 2>(text, failure))
                return Value{Engine::Vector2Int{(*c)[0], (*c)[1]}};
            return std::nullopt;
        case DataType::Vector3:
            if (auto c = ParseComponents<float, 3>(text, failure))
                return Value{Engine::Vector3{(*c)[0], (*c)[1], (*c)[2]}};
            return std::nullopt;
        case DataType::Vector3Int:
            if (auto c = ParseComponents<int32_t, 3>(text, failure))
                return Value{Engine::Vector3Int{(*c)[0], (*c)[1], (*c)[2]}};
            return std::nullopt;
        case DataType::Quaternion:
            if (auto c = ParseComponents<float, 4>(text, failure))
                return Value{Engine::Quaternion{(*c)[0], (*c)[1], (*c)[2], (*c)[3]}};
            return std::nullopt;
        case DataType::Color:
            if (auto packed = NumberText::Parse<uint32_t>(text, &failure))
                return Value{Unpack(*packed)};
            return std::nullopt;
        // Both succeed with an absent value whatever the text says, so reading back "Unknown" logs
        // no error.
        case DataType::Null:
        case DataType::Unknown:
            return Value{};
    }
    // Reached when the number from the file matches no enumerator, for example 50. The switch has
    // no default, so a new DataType needs its own case above or it ends up here.
    failure = fmt::format("{0} is not a known data type.", static_cast<int32_t>(type));
    return std::nullopt;
}

}  // namespace

void SerializableObject::SetValue(Value value) {
    // The value must be in place first, since both getters below compute their results from
    // value_.
    value_ = std::move(value);
    dataType_ = GetDataType();
    serializedValue_ = GetSerializedValue();
}

SerializableObject::DataType SerializableObject::GetDataType() const {
    // Each alternative has a lambda of its exact type, which beats any converting one; bool
    // therefore does not land in the int32_t lambda. The order of the lambdas has no effect.
    return std::visit(Overloaded{
                          [](std::monostate) { return DataType::Null; },
                          [](int32_t) { return DataType::Int; },
                          [](float) { return DataType::Float; },
                          [](const std::string&) { return DataType::String; },
                          [](bool) { return DataType::Bool; },
                          [](int64_t) { return DataType::Long; },
                          [](double) { return DataType::Double; },
                          [](Engine::Vector2) { return DataType::Vector2; },
                          [](Engine::Vector2Int) { return DataType::Vector2Int; },
                          [](Engine::Vector3) { return DataType::Vector3; },
                          [](Engine::Vector3Int) { return DataType::Vector3Int; },
                          [](Engine::Quaternion) { return DataType::Quaternion; },
                          [](Engine::Color) { return DataType::Color; },
                          [](UnknownValue) { return DataType::Unknown; },
                      },
                      value_);
}

std::string SerializableObject::GetSerializedValue() const {
    // The generic lambda at the end takes what has no lambda of its own: int32_t, float, int64_t
    // and double, each through its Text overload. On an equally good match the non-template lambda
    // wins, so bool and strings do not reach it.
    return std::visit(Overloaded{
                          [](std::monostate) -> std::string { return "null"; },
                          [](const std::string& v) { return v; },
                          [](bool v) -> std::string { return v ? "True" : "False"; },
                          [](Engine::Vector2 v) { return Joined(v.x, v.y); },
                          [](Engine::Vector2Int v) { return Joined(v.x, v.y); },
                          [](Engine::Vector3 v) { return Joined(v.x, v.y, v.z); },
                          [](Engine::Vector3Int v) { return Joined(v.x, v.y, v.z); },
                          [](Engine::Quaternion v) { return Joined(v.x, v.y, v.z, v.w); },
                          [](Engine::Color v) { return std::to_string(Pack(v)); },
                          [](UnknownValue) -> std::string { return "Unknown"; },
                          [](auto number) { return Text(number); },
                      },
                      value_);
}

// Only the type and text are JSON fields, so this must run after a read to make the live value
// agree with them. Type 7 with "3_4" gives Vector2Int{3, 4}; with "3_4_5" the error is logged and
// the value stays absent. The stored type and text are not touched on any path.
void SerializableObject::OnAfterDeserialize() {
    // Cleared before the early returns and the parse, so that no earlier value survives when they
    // yield nothing.
    value_ = std::monostate{};
    if (NumberText::IsBlank(serializedValue_)) return;
    // "null" is the text of an absent value; only a string can be the word itself. (It is also
    // what a fresh object holds when the file has no text for it.)
    if (serializedValue_ == "null" && dataType_ != DataType::String) return;
    std::string failure;
    if (auto parsed = ParseValue(dataType_, serializedValue_, failure)) {
        value_ = std::move(*parsed);
    } else {
        Engine::Log::Error(fmt::format(
            "SerializableObject: the saved value of data type {0} could not be read ({1}); it "
            "reads as absent.",
            static_cast<int32_t>(dataType_), failure));
    }
}

}  // namespace KelvraCore::Helpers

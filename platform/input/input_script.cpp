/*
 * Turns script text into a time-ordered list of ScriptActions, or into one error message. Load
 * reads a file and hands its text to Parse, which cuts it into lines and gives each one to
 * ParseLine. ParseLine checks the JSON and fills the action. The first bad line ends the parse,
 * and the actions read before it are dropped, so a caller gets a whole script or none.
 */
#include "platform/input/input_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/json/json.h"

namespace Engine {
namespace {

using JsonValue = Json::OrderedJson;

std::string_view Trim(std::string_view s) {
    // The set includes \r because Parse splits at \n only, and CRLF files leave one at each line's
    // end.
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Reads one line into action; returns the problem, empty when the line is good.
std::string ParseLine(std::string_view text, ScriptAction& action) {
    std::string error;
    auto parsed = Json::Parse(text, &error);
    if (!parsed) return "not valid JSON (" + error + ")";
    const JsonValue& j = *parsed;
    if (!j.is_object()) return "expected a JSON object";

    static constexpr std::string_view kKeys[] = {"t", "phase", "x", "y", "space", "tap", "finger"};
    // Unknown keys are refused so that a misspelt "finger" does not quietly play as finger 0.
    for (const auto& [key, value] : j.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            return fmt::format("unknown key \"{}\"", key);

    if (!j.contains("t") || !j["t"].is_number())
        return "\"t\" (game time in seconds) must be a number";
    action.t = j["t"].get<double>();
    // NaN < 0.0 is false, so the sign test alone would let NaN through, and NaN would break the
    // ordering that the sort in Parse needs.
    if (!std::isfinite(action.t) || action.t < 0.0) return "\"t\" must be zero or more";

    if (j.contains("finger")) {
        const JsonValue& finger = j["finger"];
        if (!finger.is_number_integer() || !Json::FromJson(finger, action.finger) ||
            action.finger < 0)
            return "\"finger\" must be a whole number, zero or more";
    }

    if (j.contains("tap")) {
        if (!j["tap"].is_string() || j["tap"].get<std::string>().empty())
            return "\"tap\" must be the name of an element";
        // A tap gets its position from its element, so keys that would be ignored are errors.
        for (const char* key : {"phase", "x", "y", "space"})
            if (j.contains(key)) return fmt::format("a tap takes no \"{}\"", key);
        action.kind = ScriptAction::Kind::Tap;
        action.target = j["tap"].get<std::string>();
        return {};
    }

    if (!j.contains("phase")) return "expected \"phase\" (down, move or up) or \"tap\"";
    const JsonValue& phase = j["phase"];
    // A phase that is not a string is dumped as JSON, so the message below can show what was
    // written.
    std::string name = phase.is_string() ? phase.get<std::string>() : Json::Dump(phase);
    if (name == "down")
        action.phase = PointerAction::Down;
    else if (name == "move")
        action.phase = PointerAction::Move;
    else if (name == "up")
        action.phase = PointerAction::Up;
    else
        return fmt::format("unknown phase \"{}\" (expected down, move or up)", name);
    // All three phases need both coordinates, "up" included. The pointers write straight into the
    // action.
    for (auto [key, coordinate] : {std::pair{"x", &action.position.x}, {"y", &action.position.y}})
        if (!j.contains(key) || !j[key].is_number() || !Json::FromJson(j[key], *coordinate))
            return fmt::format("\"{}\" must be a number within a float's range", key);
    if (j.contains("space")) {
        const JsonValue& space = j["space"];
        if (space == "world")
            action.world = true;
        else if (space != "window")
            return fmt::format("unknown space {} (expected \"window\" or \"world\")",
                               Json::Dump(space));
    }
    return {};
}

}  // namespace

InputScriptParse InputScript::Parse(std::string_view text, std::string source) {
    InputScript script;
    script.source_ = std::move(source);
    int lineNumber = 0;
    size_t at = 0;
    // The <= gives the text after the last newline its own pass, even when it is empty. For "a\n"
    // the passes start at 0 and 2, then at becomes 3 and the loop ends.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(at, end - at));
        at = end + 1;
        // Counted before blank and # lines are skipped, so messages give the line's real place in
        // the file.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        ScriptAction action;
        action.line = lineNumber;
        if (std::string problem = ParseLine(line, action); !problem.empty())
            return {std::nullopt, fmt::format("{}:{}: {}", script.source_, lineNumber, problem)};
        script.actions_.push_back(std::move(action));
    }
    // The player stops at the first action that is not due, so a late entry ahead of an early one
    // would hold it up. A stable sort keeps a down before an up written with the same t.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.t < b.t; });
    return {std::move(script), {}};
}

InputScriptParse InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, fmt::format("cannot read the input script \"{}\"", path)};
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return {std::nullopt, fmt::format("cannot read the input script \"{}\"", path)};
    return Parse(text.str(), path);
}

}  // namespace Engine

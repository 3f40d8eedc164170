/*
 * Sends each message to the live captures, the console and an optional file, in that order. Info,
 * Warning and Error all end in Write, which reads its targets from one shared state. Captures
 * receive the text with its markup, a terminal gets it as escape codes, and the file or a
 * redirected console gets it stripped.
 */
#include "platform/engine/log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>

namespace Engine::Log {
namespace {

// The log is the one process-wide service that everything may reach; it is only used on the
// main thread (worker jobs never log).
struct LogState {
    bool consoleEnabled = true;
    std::unique_ptr<std::ofstream> file;
    // Not owned: a Capture enters itself when constructed and leaves when destroyed.
    std::vector<Capture*> captures;
};

LogState& State() {
    // Built on first use, so logging already works while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

bool IsTerminal(FILE* stream) {
    return isatty(fileno(stream)) == 1;
}

// Turns <color=#RRGGBBAA> into a 24-bit terminal colour, <b> into bold; drops the rest.
std::string ToTerminal(std::string_view text) {
    static const std::regex tag(R"(<(/?)(color|b|i|size)(=#?([0-9A-Fa-f]{6,8}|\d+))?>)");
    std::string in(text), out;
    auto begin = std::sregex_iterator(in.begin(), in.end(), tag);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        out.append(in, last, m.position() - last);
        last = m.position() + m.length();
        bool closing = m[1].length() > 0;
        std::string name = m[2];
        if (name == "color") {
            if (closing) {
                out += "\x1b[39m";
            } else if (m[4].length() >= 6) {
                // Only the first six digits count and the alpha is dropped: FF800080 becomes 255,
                // 128, 0.
                unsigned v = std::stoul(m[4].str().substr(0, 6), nullptr, 16);
                out += "\x1b[38;2;" + std::to_string((v >> 16) & 255) + ";" +
                       std::to_string((v >> 8) & 255) + ";" + std::to_string(v & 255) + "m";
            }
        } else if (name == "b") {
            out += closing ? "\x1b[22m" : "\x1b[1m";
        }
    }
    out.append(in, last, std::string::npos);
    // The final reset keeps a tag left open from colouring the lines that follow.
    return out + "\x1b[0m";
}

}  // namespace

std::string StripMarkup(std::string_view text) {
    // Static because compiling a regex is costly. Named values such as color=red match here too.
    static const std::regex tag(R"(</?(color|b|i|size)(=#?[0-9A-Za-z]+)?>)");
    return std::regex_replace(std::string(text), tag, "");
}

void Write(Level level, std::string_view message) {
    auto& state = State();
    for (Capture* c : state.captures) c->lines_.push_back({level, std::string(message)});
    const char* prefix = level == Level::Error     ? "[error] "
                         : level == Level::Warning ? "[warn] "
                                                   : "";
    if (state.consoleEnabled) {
        // The terminal check is made per stream, so with stdout redirected to a file, errors on a
        // terminal keep their colours.
        FILE* stream = level == Level::Error ? stderr : stdout;
        std::string shown = IsTerminal(stream) ? ToTerminal(message) : StripMarkup(message);
        std::fprintf(stream, "%s%s\n", prefix, shown.c_str());
        if (level == Level::Error) std::fflush(stream);
    }
    if (state.file) {
        *state.file << prefix << StripMarkup(message) << '\n';
        // Flushed after each message, so the last lines are in the file even if the process
        // crashes.
        state.file->flush();
    }
}

void Info(std::string_view message) {
    Write(Level::Info, message);
}
void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
void Error(std::string_view message) {
    Write(Level::Error, message);
}

bool SetFile(const std::string& path) {
    auto& state = State();
    // The old file is closed first, so when the new one cannot be opened file logging is off. An
    // empty path just turns it off and succeeds; an existing file is appended to.
    state.file.reset();
    if (path.empty()) return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) return false;
    state.file = std::move(file);
    return true;
}

void SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

Capture::Capture() {
    State().captures.push_back(this);
}

Capture::~Capture() {
    auto& c = State().captures;
    // Removes by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

std::vector<std::string> Capture::Errors() const {
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l.level == Level::Error) out.push_back(l.text);
    return out;
}

}  // namespace Engine::Log

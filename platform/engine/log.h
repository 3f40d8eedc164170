#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's log. Messages may carry rich-text markup (<color=#RRGGBBAA>, <b>, <i>, <size=N>);
// the console shows colours as terminal colours when it can, files get the plain text.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;  // as logged, markup included
};

void Info(std::string_view message);
void Warning(std::string_view message);
// Errors go to standard error.
void Error(std::string_view message);
void Write(Level level, std::string_view message);

// Also append every line (markup removed) to this file; empty path stops it.
bool SetFile(const std::string& path);
// Silences the console while tests run; files and captures still receive lines.
void SetConsoleEnabled(bool enabled);

// Removes the rich-text tags, leaving the text between them.
std::string StripMarkup(std::string_view text);

// Collects every line logged while it lives (tests, the developer console).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Errors() const;
    void Clear() { lines_.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<Line> lines_;
};

}  // namespace Engine::Log

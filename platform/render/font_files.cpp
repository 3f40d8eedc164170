/*
 * Looks for the DejaVu Sans file in a fixed list of folders and returns the first match, so the
 * order of the list is the order of preference.
 */
#include "platform/render/font_files.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace Engine {

std::string FindDefaultFontFile(bool bold) {
    // Debian and most distributions, then other common layouts.
    static constexpr std::array<const char*, 4> kFolders = {
        "/usr/share/fonts/truetype/dejavu/",
        "/usr/share/fonts/dejavu/",
        "/usr/share/fonts/TTF/",
        "/usr/local/share/fonts/",
    };
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* folder : kFolders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / file;
        std::error_code ec;
        // The error_code overload reports a missing or unreadable folder as false instead of
        // throwing, and the search moves on.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

}  // namespace Engine

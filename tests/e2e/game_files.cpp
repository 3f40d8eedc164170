/*
 * Reads the files of a finished run back as text or JSON; a save value is found by walking the
 * parallel keys and values arrays of nested maps.
 */
#include "e2e/game_files.h"

#include <fstream>
#include <sstream>

namespace E2E {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<Json> ReadLines(const std::string& path) {
    std::vector<Json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(Json::parse(line));
    return lines;
}

Json ReadJson(const std::string& path) {
    return Json::parse(ReadAll(path), nullptr, false);
}

std::optional<std::string> SavedValue(const std::string& saveFile, int key) {
    Json doc = Json::parse(ReadAll(saveFile), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    const Json& map = doc["saveParamsMap"];
    for (size_t i = 0; i < map["keys"].size(); ++i) {
        if (map["keys"][i] != key) continue;
        // The same index serves both arrays; below the key, the first entry is taken at each of
        // three levels without looking at its own key.
        const Json& value = map["values"][i]["values"][0]["values"][0]["values"][0];
        return value["serializedValue"].get<std::string>();
    }
    return std::nullopt;
}

}  // namespace E2E

/*
 * Looks up object templates registered by code and reads JSON data assets from disk. Templates
 * live in a map keyed by resource path, while data is read and parsed again on each load, with no
 * cache. LoadAllData lists a folder and sends each file through LoadData, so single and bulk loads
 * fail in the same way, with MissingResourceError.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/json/json.h"

#ifndef JM_ASSETS_DIR
#define JM_ASSETS_DIR "assets"
#endif

namespace Engine {

namespace fs = std::filesystem;

Resources::Resources(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

std::string Resources::DefaultAssetsDir() {
    // An environment variable that is set but empty counts as unset, so the built-in folder is
    // used.
    if (const char* env = std::getenv("JM_ASSETS_DIR"); env && *env) return env;
    return JM_ASSETS_DIR;
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    // Registering a path again replaces its builder.
    templates_[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) const {
    return templates_.count(path) > 0;
}

const Resources::TemplateBuilder& Resources::GetTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    if (it == templates_.end()) throw MissingResourceError(path, "object template");
    return it->second;
}

bool Resources::HasData(const std::string& path) const {
    return fs::is_regular_file(fs::path(assetsDir_) / (path + ".json"));
}

Resources::Json Resources::LoadData(const std::string& path) const {
    fs::path file = fs::path(assetsDir_) / (path + ".json");
    std::ifstream in(file);
    if (!in) throw MissingResourceError(path, "data asset");
    std::stringstream text;
    text << in.rdbuf();
    // Invalid JSON raises the same error type as an absent file, with the parser's message in the
    // text, so callers need only one handler.
    std::string error;
    auto data = Engine::Json::Parse(text.str(), &error);
    if (!data) throw MissingResourceError(path, "valid data asset (" + error + ")");
    return std::move(*data);
}

std::vector<std::pair<std::string, Resources::Json>> Resources::LoadAllData(
    const std::string& folder, const DamagedAsset& onDamaged) const {
    std::vector<std::pair<std::string, Json>> out;
    fs::path dir = fs::path(assetsDir_) / folder;
    // With the error code, a folder that is absent or cannot be examined gives an empty list
    // instead of an exception.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory iteration has no defined order; sorting makes the result the same on each machine.
    std::sort(names.begin(), names.end());
    for (const auto& n : names) {
        // An asset directly under the assets folder gets no leading slash: "a" for an empty
        // folder, "cfg/a" for the folder "cfg".
        std::string path = folder.empty() ? n : folder + "/" + n;
        if (!onDamaged) {
            out.emplace_back(path, LoadData(path));
            continue;
        }
        // One bad file is reported and left out, and the loop goes on with the rest.
        try {
            out.emplace_back(path, LoadData(path));
        } catch (const MissingResourceError& e) {
            onDamaged(path, e.what());
        }
    }
    return out;
}

}  // namespace Engine

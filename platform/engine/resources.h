#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json_fwd.h"

namespace Engine {

class GameObject;

// A template or data asset that authored content asks for but that does not exist.
class MissingResourceError : public std::runtime_error {
public:
    explicit MissingResourceError(const std::string& path, const std::string& what = "resource")
        : std::runtime_error("Missing " + what + " at resource path \"" + path + "\""),
          path_(path) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Object templates (built by code) and data assets (JSON files under the assets folder), both
// addressed by resource path such as "KelvraCore/Initializer/KelvraCore".
class Resources {
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;
    using Json = Engine::Json::OrderedJson;

    explicit Resources(std::string assetsDir = DefaultAssetsDir());

    void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    bool HasTemplate(const std::string& path) const;
    // Throws MissingResourceError naming the path.
    const TemplateBuilder& GetTemplate(const std::string& path) const;

    // Reads "<assets>/<path>.json"; throws MissingResourceError when absent or not valid JSON.
    Json LoadData(const std::string& path) const;
    bool HasData(const std::string& path) const;
    // Every data asset directly in the folder, ordered by file name, as (path, data). With
    // onDamaged, a file that is not valid JSON is reported to it and skipped instead of thrown.
    using DamagedAsset = std::function<void(const std::string& path, const std::string& why)>;
    std::vector<std::pair<std::string, Json>> LoadAllData(const std::string& folder,
                                                          const DamagedAsset& onDamaged = {}) const;

    const std::string& assetsDir() const { return assetsDir_; }
    static std::string DefaultAssetsDir();

private:
    std::string assetsDir_;
    std::map<std::string, TemplateBuilder> templates_;
};

}  // namespace Engine

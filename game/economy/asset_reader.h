#pragma once

#include <string>

#include "platform/engine/math.h"
#include "platform/engine/resources.h"

namespace Game {

// Reads the members of an authored layout asset into fields that already hold their defaults.
// A member that is missing keeps the default silently; one of the wrong shape keeps it too, with
// an error naming the asset and the member. Nothing here throws.
class AssetReader {
public:
    using Json = Engine::Resources::Json;

    // what names the asset for people ("Play area settings"), path is its resource path.
    AssetReader(const Json& asset, std::string what, std::string path);

    // False (logged) when the asset is not an object; its members then all keep their defaults.
    bool IsObject() const { return isObject_; }

    void Read(const char* key, float& out) const;
    void Read(const char* key, int& out) const;
    // [x, y] or [x, y, z] of finite numbers.
    void Read(const char* key, Engine::Vector3& out) const;
    // "#RRGGBB" or "#RRGGBBAA".
    void Read(const char* key, Engine::Color& out) const;
    // A member object read by a reader of its own, named "key.member" in errors.
    AssetReader Member(const char* key) const;

    // Logs that the member holds something the game cannot use and keeps its default.
    void Complain(const char* key, const std::string& expected) const;

private:
    AssetReader(const Json* asset, std::string what, std::string path, std::string prefix);
    const Json* Find(const char* key) const;

    const Json* asset_;
    std::string what_;
    std::string path_;
    std::string prefix_;  // "playAreaBounds." for a member object
    bool isObject_;
};

}  // namespace Game

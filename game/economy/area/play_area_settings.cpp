#include "game/economy/area/play_area_settings.h"

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game {

namespace {

using Json = Engine::Resources::Json;

void ReadVector(const Json& json, const char* key, Engine::Vector3& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array() || it->size() < 2 || it->size() > 3) {
        Engine::Log::Error(std::string("Play area settings: ") + key + " is not [x, y, z]");
        return;
    }
    out.x = (*it)[0].get<float>();
    out.y = (*it)[1].get<float>();
    out.z = it->size() == 3 ? (*it)[2].get<float>() : 0.f;
}

void ReadBounds(const Json& json, const char* key, AreaBounds& out) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_object()) {
        Engine::Log::Error(std::string("Play area settings: ") + key + " is not a box");
        return;
    }
    ReadVector(*it, "center", out.center);
    ReadVector(*it, "extents", out.extents);
}

}  // namespace

PlayAreaSettings PlayAreaSettings::FromJson(const Json& json) {
    PlayAreaSettings s;
    try {
        ReadBounds(json, "playAreaBounds", s.playAreaBounds);
        ReadBounds(json, "spawnAreaBounds", s.spawnAreaBounds);
        s.colliderThickness = json.value("colliderThickness", s.colliderThickness);
        ReadVector(json, "agentGroupsActivatePoint", s.agentGroupsActivatePoint);
        ReadVector(json, "particleLeftPoint", s.particleLeftPoint);
        ReadVector(json, "particleRightPoint", s.particleRightPoint);
        s.trayMargin = json.value("trayMargin", s.trayMargin);
        s.trayOrder = json.value("trayOrder", s.trayOrder);
    } catch (const Json::exception& e) {
        Engine::Log::Error(std::string("Play area settings: ") + e.what());
    }
    return s;
}

PlayAreaSettings PlayAreaSettings::Load(const Engine::Resources& resources,
                                        const std::string& path) {
    return FromJson(resources.LoadData(path));
}

}  // namespace Game

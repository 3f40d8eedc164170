/*
 * Reads the play area's layout from JSON over a default-built PlayAreaSettings, so a field that
 * AssetReader leaves alone keeps its default. Load passes the asset's path on so that errors can
 * name it.
 */
#include "game/economy/area/play_area_settings.h"

#include "game/economy/asset_reader.h"
#include "platform/json/json.h"

namespace Game {

namespace {

// The centre and the extents fall back separately: a box with only "center" keeps its default
// extents. If the box itself is missing or not an object, both reads leave out untouched.
void ReadBounds(const AssetReader& asset, const char* key, AreaBounds& out) {
    const AssetReader box = asset.Member(key);
    box.Read("center", out.center);
    box.Read("extents", out.extents);
}

}  // namespace

PlayAreaSettings PlayAreaSettings::FromJson(const Engine::Resources::Json& json,
                                            const std::string& path) {
    PlayAreaSettings s;
    const AssetReader asset(json, "Play area settings", path);
    ReadBounds(asset, "playAreaBounds", s.playAreaBounds);
    ReadBounds(asset, "spawnAreaBounds", s.spawnAreaBounds);
    asset.Read("colliderThickness", s.colliderThickness);
    asset.Read("agentGroupsActivatePoint", s.agentGroupsActivatePoint);
    asset.Read("particleLeftPoint", s.particleLeftPoint);
    asset.Read("particleRightPoint", s.particleRightPoint);
    asset.Read("trayMargin", s.trayMargin);
    asset.Read("trayOrder", s.trayOrder);
    return s;
}

PlayAreaSettings PlayAreaSettings::Load(const Engine::Resources& resources,
                                        const std::string& path) {
    return FromJson(resources.LoadData(path), path);
}

}  // namespace Game

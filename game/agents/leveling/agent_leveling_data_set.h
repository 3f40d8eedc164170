#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/art/jelly_look.h"
#include "platform/engine/math.h"
#include "platform/engine/resources.h"
#include "platform/render/renderer.h"

namespace Game {

// One colour of a leveling index. Its jelly texture and UI sprite are generated from `look`.
struct ColoringData {
    int32_t coloringIndex = 0;
    Engine::Color baseColor = Engine::Color::White();
    Art::JellyLook look;  // baseColor plus the decoration of the leveling index
};

// One leveling index: its name and its colours (only index 0 has more than one).
struct AgentLevelingData {
    int32_t levelingIndex = 0;
    std::string name;
    Art::JellyDecoration decoration = Art::JellyDecoration::Plain;
    std::vector<ColoringData> coloringDataList;
};

// The jelly names and looks of a level, one entry per leveling index in order. Authored in the
// level asset as
//   {"agentLevelingDataList": [{"levelingIndex": 0, "name": "Baby Jelly", "decoration": "Plain",
//     "coloringDataList": [{"coloringIndex": 0, "baseColor": "#FF5CA0"}, ...]}, ...]}
class AgentLevelingDataSet {
public:
    std::vector<AgentLevelingData> agentLevelingDataList;

    // Reads the authored form; a bad colour or decoration is logged and replaced by white or
    // Plain, so one typo does not take the level down.
    static AgentLevelingDataSet FromJson(const Engine::Resources::Json& json);

    int MaxLevelingIndex() const { return static_cast<int>(agentLevelingDataList.size()) - 1; }
    bool HasLevel(int levelingIndex) const {
        return levelingIndex >= 0 && levelingIndex <= MaxLevelingIndex();
    }
    // Out of range: false with a logged error.
    bool HasColoring(int levelingIndex) const;
    // The level's colour count - 1; -1 with a logged error when it has no colours.
    int MaxColoringIndex(int levelingIndex) const;
    // -1 when the level does not exist.
    int GetColorCount(int levelingIndex) const;
    // Empty for an unknown level.
    std::string GetNameOfLevel(int levelingIndex) const;

    // A negative colouring index reads colour 0; an unknown level or colour is nothing (logged).
    const ColoringData* GetColoring(int levelingIndex, int coloringIndex) const;
    // The jelly texture at the resolution the camera's detail level asks for.
    Engine::TextureId GetTexture(int levelingIndex, int coloringIndex) const;
    Engine::TextureId GetTexture(int levelingIndex, int coloringIndex, int pixels,
                                 int detailLevel) const;
    Engine::TextureId GetSprite(int levelingIndex, int coloringIndex) const;
    // Clear for an unknown level or colour.
    Engine::Color GetColor(int levelingIndex, int coloringIndex) const;
};

}  // namespace Game

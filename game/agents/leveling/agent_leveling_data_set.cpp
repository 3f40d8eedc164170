#include "game/agents/leveling/agent_leveling_data_set.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/art/art_textures.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game {

namespace {

using Json = Engine::Resources::Json;

Engine::Color ReadColor(const Json& entry, const std::string& where) {
    const std::string text = entry.value("baseColor", std::string{});
    if (auto color = Art::ParseHexColor(text)) return *color;
    Engine::Log::Error(fmt::format("{}: baseColor \"{}\" is not a #RRGGBB colour", where, text));
    return Engine::Color::White();
}

Art::JellyDecoration ReadDecoration(const Json& entry, const std::string& where) {
    const std::string text = entry.value("decoration", std::string{"Plain"});
    if (auto decoration = Art::DecorationFromName(text)) return *decoration;
    Engine::Log::Error(fmt::format("{}: unknown decoration \"{}\"", where, text));
    return Art::JellyDecoration::Plain;
}

Engine::Runtime* CurrentRuntime() {
    return Engine::Runtime::HasCurrent() ? &Engine::Runtime::Current() : nullptr;
}

}  // namespace

AgentLevelingDataSet AgentLevelingDataSet::FromJson(const Json& json) {
    AgentLevelingDataSet set;
    const auto list = json.find("agentLevelingDataList");
    if (list == json.end() || !list->is_array()) return set;
    for (const Json& levelJson : *list) {
        AgentLevelingData level;
        level.levelingIndex = levelJson.value(
            "levelingIndex", static_cast<int32_t>(set.agentLevelingDataList.size()));
        level.name = levelJson.value("name", std::string{});
        const std::string where = fmt::format("leveling index {}", level.levelingIndex);
        level.decoration = ReadDecoration(levelJson, where);
        if (auto colors = levelJson.find("coloringDataList");
            colors != levelJson.end() && colors->is_array()) {
            for (const Json& colorJson : *colors) {
                ColoringData coloring;
                coloring.coloringIndex = colorJson.value(
                    "coloringIndex", static_cast<int32_t>(level.coloringDataList.size()));
                coloring.baseColor = ReadColor(
                    colorJson, fmt::format("{} colour {}", where, coloring.coloringIndex));
                coloring.look = {coloring.baseColor, level.decoration};
                level.coloringDataList.push_back(coloring);
            }
        }
        set.agentLevelingDataList.push_back(std::move(level));
    }
    return set;
}

bool AgentLevelingDataSet::HasColoring(int levelingIndex) const {
    if (!HasLevel(levelingIndex)) {
        Engine::Log::Error(fmt::format("levelIndex {0} is out of range", levelingIndex));
        return false;
    }
    return !agentLevelingDataList[static_cast<size_t>(levelingIndex)].coloringDataList.empty();
}

int AgentLevelingDataSet::MaxColoringIndex(int levelingIndex) const {
    if (!HasColoring(levelingIndex)) {
        Engine::Log::Error(fmt::format("levelIndex {0} has no coloring data", levelingIndex));
        return -1;
    }
    return GetColorCount(levelingIndex) - 1;
}

int AgentLevelingDataSet::GetColorCount(int levelingIndex) const {
    if (!HasLevel(levelingIndex)) return -1;
    return static_cast<int>(
        agentLevelingDataList[static_cast<size_t>(levelingIndex)].coloringDataList.size());
}

std::string AgentLevelingDataSet::GetNameOfLevel(int levelingIndex) const {
    if (!HasLevel(levelingIndex)) return {};
    return agentLevelingDataList[static_cast<size_t>(levelingIndex)].name;
}

const ColoringData* AgentLevelingDataSet::GetColoring(int levelingIndex, int coloringIndex) const {
    const int count = GetColorCount(levelingIndex);
    const int index = std::max(coloringIndex, 0);
    if (index >= count) {
        Engine::Log::Error(
            fmt::format("levelIndex {0} has no coloring {1}", levelingIndex, coloringIndex));
        return nullptr;
    }
    return &agentLevelingDataList[static_cast<size_t>(levelingIndex)]
                .coloringDataList[static_cast<size_t>(index)];
}

Engine::TextureId AgentLevelingDataSet::GetTexture(int levelingIndex, int coloringIndex) const {
    return GetTexture(levelingIndex, coloringIndex, Art::kJellyTexturePixels, 0);
}

Engine::TextureId AgentLevelingDataSet::GetTexture(int levelingIndex, int coloringIndex, int pixels,
                                                   int detailLevel) const {
    const ColoringData* coloring = GetColoring(levelingIndex, coloringIndex);
    Engine::Runtime* runtime = CurrentRuntime();
    if (!coloring || !runtime) return Engine::kNoTexture;
    const auto detail = static_cast<Art::JellyDetail>(std::clamp(detailLevel, 0, 2));
    return Art::JellyTexture(*runtime, coloring->look, pixels, detail);
}

Engine::TextureId AgentLevelingDataSet::GetSprite(int levelingIndex, int coloringIndex) const {
    const ColoringData* coloring = GetColoring(levelingIndex, coloringIndex);
    Engine::Runtime* runtime = CurrentRuntime();
    if (!coloring || !runtime) return Engine::kNoTexture;
    return Art::JellyIcon(*runtime, coloring->look);
}

Engine::Color AgentLevelingDataSet::GetColor(int levelingIndex, int coloringIndex) const {
    const ColoringData* coloring = GetColoring(levelingIndex, coloringIndex);
    return coloring ? coloring->baseColor : Engine::Color::Clear();
}

}  // namespace Game

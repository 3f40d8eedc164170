/*
 * Turns the authored JSON of a level into a table of leveling indices and their colours, then
 * answers look-ups on it. Reading is tolerant: a member that cannot be used is replaced by a
 * default, and the entry still takes its place in the list. Look-ups go by position in the two
 * vectors, while the stored levelingIndex and coloringIndex serve only the log messages here.
 * Texture and sprite look-ups also need a current engine runtime, whereas names and colours come
 * from the table alone.
 */
#include "game/agents/leveling/agent_leveling_data_set.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/art/art_textures.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game {

namespace {

using Json = Engine::Resources::Json;

// The entry's member read as T; the fallback when the entry or the member is missing, and also,
// logged, when the member has another type or is out of T's range.
template <class T>
T Member(const Json& entry, const char* key, T fallback, const std::string& where) {
    if (!entry.is_object()) return fallback;
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    T value = fallback;
    if (Engine::Json::FromJson(*it, value)) return value;
    Engine::Log::Error(fmt::format("The level's jelly data, {}: \"{}\" holds {}, which is not read",
                                   where, key, Engine::Json::Dump(*it)));
    // Returns the fallback itself, not value, so the result does not depend on what a failed read
    // left in value.
    return fallback;
}

Engine::Color ReadColor(const Json& entry, const std::string& where) {
    const std::string text = Member(entry, "baseColor", std::string{}, where);
    if (auto color = Art::ParseHexColor(text)) return *color;
    Engine::Log::Error(fmt::format("{}: baseColor \"{}\" is not a #RRGGBB colour", where, text));
    return Engine::Color::White();
}

Art::JellyDecoration ReadDecoration(const Json& entry, const std::string& where) {
    // A missing decoration becomes the text "Plain" and takes the same path as an authored name,
    // so only a name that is present but unknown should reach the error below.
    const std::string text = Member(entry, "decoration", std::string{"Plain"}, where);
    if (auto decoration = Art::DecorationFromName(text)) return *decoration;
    Engine::Log::Error(fmt::format("{}: unknown decoration \"{}\"", where, text));
    return Art::JellyDecoration::Plain;
}

// Null when no runtime is current, which lets the texture look-ups answer kNoTexture instead of
// asking for a runtime that is not there.
Engine::Runtime* CurrentRuntime() {
    return Engine::Runtime::HasCurrent() ? &Engine::Runtime::Current() : nullptr;
}

}  // namespace

AgentLevelingDataSet AgentLevelingDataSet::FromJson(const Json& json) {
    AgentLevelingDataSet set;
    const auto list = json.find("agentLevelingDataList");
    // A missing or wrongly typed list gives an empty set. MaxLevelingIndex is then -1 and HasLevel
    // is false for every index.
    if (list == json.end() || !list->is_array()) return set;
    for (const Json& levelJson : *list) {
        AgentLevelingData level;
        // The leveling index is not known yet, so a bad one is reported by position. The size
        // before push_back is that position: the third element is "entry 2", and its index
        // defaults to 2.
        const std::string entry = fmt::format("entry {}", set.agentLevelingDataList.size());
        level.levelingIndex = Member(levelJson, "levelingIndex",
                                     static_cast<int32_t>(set.agentLevelingDataList.size()), entry);
        const std::string where = fmt::format("leveling index {}", level.levelingIndex);
        level.name = Member(levelJson, "name", std::string{}, where);
        // Must be read before the colours, because each colour's look below takes a copy of it.
        level.decoration = ReadDecoration(levelJson, where);
        if (auto colors = levelJson.find("coloringDataList");
            colors != levelJson.end() && colors->is_array()) {
            for (const Json& colorJson : *colors) {
                ColoringData coloring;
                coloring.coloringIndex =
                    Member(colorJson, "coloringIndex",
                           static_cast<int32_t>(level.coloringDataList.size()), where);
                // An unreadable colour still yields an entry, in white, so the colours after it
                // keep their positions.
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
    // Checked before the vector is indexed: a negative index cast to size_t would turn into a huge
    // one.
    if (!HasLevel(levelingIndex)) {
        Engine::Log::Error(fmt::format("levelIndex {0} is out of range", levelingIndex));
        return false;
    }
    return !agentLevelingDataList[static_cast<size_t>(levelingIndex)].coloringDataList.empty();
}

int AgentLevelingDataSet::MaxColoringIndex(int levelingIndex) const {
    // Covers both an unknown level and a level without colours. An unknown level logs twice, once
    // in HasColoring and once here.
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
    // Since index is never below 0, the single comparison with count also rejects an unknown level
    // (count -1) and a level without colours (count 0). With 3 colours, -1 reads colour 0, 2 reads
    // the last one, and 3 gives null.
    const int index = std::max(coloringIndex, 0);
    if (index >= count) {
        Engine::Log::Error(
            fmt::format("levelIndex {0} has no coloring {1}", levelingIndex, coloringIndex));
        return nullptr;
    }
    // Points into the set's own vectors, so it stays valid only while those lists are neither
    // changed nor destroyed.
    return &agentLevelingDataList[static_cast<size_t>(levelingIndex)]
                .coloringDataList[static_cast<size_t>(index)];
}

Engine::TextureId AgentLevelingDataSet::GetTexture(int levelingIndex, int coloringIndex) const {
    return GetTexture(levelingIndex, coloringIndex, Art::kJellyTexturePixels, 0);
}

Engine::TextureId AgentLevelingDataSet::GetTexture(int levelingIndex, int coloringIndex, int pixels,
                                                   int detailLevel) const {
    // Looked up before the runtime is tested, so a bad index is logged even when no texture could
    // be made.
    const ColoringData* coloring = GetColoring(levelingIndex, coloringIndex);
    Engine::Runtime* runtime = CurrentRuntime();
    if (!coloring || !runtime) return Engine::kNoTexture;
    // Clamped before the cast so that the enum only receives 0, 1 or 2; a detail level of 5 is
    // treated as 2.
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

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/event_handler.h"
#include "core/singleton/singleton.h"
#include "game/agents/leveling/agent_leveling_data_set.h"
#include "game/agents/leveling/agent_leveling_save.h"
#include "game/art/jelly_mesh.h"
#include "game/economy/jelly_market.h"
#include "game/ui/hud/color_bar_source.h"

namespace Game {

// The two progressions of a level's jellies: leveling (population, sale price and diamonds per
// leveling index) and coloring (selling fills a bar that unlocks more colours for new jellies).
// One per game scene; Init() is called by the level start-up before the other play-area managers.
class AgentLevelingManager : public Singleton<AgentLevelingManager>,
                             public JellyPrices,
                             public ColorBarSource {
public:
    using Singleton<AgentLevelingManager>::Instance;  // the manager itself, not the interface it
                                                      // implements
    static constexpr float COST_PER_AGENT = 1.0f;
    static constexpr int32_t COLORING_LEVEL_INDEX = 0;
    // The most jellies one group may have, whatever the remote configuration says.
    static constexpr int32_t MAX_GROUP_POPULATION = 1000;
    // Sold jellies a colour may ask for: the bar's count plus one sale stays well inside an int.
    static constexpr int32_t MAX_UNLOCKING_COUNT = 1'000'000'000;
    // Far above any tuning, low enough that a sale's price stays an exact amount of money.
    static constexpr float MAX_PRICE_MULTIPLIER = 1000.f;

    // Reads the tuning lists and the level's data set, loads the colour progress, shows the bar.
    void Init();
    // The same with a given data set, for levels built in code (tests, tools).
    void Init(AgentLevelingDataSet dataSet);

    // --- tuning
    int GetGroupPopulation(int levelingIndex) const override;
    double GetFirstLevelCost() const override;
    double GetSellPrice(int levelingIndex) const override;
    int64_t GetDiamondEarning(int levelingIndex) const override;
    bool CanSell(int levelingIndex) const { return levelingIndex > 0; }
    bool CanLevelUp(int levelingIndex) const { return levelingIndex < MaxLevelingIndex(); }
    int MaxLevelingIndex() const { return _dataSet.MaxLevelingIndex(); }

    // --- colours
    int ReachedColoringIndex() const;
    int NextColorIndex() const { return ReachedColoringIndex() + 1; }
    bool IsMaxColoringIndexReached() const;
    int MaxColoringIndex(int levelingIndex) const {
        return _dataSet.MaxColoringIndex(levelingIndex);
    }
    bool HasColoring(int levelingIndex) const { return _dataSet.HasColoring(levelingIndex); }
    int StartColorIndex() const { return _startColorIndex; }
    int CollectCount() const;
    // -1 unless levelingIndex is the coloured level; past the list's end, its last entry.
    int GetNewColorUnlockingCount(int levelingIndex, int coloringIndex) const;
    // A random reached colour, never the same as the previous new group's when there is a choice.
    int GetRandomColoringIndexForCreation(int levelIndex);
    // A random reached colour other than notThisColoringIndex when there is a choice.
    int GetRandomColoringIndex(int levelIndex, int notThisColoringIndex) const;

    // --- progress
    // count jellies were sold: fills the bar and unlocks as many colours as it reaches.
    void Collect(int count);
    void SetBarValues();
    void HideBarValues();
    // Developer menu.
    void ResetColoringLevel();
    void SetColoringLevel(int level);

    // --- visuals (a negative colouring index reads colour 0)
    Engine::TextureId GetTexture(int levelingIndex, int coloringIndex) const {
        return _dataSet.GetTexture(levelingIndex, coloringIndex);
    }
    Engine::TextureId GetTexture(int levelingIndex, int coloringIndex,
                                 const Art::JellyMesh& mesh) const {
        return _dataSet.GetTexture(levelingIndex, coloringIndex, mesh.texturePixels,
                                   mesh.detailLevel);
    }
    Engine::TextureId GetSprite(int levelingIndex, int coloringIndex) const override {
        return _dataSet.GetSprite(levelingIndex, coloringIndex);
    }
    Engine::Color GetColor(int levelingIndex, int coloringIndex) const {
        return _dataSet.GetColor(levelingIndex, coloringIndex);
    }
    std::string GetNameOfLevel(int levelingIndex) const {
        return _dataSet.GetNameOfLevel(levelingIndex);
    }
    const AgentLevelingDataSet& DataSet() const { return _dataSet; }

    // The colour bar as last set; the HUD reads it when it starts and follows the event.
    const ColorBarValues& ColorBar() const override { return _colorBar; }
    KelvraCore::EventSystem::EventHandler<ColorBarValues> OnColorBarChanged;
    KelvraCore::EventSystem::EventHandler<ColorBarValues>& ColorBarChanged() override {
        return OnColorBarChanged;
    }

private:
    void PublishBar(const ColorBarValues& values);
    void StoreColoring(int reached, int collectCount);

    std::unique_ptr<AgentLevelingSave> _agentLevelingSave;
    std::vector<int> _newColorUnlockingCounts;
    std::vector<int> _agentGroupPopulations;
    std::vector<float> _agentGroupPriceMultipliers;
    std::vector<int> _agentGroupDiamondEarnings;
    int32_t _startColorIndex = 0;
    int32_t _lastRandomColoringIndex = -1;

    AgentLevelingDataSet _dataSet;
    ColorBarValues _colorBar;
};

}  // namespace Game

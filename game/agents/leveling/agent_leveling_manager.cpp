#include "game/agents/leveling/agent_leveling_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/leveling/level_system.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/analytics/morvane_events.h"
#include "game/leveling/level_data.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/json/json.h"

namespace Game {

namespace {

using KelvraCore::Leveling::LevelSystem;
using KelvraCore::Remote::RemoteManager;
namespace Keys = KelvraCore::Remote::Keys;
namespace Ranges = KelvraCore::Remote::Ranges;

// The entry at index, clamped into the list; fallback for an empty list.
template <class T>
T ClampedEntry(const std::vector<T>& list, int index, T fallback) {
    if (list.empty()) return fallback;
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

// A colour index drawn evenly from [0, available), never `notThis` (available is at least 2).
int DrawOtherThan(int available, int notThis) {
    int drawn;
    do {
        drawn = Engine::Random::Range(0, available);
    } while (drawn == notThis);
    return drawn;
}

}  // namespace

void AgentLevelingManager::Init() {
    if (!LevelSystem::IsInitialized()) {
        Engine::Log::Error("AgentLevelingManager: the level system has no current level");
        Init(AgentLevelingDataSet{});
        return;
    }
    Init(AgentLevelingDataSet::FromJson(Leveling::LevelData::Current().agentLevelingDataSet));
}

void AgentLevelingManager::Init(AgentLevelingDataSet dataSet) {
    _dataSet = std::move(dataSet);
    _newColorUnlockingCounts =
        Ranges::PiecesOrDefault(RemoteManager::GetNewColorUnlockingCounts(),
                                Keys::NEW_COLOR_UNLOCKING_COUNTS, {0, MAX_UNLOCKING_COUNT});
    // Every purchase, gift and restored group is made of this many jellies: a remote value out of
    // range would make the game allocate without bound, or make groups of nothing. The built-in
    // population stands in, as a group clamped to the bound would still fill the tray many times.
    _agentGroupPopulations = Ranges::PiecesOrDefault(
        RemoteManager::GetGroupPopulations(), Keys::GROUP_POPULATIONS, {1, MAX_GROUP_POPULATION});
    // A negative price or diamond count would take from the player at every sale.
    _agentGroupPriceMultipliers =
        Ranges::PiecesOrDefault(RemoteManager::GetGroupPriceMultipliers(),
                                Keys::GROUP_PRICE_MULTIPLIERS, {0.f, MAX_PRICE_MULTIPLIER});
    _agentGroupDiamondEarnings =
        Ranges::PiecesOrDefault(RemoteManager::GetDiamondEarnings(), Keys::DIAMOND_EARNINGS, {0});
    _lastRandomColoringIndex = -1;

    // The start colour is the last one whose unlocking count is 0. A remote list that starts with
    // a positive count would leave no colour at all; colour 0 is always available instead.
    _startColorIndex = 0;
    const int colorCount = _dataSet.GetColorCount(COLORING_LEVEL_INDEX);
    for (int c = 0; c < colorCount; ++c) {
        if (GetNewColorUnlockingCount(COLORING_LEVEL_INDEX, c) > 0) {
            _startColorIndex = std::max(c - 1, 0);
            break;
        }
    }

    _agentLevelingSave =
        std::make_unique<AgentLevelingSave>(LevelSystem::Level(), _startColorIndex);
    if (colorCount > 0) _agentLevelingSave->KeepWithin(colorCount - 1);
    SetBarValues();
}

int AgentLevelingManager::GetGroupPopulation(int levelingIndex) const {
    return ClampedEntry(_agentGroupPopulations, levelingIndex, 0);
}

double AgentLevelingManager::GetFirstLevelCost() const {
    return static_cast<double>(GetGroupPopulation(0)) * static_cast<double>(COST_PER_AGENT);
}

double AgentLevelingManager::GetSellPrice(int levelingIndex) const {
    // A multiplier list shorter than the levels would read past its end: its last entry serves.
    const float multiplier = ClampedEntry(_agentGroupPriceMultipliers, levelingIndex, 1.f);
    return static_cast<double>(GetGroupPopulation(0)) * std::pow(2.0, levelingIndex) *
           static_cast<double>(multiplier);
}

int64_t AgentLevelingManager::GetDiamondEarning(int levelingIndex) const {
    return ClampedEntry(_agentGroupDiamondEarnings, levelingIndex, 0);
}

int AgentLevelingManager::ReachedColoringIndex() const {
    return _agentLevelingSave ? _agentLevelingSave->ReachedColoringIndex() : _startColorIndex;
}

int AgentLevelingManager::CollectCount() const {
    return _agentLevelingSave ? _agentLevelingSave->CollectCount() : 0;
}

bool AgentLevelingManager::IsMaxColoringIndexReached() const {
    return ReachedColoringIndex() >= MaxColoringIndex(COLORING_LEVEL_INDEX);
}

int AgentLevelingManager::GetNewColorUnlockingCount(int levelingIndex, int coloringIndex) const {
    if (levelingIndex != COLORING_LEVEL_INDEX) return -1;
    const int last = static_cast<int>(_newColorUnlockingCounts.size()) - 1;
    return ClampedEntry(_newColorUnlockingCounts, std::min(coloringIndex, last), 0);
}

int AgentLevelingManager::GetRandomColoringIndexForCreation(int levelIndex) {
    if (!HasColoring(levelIndex)) return -1;
    const int available = NextColorIndex();
    if (available <= 1) return 0;
    _lastRandomColoringIndex = DrawOtherThan(available, _lastRandomColoringIndex);
    return _lastRandomColoringIndex;
}

int AgentLevelingManager::GetRandomColoringIndex(int levelIndex, int notThisColoringIndex) const {
    if (!HasColoring(levelIndex)) return -1;
    const int available = NextColorIndex();
    if (available <= 1) return 0;
    return DrawOtherThan(available, notThisColoringIndex);
}

void AgentLevelingManager::Collect(int count) {
    if (IsMaxColoringIndexReached()) return;
    const int maxColor = MaxColoringIndex(COLORING_LEVEL_INDEX);
    int reached = ReachedColoringIndex();
    int total = CollectCount() + count;
    int need = GetNewColorUnlockingCount(COLORING_LEVEL_INDEX, reached);
    while (total >= need) {
        // Reports how many colours are available now, counted from the level's start colour.
        Analytics::MorvaneEvents::NewColorUnlocked(reached - _startColorIndex + 2);
        KelvraCore::Audio::AudioController::PlaySFX("NewColor");
        total -= need;
        ++reached;
        if (reached >= maxColor) {
            total = 0;
            break;
        }
        need = GetNewColorUnlockingCount(COLORING_LEVEL_INDEX, reached);
    }
    StoreColoring(reached, total);
}

void AgentLevelingManager::SetBarValues() {
    if (IsMaxColoringIndexReached()) {
        HideBarValues();
        return;
    }
    const int reached = ReachedColoringIndex();
    const int need = GetNewColorUnlockingCount(COLORING_LEVEL_INDEX, reached);
    ColorBarValues values;
    values.visible = true;
    values.percentage =
        need > 0 ? static_cast<float>(CollectCount()) / static_cast<float>(need) : 0.f;
    values.currentLevel = reached - _startColorIndex + 1;
    values.nextLevelSprite = GetSprite(COLORING_LEVEL_INDEX, NextColorIndex());
    PublishBar(values);
}

void AgentLevelingManager::HideBarValues() {
    PublishBar(ColorBarValues{});
}

void AgentLevelingManager::ResetColoringLevel() {
    StoreColoring(_startColorIndex, 0);
}

void AgentLevelingManager::SetColoringLevel(int level) {
    const int reached =
        std::min(_startColorIndex + std::max(level, 1) - 1, MaxColoringIndex(COLORING_LEVEL_INDEX));
    StoreColoring(reached, 0);
}

void AgentLevelingManager::StoreColoring(int reached, int collectCount) {
    if (!_agentLevelingSave) {
        Engine::Log::Error("AgentLevelingManager is used before Init");
        return;
    }
    _agentLevelingSave->UpdateColoring(reached, collectCount);
    SetBarValues();
}

void AgentLevelingManager::PublishBar(const ColorBarValues& values) {
    _colorBar = values;
    OnColorBarChanged.Invoke(values);
}

}  // namespace Game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/singleton/singleton.h"
#include "game/agents/agent_generator.h"
#include "game/agents/groups/agent_group_save.h"
#include "game/economy/jelly_market.h"

namespace Game {

class AgentGroup;

// Owns every live jelly group of the level: creates them (bought, free, gifted, restored),
// keeps the totals that limit buying, merges and sells them, helps a stuck player, and keeps the
// group record of the save file current.
class AgentGroupManager : public Singleton<AgentGroupManager>, public JellyTray {
public:
    using Singleton<AgentGroupManager>::Instance;  // the manager itself, not the interface it
                                                   // implements
    static constexpr const char* VARIANT_KEY = "Main";
    static constexpr const char* PURCHASE_SOURCE = "purchase_new_slime";

    int32_t totalAgentCount = 0;
    int32_t groupCount = 0;

    // --- upgrade effects, set by the major upgrades once they exist
    // The chance (0 to 1) that a purchase brings a second, free group of a random colour, while
    // that upgrade is activated; none: not activated.
    std::function<float()> freeColoringChance;
    // The chance that a purchase brings a free level-1 group as well, while that upgrade is
    // activated; none: not activated.
    std::function<float()> freeLevelingChance;

    void Init();

    // Queries.
    int AgentCount() const { return totalAgentCount; }
    const std::vector<int32_t>& DefaultMergeGroups() const { return _defaultMergeGroups; }
    AgentGroup* GetGroupWithId(int id) const;
    float GetAgentCrowdRatio() const;
    bool CanAddAgentGroup() const override;
    // The most jellies the tray is built to show: its capacity. Groups that come without the
    // purchase's capacity check (help, gifts, rewards) are only made while they fit under it.
    int ShowLimit() const;
    bool HasRoomToShow(int jellies) const override {
        return totalAgentCount + jellies <= ShowLimit();
    }
    static bool IsLevelingIndexSellable(int levelingIndex) { return levelingIndex > 0; }
    AgentGroup* GetGroup(int levelingIndex, int coloringIndex) const;
    std::vector<AgentGroup*> GetAgentGroupsForMergeTutorial() const;
    AgentGroup* GetAgentGroupForSellTutorial() const;
    // The live groups in map (slot) order.
    std::vector<AgentGroup*> Groups() const;

    // Buying and gifts.
    void PurchaseAgentGroup() override;
    void PurchaseAgentGroup(int coloringIndex) override;
    void PurchaseAgentGroupFree(int count) override;
    void GiveLevelingGroup(int levelingIndex) override {
        Engine::Vector3 center;
        CreateLevelingGroup(levelingIndex, center);
    }
    void CreateMultipleAgentGroup(int levelingIndex, int count);
    void CreateFromPropeller(int count);
    AgentGroup& CreateColoringGroup(int coloringIndex, Engine::Vector3& center);
    // A basic group of any colour of the level, reached or not (the creative menu).
    AgentGroup& CreateAnyColoringGroup(int coloringIndex, Engine::Vector3& center);
    AgentGroup& CreateLevelingGroup(int levelingIndex, Engine::Vector3& center);
    AgentGroup& CreateRandomColoringAgentGroup(Engine::Vector3& center);

    // Group changes.
    void AddGroup(AgentGroup& group);
    void AddGroupNoSave(AgentGroup& group);
    void RemoveGroup(AgentGroup& group);
    void MergeGroups(AgentGroup& a, AgentGroup& b);
    // The group leaves play, is paid by the sell area and flies into it.
    void SellGroup(AgentGroup& group);
    void ElevatorCollected(AgentGroup& group, Engine::Vector3 point);
    void DestroyAll();
    void StopMerge() { _isMergeActive = false; }
    // The developer benchmarks fill the tray past what it is built to show, to time a crowd of
    // the size they are named after.
    void LiftShowLimit() { _showLimitLifted = true; }

    int GetUniqueGroupId() const;
    int GetColoringIndex(double cost, int currentAgentCount, int agentCountLimit);
    int GetRandomColorIndex(int levelingIndex);
    void GameStuckControl();
    int NeedHelp() const;
    int NoMoneyHelpCount() const {
        return _agentGroupSave ? _agentGroupSave->NoMoneyHelpCount() : 0;
    }

    void OnAreaExpanded();
    void OnAreaExpandValuesCreated();

    // How often the stuck-player help looks at the tray besides its fixed moments, in seconds
    // of play: a player who sells the last group or fills the tray with unpairable colours gets
    // help within this time instead of never.
    static constexpr float kStuckCheckInterval = 1.f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // A purchase needs the spawn rate, room in the spawn area for the new group and room in the
    // tray.
    bool CanSpawnPurchase() const;
    struct Slot {
        int32_t id = -1;
        AgentGroup* group = nullptr;
    };
    void CanAddAgentGroupChanged();
    void RebuildDefaultMergeGroups() { _defaultMergeGroups.assign(size_t(groupCount), -1); }
    int FirstPopulation() const;
    int AgentCountLimit() const;
    AgentGroupLimits RestoreLimits() const;
    // The population of a gift group of this level (clamped as such gifts are).
    int PopulationOf(int levelingIndex) const;
    // Whether the tray can show `jellies` more; logs what is held back when it cannot.
    bool RoomFor(int jellies, std::string_view what) const;
    AgentGroupData DataOf(const AgentGroup& group) const;

    std::unique_ptr<AgentGenerator> _agentGenerator;
    std::unique_ptr<AgentGroupSave> _agentGroupSave;
    // Slot order: a new group takes the slot most recently freed, else a new one at the end.
    std::vector<Slot> _slots;
    std::vector<size_t> _freeSlots;
    std::vector<int32_t> _defaultMergeGroups;
    bool _isInitialized = false;
    bool _isMergeActive = false;
    bool _showLimitLifted = false;
    float _stuckCheckTimer = 0.f;
    bool _helpHeldBackSaid = false;
};

}  // namespace Game

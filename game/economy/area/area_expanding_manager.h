#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/singleton/singleton.h"
#include "game/economy/area/area_bounds.h"
#include "game/economy/area/area_expanding_data_set.h"
#include "game/economy/area/area_expanding_save.h"
#include "game/ui/hud/play_area_view.h"

namespace Game {

// The play area of a level, grown step by step: each step has a jelly capacity and the area's
// surface follows it. Scales the tray, the spawn area and the walls to the current step and sells
// the next one. One per game scene; Init() is called by the level start-up after the jelly
// leveling manager and before the camera, and Start announces the computed values.
class AreaExpandingManager : public Singleton<AreaExpandingManager>, public PlayAreaView {
public:
    using Singleton<AreaExpandingManager>::Instance;  // the manager itself, not its view
    static constexpr const char* PURCHASE_SOURCE = "purchase_area_expand";

    // --- authored settings (first step)
    AreaBounds playAreaBounds;   // where jellies may walk
    AreaBounds spawnAreaBounds;  // where new groups appear
    float colliderThickness = 1.f;
    Engine::Transform* topCollider = nullptr;
    Engine::Transform* bottomCollider = nullptr;
    Engine::Transform* leftCollider = nullptr;
    Engine::Transform* rightCollider = nullptr;
    Engine::Transform* scalePivot = nullptr;  // the area's pictures, scaled with the area
    Engine::Transform* agentGroupsActivatePoint = nullptr;
    Engine::Transform* particleLeftPoint = nullptr;
    Engine::Transform* particleRightPoint = nullptr;

    // The fraction (0 to 1) taken off expansion prices while the expansion-discount upgrade is
    // activated, 0 otherwise. Set by the upgrades once they exist; none means no discount.
    std::function<float()> expandCostDiscount;

    // Reads the level's steps and its saved step, the remote prices, and sizes the area.
    void Init();
    // The same with given steps, for levels built in code (tests, tools).
    void Init(AreaExpandingDataSet dataSet);

    // --- the current step
    int CurrentIndex() const override;
    void SetCurrentIndex(int index);
    int AreaLevel() const { return CurrentIndex() + 1; }
    bool IsMaxLevel() const { return CurrentIndex() >= LevelCount() - 1; }
    int LevelCount() const override { return _levelCount; }
    int GetAgentCountLimit() const { return AgentCountLimitAt(CurrentIndex()); }
    float ScaleFactor() const override { return _scaleFactor; }

    // --- geometry
    const AreaBounds& PlayAreaBounds() const { return _playAreaBounds; }
    const AreaBounds& SpawnAreaBounds() const { return _spawnAreaBounds; }
    Engine::Vector3 Center() const { return _playAreaBounds.center; }
    Engine::Vector3 FirstCenter() const { return _playAreaBoundsOnStart.center; }
    // Groups become active once most of their jellies are below this height.
    float AgentGroupsActivateHeight() const;
    Engine::Vector2 ParticleLeftPoint() const override { return _particleLeftPoint; }
    Engine::Vector2 ParticleRightPoint() const override { return _particleRightPoint; }
    // How far a jelly's picture reaches beyond its collider.
    float GetAgentOffset() const;

    const AreaExpandingDataSet& DataSet() const { return _dataSet; }
    const std::vector<AreaExpandingDataSet::AreaExpandingValue>& AreaExpandingValues() const {
        return _dataSet.areaExpandingValues;
    }

    // --- buying the next step
    double GetAreaExpandNormalCost() const;
    double GetAreaExpandDiscountedCost() const;
    bool CanExpandArea() const;

    // Sizes everything to the current step.
    void AreaControl();
    // Buys the next step with money.
    void ExpandArea();
    // The rewarded twin: the next step for free.
    void ExpandAreaFree();
    // Developer menu.
    void ResetArea();
    void SetToMaxAreaExpand();

protected:
    void Start() override;

private:
    int AgentCountLimitAt(int index) const;
    void PlaceWalls();

    AreaExpandingDataSet _dataSet;
    std::unique_ptr<AreaExpandingSave> _areaExpandingSave;
    AreaBounds _playAreaBoundsOnStart;
    AreaBounds _spawnAreaBoundsOnStart;
    AreaBounds _playAreaBounds;
    AreaBounds _spawnAreaBounds;
    int _levelCount = 0;
    std::vector<int> _areaExpandCosts;
    float _scaleFactor = 1.f;
    Engine::Vector2 _particleLeftPoint;
    Engine::Vector2 _particleRightPoint;
};

}  // namespace Game

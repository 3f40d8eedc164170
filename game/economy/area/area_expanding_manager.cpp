#include "game/economy/area/area_expanding_manager.h"

#include <algorithm>
#include <cmath>

#include "core/leveling/level_system.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/leveling/fake_leveler.h"
#include "game/leveling/level_data.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/physics/collider.h"

namespace Game {

namespace {

using Engine::Vector3;
using Events::GameEvents;
using KelvraCore::Leveling::LevelSystem;

// The area's size follows its capacity, with the first step's box as the unit.
AreaBounds Grow(const AreaBounds& first, float scale, float inset) {
    return {first.center,
            {first.extents.x * scale - inset, first.extents.y * scale - inset,
             first.extents.z * scale}};
}

// The two jelly sizes the walls depend on, from the jelly settings asset (whose whole record the
// jelly code owns and reports on); the defaults are the record's own.
struct JellyBodySizes {
    static constexpr const char* RESOURCE_PATH = "_Kelvra/AgentSettings";
    float meshSize = 3.f;
    float colliderSize = 1.f;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Json::Field{"meshSize", &JellyBodySizes::meshSize},
                          Engine::Json::Field{"colliderSize", &JellyBodySizes::colliderSize}};
    }
};

JellyBodySizes ReadJellyBodySizes() {
    JellyBodySizes sizes;
    if (!Engine::Runtime::HasCurrent()) return sizes;
    const auto& resources = Engine::Runtime::Current().resources();
    if (!resources.HasData(JellyBodySizes::RESOURCE_PATH)) return sizes;
    try {
        // A field of the wrong type keeps its default, as in the jelly code.
        Engine::Json::FromJson(resources.LoadData(JellyBodySizes::RESOURCE_PATH), sizes);
    } catch (const std::exception&) {
        // Unreadable: the jelly code logs it when it loads the same asset.
    }
    return sizes;
}

void SetWallSize(Engine::Transform* wall, Engine::Vector2 halfExtents) {
    if (!wall) return;
    if (auto* box = wall->gameObject().GetComponent<Engine::BoxCollider>())
        box->SetHalfExtents(halfExtents);
}

}  // namespace

void AreaExpandingManager::Init() {
    if (!LevelSystem::IsInitialized()) {
        Engine::Log::Error("AreaExpandingManager: the level system has no current level");
        Init(AreaExpandingDataSet{});
        return;
    }
    Init(AreaExpandingDataSet::FromJson(Leveling::LevelData::Current().areaExpandingDataSet));
}

void AreaExpandingManager::Init(AreaExpandingDataSet dataSet) {
    _dataSet = std::move(dataSet);
    _levelCount = _dataSet.LevelCount();
    if (_levelCount == 0) Engine::Log::Error("The level has no area expansion steps");
    _areaExpandingSave = std::make_unique<AreaExpandingSave>(LevelSystem::Level());
    // A negative price would pay the player for expanding.
    _areaExpandCosts = KelvraCore::Remote::Ranges::PiecesOrDefault(
        KelvraCore::Remote::RemoteManager::GetAreaExpandCosts(),
        KelvraCore::Remote::Keys::AREA_EXPAND_COSTS, {0});
    _playAreaBoundsOnStart = playAreaBounds;
    _spawnAreaBoundsOnStart = spawnAreaBounds;

    // Fake levels count expansion steps; the leveler outlives this scene, so it asks afresh.
    if (auto* leveler = FakeLeveler::Instance()) {
        leveler->areaProgress = [] {
            const auto* area = AreaExpandingManager::Instance();
            if (!area) return FakeLeveler::AreaProgress{};
            return FakeLeveler::AreaProgress{area->CurrentIndex(), std::max(area->LevelCount(), 1)};
        };
    }
    AreaControl();
}

void AreaExpandingManager::Start() {
    GameEvents::OnAreaExpandValuesCreated.Invoke();
}

int AreaExpandingManager::CurrentIndex() const {
    const int saved = _areaExpandingSave ? _areaExpandingSave->Index() : 0;
    return std::max(std::min(saved, _levelCount - 1), 0);
}

void AreaExpandingManager::SetCurrentIndex(int index) {
    if (!_areaExpandingSave) {
        Engine::Log::Error("AreaExpandingManager is used before Init");
        return;
    }
    _areaExpandingSave->SetIndex(index);
}

int AreaExpandingManager::AgentCountLimitAt(int index) const {
    if (_dataSet.areaExpandingValues.empty()) return 0;
    index = std::clamp(index, 0, _levelCount - 1);
    return _dataSet.areaExpandingValues[static_cast<size_t>(index)].agentCountLimit;
}

float AreaExpandingManager::AgentGroupsActivateHeight() const {
    return agentGroupsActivatePoint ? agentGroupsActivatePoint->GetPosition().y : 0.f;
}

float AreaExpandingManager::GetAgentOffset() const {
    // The jelly's mesh reaches past its collider by half their difference; the walls stand that
    // much further out so the jellies look inside them.
    const JellyBodySizes s = ReadJellyBodySizes();
    return (s.meshSize - s.colliderSize) * 0.5f;
}

double AreaExpandingManager::GetAreaExpandNormalCost() const {
    if (_areaExpandCosts.empty()) return 0.0;
    // A cost list shorter than the steps charges its last price for the steps past its end.
    const int step = std::min(CurrentIndex() + 1, _levelCount - 1);
    const int last = static_cast<int>(_areaExpandCosts.size()) - 1;
    return static_cast<double>(_areaExpandCosts[static_cast<size_t>(std::clamp(step, 0, last))]);
}

double AreaExpandingManager::GetAreaExpandDiscountedCost() const {
    const double normal = GetAreaExpandNormalCost();
    const float discount = expandCostDiscount ? std::clamp(expandCostDiscount(), 0.f, 1.f) : 0.f;
    if (discount <= 0.f) return normal;
    // Whole cents, so a 20 % discount on 800 is exactly 640 and 640 money buys it.
    return std::round(normal * (1.0 - static_cast<double>(discount)) * 100.0) / 100.0;
}

bool AreaExpandingManager::CanExpandArea() const {
    return GetAreaExpandDiscountedCost() <= MoneySystem::LevelCurrentMoney() &&
           CurrentIndex() < _levelCount - 1;
}

void AreaExpandingManager::AreaControl() {
    const int first = AgentCountLimitAt(0);
    _scaleFactor =
        first > 0 ? std::sqrt(static_cast<float>(GetAgentCountLimit()) / static_cast<float>(first))
                  : 1.f;
    const float a = GetAgentOffset();

    _playAreaBounds = Grow(_playAreaBoundsOnStart, _scaleFactor, a);
    // The lower edge stays put: the area grows upwards and sideways.
    _playAreaBounds.center = {0.f, a + _playAreaBounds.extents.y, 0.f};

    _spawnAreaBounds = Grow(_spawnAreaBoundsOnStart, _scaleFactor, a);
    _spawnAreaBounds.center = _spawnAreaBoundsOnStart.center * _scaleFactor;

    if (scalePivot) scalePivot->localScale = Vector3::One() * _scaleFactor;
    PlaceWalls();

    if (particleLeftPoint) _particleLeftPoint = particleLeftPoint->GetPosition().XY();
    if (particleRightPoint) _particleRightPoint = particleRightPoint->GetPosition().XY();
}

void AreaExpandingManager::PlaceWalls() {
    const float t = colliderThickness;
    const float halfWidth = _playAreaBounds.extents.x;
    // A lid right over the tray's rim: new groups appear inside the tray, so nothing needs the
    // room above it, and no jelly (falling, pushed or dragged) can rise over the HUD.
    const float topY = std::max(_spawnAreaBounds.max().y, _playAreaBounds.max().y) + t * 0.5f;
    if (topCollider) topCollider->localPosition = {0.f, topY, 0.f};
    if (bottomCollider)
        bottomCollider->localPosition = {0.f, _playAreaBounds.min().y - t * 0.5f, 0.f};
    if (leftCollider) leftCollider->localPosition = {-(halfWidth + t * 0.5f), 0.f, 0.f};
    if (rightCollider) rightCollider->localPosition = {halfWidth + t * 0.5f, 0.f, 0.f};

    // The walls also grow so the box stays closed at its corners at every step.
    const Engine::Vector2 across{halfWidth + t, t * 0.5f};
    const Engine::Vector2 upright{t * 0.5f, topY + t};
    SetWallSize(topCollider, across);
    SetWallSize(bottomCollider, across);
    SetWallSize(leftCollider, upright);
    SetWallSize(rightCollider, upright);
}

void AreaExpandingManager::ExpandArea() {
    if (!CanExpandArea()) return;
    MoneySystem::Spend(GetAreaExpandDiscountedCost(), PURCHASE_SOURCE, false);
    // Reported before the step moves: the new step's number with the capacity being left.
    Analytics::MorvaneEvents::AreaExpanded(CurrentIndex() + 1, GetAgentCountLimit());
    SetCurrentIndex(CurrentIndex() + 1);
    AreaControl();
    GameEvents::OnAreaExpanded.Invoke();
}

void AreaExpandingManager::ExpandAreaFree() {
    if (IsMaxLevel()) return;
    SetCurrentIndex(CurrentIndex() + 1);
    AreaControl();
    Analytics::MorvaneEvents::AreaExpanded(CurrentIndex(), GetAgentCountLimit());
    GameEvents::OnAreaExpanded.Invoke();
}

void AreaExpandingManager::ResetArea() {
    SetCurrentIndex(0);
    AreaControl();
    GameEvents::OnAreaExpanded.Invoke();
}

void AreaExpandingManager::SetToMaxAreaExpand() {
    SetCurrentIndex(std::max(_levelCount - 1, 0));
    AreaControl();
    GameEvents::OnAreaExpanded.Invoke();
}

}  // namespace Game

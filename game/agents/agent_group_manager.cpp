/*
 * Tracks the live jelly groups in a slot table and keeps the jelly and group totals in step with
 * it. New groups come from the generator and pass through AddGroup, which also records them, while
 * restored ones use AddGroupNoSave because the save already holds them. Groups leave through
 * RemoveGroup, and both directions update the totals before telling listeners. Init must run
 * first, as it makes the generator and the save; the area events then set the spawn bounds and
 * trigger the one restore. From then on, a timed check gives free groups to a player who can
 * neither buy, merge nor sell.
 */
#include "game/agents/agent_group_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/leveling/level_system.h"
#include "core/pooling/pooling_system.h"
#include "core/vibrations/vibration_system.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/agents/particle_pool.h"
#include "game/agents/settings/agent_settings.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/money_system.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/economy/upgrade_chance.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace Game {

using Analytics::MorvaneEvents;
using Events::AgentEvents;
using Events::GameEvents;

using KelvraCore::Pooling::PoolTags;

namespace {

// The sparkle of a free extra group, at its centre.
void PlayPurchaseEffect(PoolTags tag, Engine::Vector3 at) {
    Engine::GameObject& effect = KelvraCore::Pooling::PoolingSystem::GetPoolObject(tag);
    if (auto* pool = effect.GetComponent<ParticlePool>()) pool->Execute(at);
}
}  // namespace

void AgentGroupManager::OnEnable() {
    GameEvents::OnAreaExpanded.AddListener(this, &AgentGroupManager::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.AddListener(
        this, &AgentGroupManager::OnAreaExpandValuesCreated);
}

void AgentGroupManager::OnDisable() {
    GameEvents::OnAreaExpanded.RemoveListener(this, &AgentGroupManager::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(
        this, &AgentGroupManager::OnAreaExpandValuesCreated);
}

void AgentGroupManager::Update() {
    _stuckCheckTimer += Engine::Time::deltaTime();
    if (_stuckCheckTimer < kStuckCheckInterval) return;
    // Resetting to zero drops any overshoot, so a single frame of 2.5 seconds leads to one check,
    // not two.
    _stuckCheckTimer = 0.f;
    GameStuckControl();
}

// Without a leveling manager this is 0, which is why callers that divide by it or test for room
// raise it to at least 1.
int AgentGroupManager::FirstPopulation() const {
    auto* leveling = AgentLevelingManager::Instance();
    return leveling ? leveling->GetGroupPopulation(0) : 0;
}

AgentGroupLimits AgentGroupManager::RestoreLimits() const {
    AgentGroupLimits limits;
    if (auto* leveling = AgentLevelingManager::Instance()) {
        limits.maxColoringIndex =
            std::max(leveling->MaxColoringIndex(AgentLevelingManager::COLORING_LEVEL_INDEX), 0);
        // The bound is inclusive, so populations ends up indexed by level, with the basic level at
        // 0.
        for (int i = 0; i <= leveling->MaxLevelingIndex(); ++i)
            limits.populations.push_back(leveling->GetGroupPopulation(i));
    }
    // What the game itself can leave in the tray: its capacity, and the one help group that may
    // go past it. No file can pile up more.
    limits.trayRoom = ShowLimit() + std::max(FirstPopulation(), 0);
    return limits;
}

// Without an area manager the limit is 0, so CanAddAgentGroup refuses every purchase.
int AgentGroupManager::AgentCountLimit() const {
    auto* area = AreaExpandingManager::Instance();
    return area ? area->GetAgentCountLimit() : 0;
}

// Until this has run, the area handlers return early because there is no generator, and
// MergeGroups does nothing.
void AgentGroupManager::Init() {
    const int population = FirstPopulation();
    _agentGroupSave = std::make_unique<AgentGroupSave>(KelvraCore::Leveling::LevelSystem::Level(),
                                                       VARIANT_KEY, population);
    const AgentSettings* settings = AgentSettings::Get();
    _agentGenerator = std::make_unique<AgentGenerator>(*this, transform(),
                                                       settings ? settings->colliderSize : 1.f);
    _isMergeActive = true;
}

// ------------------------------------------------------------------ queries

std::vector<AgentGroup*> AgentGroupManager::Groups() const {
    // The result is a fresh copy, so callers may add or remove groups while walking it without
    // disturbing the loop.
    std::vector<AgentGroup*> groups;
    groups.reserve(size_t(groupCount));
    for (const Slot& slot : _slots)
        if (slot.group) groups.push_back(slot.group);
    return groups;
}

AgentGroup* AgentGroupManager::GetGroupWithId(int id) const {
    for (const Slot& slot : _slots)
        if (slot.group && slot.id == id) return slot.group;
    return nullptr;
}

// A missing limit reads as a full tray, which also avoids dividing by zero. The ratio can pass 1:
// 99 jellies with room for 90 give 1.1.
float AgentGroupManager::GetAgentCrowdRatio() const {
    int limit = AgentCountLimit();
    return limit > 0 ? float(totalAgentCount) / float(limit) : 1.f;
}

bool AgentGroupManager::CanAddAgentGroup() const {
    // Room for the whole group: buying at the last free places would pile the tray past its
    // capacity (100 of 90), above the height where groups settle.
    return totalAgentCount + std::max(1, FirstPopulation()) <= AgentCountLimit();
}

// Half of the largest int still counts as unlimited, yet leaves headroom for RestoreLimits to add
// a population to it without overflowing.
int AgentGroupManager::ShowLimit() const {
    return _showLimitLifted ? std::numeric_limits<int>::max() / 2 : AgentCountLimit();
}

bool AgentGroupManager::RoomFor(int jellies, std::string_view what) const {
    if (HasRoomToShow(jellies)) return true;
    Engine::Log::Warning(
        fmt::format("{0} of {1} jellies held back: the tray shows at most {2} and "
                    "holds {3}",
                    what, jellies, ShowLimit(), totalAgentCount));
    return false;
}

AgentGroup* AgentGroupManager::GetGroup(int levelingIndex, int coloringIndex) const {
    for (AgentGroup* g : Groups())
        if (g->LevelingIndex == levelingIndex && g->ColoringIndex == coloringIndex) return g;
    return nullptr;
}

// Sorts the basic groups by colour and returns the largest set. Colours 2, 0, 2 give the two
// groups of colour 2. The result may be empty or hold a single group, so callers must check its
// size before expecting a pair.
std::vector<AgentGroup*> AgentGroupManager::GetAgentGroupsForMergeTutorial() const {
    std::vector<std::pair<int, std::vector<AgentGroup*>>> buckets;
    for (AgentGroup* g : Groups()) {
        if (g->LevelingIndex != 0) continue;
        auto it = std::find_if(buckets.begin(), buckets.end(),
                               [&](const auto& b) { return b.first == g->ColoringIndex; });
        if (it == buckets.end())
            buckets.push_back({g->ColoringIndex, {g}});
        else
            it->second.push_back(g);
    }
    // Points into buckets, which must not change from here on. The strict comparison below keeps
    // the colour met first in slot order when sizes are equal.
    const std::vector<AgentGroup*>* best = nullptr;
    for (const auto& [colour, groups] : buckets)
        if (!best || groups.size() > best->size()) best = &groups;
    return best ? *best : std::vector<AgentGroup*>{};
}

// Picks the highest level above 0, the first in slot order on a tie, and returns null when nothing
// can be sold yet.
AgentGroup* AgentGroupManager::GetAgentGroupForSellTutorial() const {
    AgentGroup* best = nullptr;
    for (AgentGroup* g : Groups())
        if (g->LevelingIndex > 0 && (!best || g->LevelingIndex > best->LevelingIndex)) best = g;
    return best;
}

// ------------------------------------------------------------------ buying

bool AgentGroupManager::CanSpawnPurchase() const {
    // The generator is tested first because it is null until Init has run.
    return _agentGenerator && _agentGenerator->CanSpawn() &&
           _agentGenerator->HasRoomToSpawn(FirstPopulation()) && CanAddAgentGroup();
}

void AgentGroupManager::PurchaseAgentGroup() {
    // All room and rate checks come before the money is spent, so a refused purchase costs
    // nothing.
    if (!CanSpawnPurchase()) return;
    const double price = double(FirstPopulation()) * AgentLevelingManager::COST_PER_AGENT;
    if (MoneySystem::LevelCurrentMoney() < price) return;
    MoneySystem::Spend(price, PURCHASE_SOURCE, false);
    Engine::Vector3 center;
    CreateRandomColoringAgentGroup(center);
    // The upgrades' extra groups come on top, without the capacity or spawn-rate check, as long
    // as the tray can still show them.
    if (freeColoringChance && PassesChance(freeColoringChance()) &&
        RoomFor(FirstPopulation(), "A free colour group")) {
        Analytics::MorvaneEvents::MajorUpgradesAddJellyFreeColoring();
        CreateRandomColoringAgentGroup(center);
        PlayPurchaseEffect(PoolTags::FreeColoringJellyParticle, center);
    }
    // This chance is rolled independently of the first, and its room is checked against a total
    // that already includes the groups made above. One purchase can therefore bring up to three
    // groups.
    if (freeLevelingChance && PassesChance(freeLevelingChance()) &&
        RoomFor(PopulationOf(1), "A free level group")) {
        Analytics::MorvaneEvents::MajorUpgradesAddJellyFreeLeveling();
        CreateLevelingGroup(1, center);
        PlayPurchaseEffect(PoolTags::FreeBronzeJellyParticle, center);
    }
}

// The same checks and price as the random purchase, but with a chosen colour and no rolls for free
// extra groups.
void AgentGroupManager::PurchaseAgentGroup(int coloringIndex) {
    if (!CanSpawnPurchase()) return;
    const double price = double(FirstPopulation()) * AgentLevelingManager::COST_PER_AGENT;
    if (MoneySystem::LevelCurrentMoney() < price) return;
    MoneySystem::Spend(price, PURCHASE_SOURCE, false);
    Engine::Vector3 center;
    CreateColoringGroup(coloringIndex, center);
}

// The spawn rate is checked once for the whole batch, the room before each group. With 70 jellies
// of 90 and groups of 10, a count of 3 makes two groups and logs the third as held back.
void AgentGroupManager::PurchaseAgentGroupFree(int count) {
    if (!_agentGenerator || !_agentGenerator->CanSpawn() || !CanAddAgentGroup()) return;
    Engine::Vector3 center;
    for (int i = 0; i < count && RoomFor(FirstPopulation(), "A free group"); ++i)
        CreateRandomColoringAgentGroup(center);
}

void AgentGroupManager::CreateMultipleAgentGroup(int levelingIndex, int count) {
    Engine::Vector3 center;
    // PopulationOf turns level 0 into level 1, so basic groups have to take their size from
    // FirstPopulation.
    const int population = levelingIndex != 0 ? PopulationOf(levelingIndex) : FirstPopulation();
    for (int i = 0; i < count && RoomFor(population, "A gift group"); ++i) {
        if (levelingIndex != 0)
            CreateLevelingGroup(levelingIndex, center);
        else
            CreateRandomColoringAgentGroup(center);
    }
}

void AgentGroupManager::CreateFromPropeller(int count) {
    Engine::Vector3 center;
    // The propeller flag is cleared only after the group has been added, so listeners to the add
    // events run before that.
    for (int i = 0; i < count && RoomFor(FirstPopulation(), "A propeller group"); ++i)
        CreateRandomColoringAgentGroup(center).DontUsePropeller();
}

int AgentGroupManager::PopulationOf(int levelingIndex) const {
    auto* leveling = AgentLevelingManager::Instance();
    if (!leveling) return 0;
    // This must clamp exactly as CreateLevelingGroup does; otherwise the room check would use a
    // different size from the group that is made. With a top level of 5, a request for 9 counts as
    // 5.
    const int level =
        levelingIndex <= 0 ? 1 : std::min(levelingIndex, leveling->MaxLevelingIndex());
    return leveling->GetGroupPopulation(level);
}

AgentGroup& AgentGroupManager::CreateColoringGroup(int coloringIndex, Engine::Vector3& center) {
    auto* leveling = AgentLevelingManager::Instance();
    // Limits the colour to those already reached. The inner max keeps the upper bound from
    // dropping below 0, since std::clamp requires ordered bounds.
    int colour = std::clamp(coloringIndex, 0, std::max(0, leveling->ReachedColoringIndex()));
    AgentGroup& group = _agentGenerator->GenerateNewGroup(0, colour, FirstPopulation(), center);
    AddGroup(group);
    return group;
}

AgentGroup& AgentGroupManager::CreateAnyColoringGroup(int coloringIndex, Engine::Vector3& center) {
    auto* leveling = AgentLevelingManager::Instance();
    // Bounded by the colours that exist for level 0, not by those reached so far.
    int colour = std::clamp(coloringIndex, 0, std::max(0, leveling->MaxColoringIndex(0)));
    AgentGroup& group = _agentGenerator->GenerateNewGroup(0, colour, FirstPopulation(), center);
    AddGroup(group);
    return group;
}

AgentGroup& AgentGroupManager::CreateLevelingGroup(int levelingIndex, Engine::Vector3& center) {
    auto* leveling = AgentLevelingManager::Instance();
    int level = levelingIndex <= 0 ? 1 : std::min(levelingIndex, leveling->MaxLevelingIndex());
    // Groups above the basic level are created with colour index -1; the colour matching in
    // GetColoringIndex and NeedHelp stops at such a level before looking at the colour.
    AgentGroup& group = _agentGenerator->GenerateNewGroup(level, -1, PopulationOf(level), center);
    AddGroup(group);
    return group;
}

AgentGroup& AgentGroupManager::CreateRandomColoringAgentGroup(Engine::Vector3& center) {
    const int n = FirstPopulation();
    // The count passed on already includes the group about to be made, while the save records read
    // by GetColoringIndex do not contain it yet.
    int colour = GetColoringIndex(n, totalAgentCount + n, AgentCountLimit());
    AgentGroup& group = _agentGenerator->GenerateNewGroup(0, colour, n, center);
    AddGroup(group);
    return group;
}

// Returns a random colour while there is room and money for a further group, otherwise one that
// can pair. With groups of 10 and a limit of 90, a count of 80 still leaves room (80 + 10 = 90),
// while a count of 90 starts the matching.
int AgentGroupManager::GetColoringIndex(double cost, int currentAgentCount, int agentCountLimit) {
    // Steered as soon as this group takes the last room of the tray: a purchase needs room for
    // a whole group, so the tray is full once no other group fits.
    if (currentAgentCount + std::max(1, FirstPopulation()) <= agentCountLimit &&
        MoneySystem::LevelCurrentMoney() >= cost)
        return GetRandomColorIndex(0);
    auto records = _agentGroupSave->GetAgentGroupDataList();
    if (records.empty()) return GetRandomColorIndex(0);
    // A nearly stuck player: match an existing colour so something can merge.
    std::vector<int> colours;
    // Matching applies only if the player has no other move: a group above level 0 can be sold,
    // and two of one colour can merge. Colours 0 and 2 yield 0 or 2; colours 0, 2, 2 yield a
    // random one.
    for (const auto& r : records) {
        if (r.levelingIndex > 0) return GetRandomColorIndex(0);
        if (r.levelingIndex < 0 || r.coloringIndex < 0) {
            Engine::Log::Error(
                fmt::format("Something is wrong! => levelingIndex: {0}, coloringIndex: {1}",
                            r.levelingIndex, r.coloringIndex));
            continue;
        }
        if (std::find(colours.begin(), colours.end(), r.coloringIndex) != colours.end())
            return GetRandomColorIndex(0);
        colours.push_back(r.coloringIndex);
    }
    // Every record was unusable: nothing to match, so any colour will do.
    if (colours.empty()) return GetRandomColorIndex(0);
    // Relies on Range excluding its upper bound for ints, as size() is one past the last index.
    return colours[size_t(Engine::Random::Range(0, int(colours.size())))];
}

int AgentGroupManager::GetRandomColorIndex(int levelingIndex) {
    return AgentLevelingManager::Instance()->GetRandomColoringIndexForCreation(levelingIndex);
}

// Draws again until no live group holds the id, so it ends only while free ids remain in the
// range.
int AgentGroupManager::GetUniqueGroupId() const {
    for (;;) {
        int id = Engine::Random::Range(0, 10000);
        if (!GetGroupWithId(id)) return id;
    }
}

// ------------------------------------------------------------------ group changes

AgentGroupData AgentGroupManager::DataOf(const AgentGroup& group) const {
    return {group.Id, group.LevelingIndex, group.ColoringIndex, group.AgentCount()};
}

void AgentGroupManager::AddGroupNoSave(AgentGroup& group) {
    Slot slot{group.Id, &group};
    if (!_freeSlots.empty()) {
        // Removing slot 1 and then slot 3 makes the next group take 3 and the one after it take 1.
        _slots[_freeSlots.back()] = slot;
        _freeSlots.pop_back();
    } else {
        _slots.push_back(slot);
    }
    totalAgentCount += group.AgentCount();
    groupCount += 1;
    // Must follow the change of groupCount, which sets the length of the rebuilt list.
    RebuildDefaultMergeGroups();
    AgentEvents::OnAddAgentGroup.Invoke(&group);
    CanAddAgentGroupChanged();
}

void AgentGroupManager::AddGroup(AgentGroup& group) {
    AddGroupNoSave(group);
    _agentGroupSave->Add(DataOf(group));
    // Fires for gifts, rewards and help as well as paid purchases, since they all come through
    // here.
    GameEvents::OnAgentGroupPurchased.Invoke();
}

void AgentGroupManager::RemoveGroup(AgentGroup& group) {
    auto it = std::find_if(_slots.begin(), _slots.end(),
                           [&](const Slot& s) { return s.group == &group; });
    // A group that is not in the table is ignored, so removing it twice cannot lower the totals
    // twice.
    if (it == _slots.end()) return;
    *it = Slot{};
    _freeSlots.push_back(size_t(it - _slots.begin()));
    // Subtracts what the group holds at this moment, so its jellies must still be in it if they
    // are to leave the total here.
    totalAgentCount -= group.AgentCount();
    groupCount -= 1;
    _agentGroupSave->Remove(group.Id);
    RebuildDefaultMergeGroups();
    AgentEvents::OnRemoveAgentGroup.Invoke(&group);
    CanAddAgentGroupChanged();
}

void AgentGroupManager::CanAddAgentGroupChanged() {
    const int limit = AgentCountLimit();
    const int free = limit - totalAgentCount;
    const int population = std::max(1, FirstPopulation());
    // Whole groups only, as a purchase needs room for all of its jellies.
    AgentEvents::OnCountOfAddableGroupsChanged.Invoke(
        int(std::floor(double(free) / double(population))));
    auto* area = AreaExpandingManager::Instance();
    if (free <= 0 && area && area->IsMaxLevel())
        MorvaneEvents::LevelFullyFilled(totalAgentCount, limit);
}

void AgentGroupManager::MergeGroups(AgentGroup& a, AgentGroup& b) {
    if (!_isMergeActive) return;
    // The group under the player's finger survives so that the drag can go on; if neither or only
    // b has input, b is kept.
    AgentGroup& keeper = a.HasInput ? a : b;
    AgentGroup& absorbed = a.HasInput ? b : a;
    absorbed.TransferAllAgentsAndDestroySelf(keeper);
    keeper.SetLevel(keeper.LevelingIndex + 1);
    // The level is raised first because the limit is the population of the new level. If two
    // groups of 10 merge into a level of 15, 5 jellies are dropped.
    int removed = keeper.LimitAgentCount(
        AgentLevelingManager::Instance()->GetGroupPopulation(keeper.LevelingIndex));
    // Only the dropped jellies are subtracted here, as the transferred ones stay in play.
    totalAgentCount -= removed;
    _agentGroupSave->Update(DataOf(keeper));
    KelvraCore::Vibrations::VibrationSystem::Play(KelvraCore::Vibrations::VibrationKeys::Merge);
    AgentEvents::OnAgentGroupMergedInto.Invoke(&keeper);
    GameEvents::OnAgentGroupsMerged.Invoke();
    CanAddAgentGroupChanged();
}

void AgentGroupManager::SellGroup(AgentGroup& group) {
    // Sent while the group is still registered, with a pointer to its own jelly list rather than a
    // copy.
    AgentEvents::OnRemoveAgents.Invoke({group.Id, &group.InternalAgents()});
    RemoveGroup(group);
    AgentLevelingManager::Instance()->Collect(group.AgentCount());
    auto* sellArea = SellAreaManager::Instance();
    // Without a sell area the jellies fly to their own centre, so the group still gets its exit
    // animation.
    Engine::Vector2 target = group.GroupCenter;
    if (sellArea) {
        sellArea->Sold(group.LevelingIndex);
        target = sellArea->SellAreaPosition();
    } else {
        Engine::Log::Error(
            fmt::format("AgentGroup_{} sold without a sell area: nothing is paid", group.Id));
    }
    group.SellAnimationAndDestroy({target.x, target.y, 0.f});
}

void AgentGroupManager::ElevatorCollected(AgentGroup& group, Engine::Vector3 point) {
    AgentEvents::OnRemoveAgents.Invoke({group.Id, &group.InternalAgents()});
    RemoveGroup(group);
    group.ElevatorAnimationAndDestroy(point);
    // The ride may have taken the last useful group, so help is considered at once instead of at
    // the next timed check.
    GameStuckControl();
}

void AgentGroupManager::DestroyAll() {
    for (AgentGroup* g : Groups()) g->DestroyGroup();
}

// ------------------------------------------------------------------ area and help

void AgentGroupManager::OnAreaExpanded() {
    if (!_agentGenerator) return;
    if (auto* area = AreaExpandingManager::Instance()) {
        const auto& bounds = area->SpawnAreaBounds();
        _agentGenerator->UpdateSpawnArea({bounds.min().x, bounds.min().y},
                                         {bounds.max().x, bounds.max().y});
        const auto& play = area->PlayAreaBounds();
        _agentGenerator->UpdateRestoreArea({play.min().x, play.min().y},
                                           {play.max().x, play.max().y});
    }
    // The limit may have changed with the area, so the number of groups that still fit is
    // announced again.
    CanAddAgentGroupChanged();
    // Does nothing during the first call from OnAreaExpandValuesCreated, because _isInitialized is
    // still false then.
    GameStuckControl();
}

void AgentGroupManager::OnAreaExpandValuesCreated() {
    if (_isInitialized || !_agentGenerator) return;
    // The bounds must be set before saved groups are spawned, and the records are sanitized before
    // any of them is used.
    OnAreaExpanded();
    _agentGroupSave->Sanitize(RestoreLimits());
    for (AgentGroup* group :
         _agentGenerator->SpawnGroupsFromData(_agentGroupSave->GetAgentGroupDataList())) {
        group->DontUsePropeller();
        AddGroupNoSave(*group);
    }
    // Set last so that the stuck check cannot add help groups in the middle of the restore.
    _isInitialized = true;
}

// Returns how many free groups the player needs to have a move again. The cap of 1e6 keeps the
// conversion to int in range for very large sums of money.
int AgentGroupManager::NeedHelp() const {
    const int population = std::max(1, FirstPopulation());
    // A full tray buys nothing either, whatever the money: without this a player with a little
    // money and a tray of unpairable colours would wait for help forever.
    const int affordable =
        CanAddAgentGroup()
            ? int(std::floor(std::min(MoneySystem::LevelCurrentMoney() / double(population), 1e6)))
            : 0;
    if (affordable > 1) return 0;
    auto records = _agentGroupSave->GetAgentGroupDataList();
    // An empty tray needs two groups for a pair, less the one the player can buy. With no money
    // both are given: the first gets a random colour, and the second is matched to it by
    // GetColoringIndex.
    if (records.empty()) return 2 - affordable;
    std::vector<int> colours;
    for (const auto& r : records) {
        if (r.levelingIndex > 0) return 0;
        if (std::find(colours.begin(), colours.end(), r.coloringIndex) != colours.end()) return 0;
        colours.push_back(r.coloringIndex);
    }
    // Only unpaired basic colours are left, so one matching group is enough: without money that is
    // 1, and with money for one group it is 0.
    return 1 - affordable;
}

void AgentGroupManager::GameStuckControl() {
    if (!_isInitialized) return;
    const int n = NeedHelp();
    if (n <= 0) return;
    Engine::Vector3 center;
    // The last way out of a full tray of colours that cannot pair: the help may take the tray one
    // group past its capacity.
    // The check runs every second: a tray that cannot take the help is said once, not each time.
    int given = 0;
    // Asking for room for 0 jellies lets a group start while the tray is at or below its limit. At
    // 90 of 90 one group of 10 is made, and at 100 the loop stops.
    for (; given < n && HasRoomToShow(0); ++given) {
        _agentGroupSave->SetNoMoneyHelpCount(_agentGroupSave->NoMoneyHelpCount() + 1);
        MorvaneEvents::NoMoneyHelp(_agentGroupSave->NoMoneyHelpCount());
        CreateRandomColoringAgentGroup(center);
    }
    // Called only for its log line; the result is not needed.
    if (given < n && !_helpHeldBackSaid) RoomFor(FirstPopulation(), "A help group");
    // Clears once the help is given in full, so a later shortage is logged again. The early return
    // above leaves it unchanged.
    _helpHeldBackSaid = given < n;
    if (given > 0) _agentGroupSave->Save();
}

}  // namespace Game

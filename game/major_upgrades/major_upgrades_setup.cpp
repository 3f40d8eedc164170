/*
 * Builds the object tree behind the upgrade page and wires its parts together. The manager has to
 * exist first, because each AddKind call appends one upgrade and its row to the manager's lists.
 * The two page buttons follow and are handed to the manager, and the components that act on the
 * upgrades go on the manager's own object. The returned struct holds plain pointers to parts that
 * live on the runtime's objects.
 */
#include "game/major_upgrades/major_upgrades_setup.h"

#include <string>

#include "game/major_upgrades/auto_add_jelly.h"
#include "game/major_upgrades/major_upgrade_buttons.h"
#include "game/major_upgrades/major_upgrade_effects.h"
#include "game/major_upgrades/major_upgrade_item.h"
#include "game/major_upgrades/major_upgrade_kinds.h"
#include "game/major_upgrades/major_upgrades_manager.h"
#include "platform/engine/runtime.h"

namespace Game::MajorUpgrades {
namespace {

// T must supply a static KEY and a majorUpgradeItem pointer, and must convert to IMajorUpgrade*.
// Adding a kind takes another AddKind call, and its key must stay below MAJOR_UPGRADE_COUNT.
template <class T>
void AddKind(Engine::Runtime& runtime, Engine::GameObject& holder, Engine::GameObject& rows,
             MajorUpgradesObjects& objects) {
    const std::string name = EnumName(T::KEY);
    auto& row = runtime.CreateObject("MajorUpgradeItem_" + name, &rows);
    auto* item = &row.AddComponent<MajorUpgradeItem>();
    auto& kind = runtime.CreateObject("MajorUpgrade_" + name, &holder).AddComponent<T>();
    kind.majorUpgradeItem = item;
    // Indexed by the key's number, so with a count of 7 the valid slots are 0 to 6. The manager's
    // two lists below are in call order instead, and entry i of both belongs to the same upgrade.
    objects.items[static_cast<size_t>(T::KEY)] = item;
    objects.manager->upgrades.push_back(&kind);
    objects.manager->items.push_back(item);
}

}  // namespace

MajorUpgradesObjects AddMajorUpgrades(Engine::Runtime& runtime, Engine::GameObject* parent,
                                      Engine::GameObject* page, Engine::GameObject* rows) {
    MajorUpgradesObjects objects;
    auto& root = runtime.CreateObject("MajorUpgradesManager", parent);
    objects.manager = &root.AddComponent<MajorUpgradesManager>();
    objects.page = page ? page : &runtime.CreateObject("UpgradePage", &root);
    objects.manager->upgradePage = objects.page;
    auto& kinds = runtime.CreateObject("Upgrades", &root);
    // With rows given, they hold the list even if a page is given too; otherwise the page chosen
    // above does.
    Engine::GameObject& list = rows ? *rows : *objects.page;
    AddKind<MajorUpgradeAddJellyAutoBuy>(runtime, kinds, list, objects);
    AddKind<MajorUpgradeAddJellyFreeColoringChance>(runtime, kinds, list, objects);
    AddKind<MajorUpgradeAddJellyFreeLevelingChance>(runtime, kinds, list, objects);
    AddKind<MajorUpgradeBonusDiamondChance>(runtime, kinds, list, objects);
    AddKind<MajorUpgradeCriticalSellChance>(runtime, kinds, list, objects);
    AddKind<MajorUpgradeCriticalSellMultiplier>(runtime, kinds, list, objects);
    AddKind<MajorUpgradeExpandCostDiscount>(runtime, kinds, list, objects);
    auto& menu = runtime.CreateObject("MajorUpgradeMenuButton", parent);
    objects.menuButton = &menu.AddComponent<MajorUpgradeMenuButton>();
    objects.menuButton->buttonHolder = &menu;
    auto& inGame = runtime.CreateObject("MajorUpgradeInGameButton", parent);
    objects.inGameButton = &inGame.AddComponent<MajorUpgradeInGameButton>();
    objects.inGameButton->buttonHolder = &inGame;
    objects.manager->menuButton = objects.menuButton;
    objects.manager->inGameButton = objects.inGameButton;
    objects.autoAddJelly = &root.AddComponent<AutoAddJelly>();
    root.AddComponent<MajorUpgradeEffects>();
    return objects;
}

}  // namespace Game::MajorUpgrades

#pragma once

#include <array>

#include "game/major_upgrades/major_upgrade_key.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

namespace Game::MajorUpgrades {

class AutoAddJelly;
class MajorUpgradeInGameButton;
class MajorUpgradeItem;
class MajorUpgradeMenuButton;
class MajorUpgradesManager;

constexpr int MAJOR_UPGRADE_COUNT = 7;

// The upgrade page's working parts, for the scene to draw.
struct MajorUpgradesObjects {
    MajorUpgradesManager* manager = nullptr;
    Engine::GameObject* page = nullptr;
    std::array<MajorUpgradeItem*, MAJOR_UPGRADE_COUNT> items{};  // by key
    MajorUpgradeMenuButton* menuButton = nullptr;
    MajorUpgradeInGameButton* inGameButton = nullptr;
    AutoAddJelly* autoAddJelly = nullptr;
};

// Makes the manager with the seven upgrades and their rows (under `rows`, else under `page`, or
// under a new page object when none is given), the two page buttons' logic, the Auto Click timer
// and the effects' connection, all under `parent`. Rows and buttons have no look yet: the scene
// builds it on the objects returned.
MajorUpgradesObjects AddMajorUpgrades(Engine::Runtime& runtime, Engine::GameObject* parent,
                                      Engine::GameObject* page = nullptr,
                                      Engine::GameObject* rows = nullptr);

}  // namespace Game::MajorUpgrades

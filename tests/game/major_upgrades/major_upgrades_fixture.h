#pragma once

#include <string>

#include "game/major_upgrades/major_upgrade_item.h"
#include "game/major_upgrades/major_upgrade_kinds.h"
#include "game/major_upgrades/major_upgrades_manager.h"
#include "game/major_upgrades/major_upgrades_setup.h"
#include "platform/tween/tween_system.h"
#include "tests/game/economy/money_fixture.h"

namespace MajorUpgradeTests {

using namespace Game::MajorUpgrades;
using Game::DiamondSystem;
using Game::MoneySystem;

// The currencies' start-up with the upgrade page on top: Build() makes the page, and the next
// frame starts it from the save.
class MajorUpgradesFixture : public MoneyTests::MoneyFixture {
protected:
    void Build() {
        Engine::TweenSystem::Of(Engine::Runtime::Current());
        objects_ = AddMajorUpgrades(Engine::Runtime::Current(), nullptr);
        Frame();
    }
    // One fixed frame of 1/60 s.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Runtime::Current().Step(1.f / 60.f, false);
    }

    // A ladder for one kind from the remote service: values with their prices.
    static std::string Ladder(const std::string& kind, int unlock, const std::string& pairs,
                              bool enabled = true) {
        std::string inner = std::string(R"({"enabled":)") + (enabled ? "true" : "false") +
                            R"(,"unlockingCost":)" + std::to_string(unlock) +
                            R"(,"upgradeCostValuePairs":[)" + pairs + "]}";
        std::string escaped;
        for (char c : inner) {
            if (c == '"') escaped += '\\';
            escaped += c;
        }
        return "\"MajorUpgrade_" + kind + "\":\"" + escaped + "\"";
    }

    const MajorUpgradeRowView& Row(MajorUpgradeKey key) const {
        return objects_.items[static_cast<size_t>(key)]->View();
    }
    MajorUpgradeItem& Item(MajorUpgradeKey key) {
        return *objects_.items[static_cast<size_t>(key)];
    }

    MajorUpgradesObjects objects_;
};

}  // namespace MajorUpgradeTests

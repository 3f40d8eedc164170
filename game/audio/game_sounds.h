#pragma once

#include <cstdint>
#include <string>

#include "game/major_upgrades/major_upgrade_key.h"
#include "platform/engine/object.h"

namespace Game {
class AgentGroup;

// The game's moments heard as sound: it starts the music and plays the effect of each purchase,
// merge, sale, diamond gain, area expansion, upgrade bought and completed level as the game
// reports them. It
// sits on the audio manager's object and lives as long.
class GameSounds : public Engine::Component {
public:
    static constexpr const char* MUSIC_LIST_KEY = "Main";

    // "Merge_0" for a group that reached leveling index 0, up the scale from there; the highest
    // levels share the top note.
    static std::string MergeKey(int levelingIndex);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnPurchased();
    void OnMerged(AgentGroup* group);
    void OnSold(int levelingIndex);
    void OnDiamondChanged(int64_t balance);
    void OnAreaExpanded();
    void OnLevelCompleted();
    void OnMajorUpgradeBought(MajorUpgrades::MajorUpgradeKey key);

    int64_t _diamonds = 0;
};

}  // namespace Game

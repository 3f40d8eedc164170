/*
 * Turns game events into sound effects. OnEnable subscribes the handlers and OnDisable removes the
 * same pairs, so a listener added in one has to be removed in the other; Start sets the music
 * going. Most handlers play one fixed key, while a merge picks its note from the group's level and
 * a diamond change is compared with the last balance, kept in _diamonds.
 */
#include "game/audio/game_sounds.h"

#include <algorithm>

#include "core/audio/audio_controller.h"
#include "core/audio/music_controller.h"
#include "core/audio/sounds/game_sounds_bank.h"
#include "game/agents/agent_group.h"
#include "game/economy/money/diamond_system.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"

namespace Game {

using Events::AgentEvents;
using Events::GameEvents;
using KelvraCore::Audio::AudioController;

// The clamp keeps the key within the notes counted by MERGE_NOTE_COUNT: -1 gives "Merge_0", and an
// index of MERGE_NOTE_COUNT or more gives the note numbered one below that count.
std::string GameSounds::MergeKey(int levelingIndex) {
    const int top = KelvraCore::Audio::Sounds::MERGE_NOTE_COUNT - 1;
    return "Merge_" + std::to_string(std::clamp(levelingIndex, 0, top));
}

void GameSounds::OnEnable() {
    // Read before the listeners are added, so the first diamond change is measured against the
    // current balance and not against 0 or a figure from before the component was disabled.
    _diamonds = DiamondSystem::Current();
    GameEvents::OnAgentGroupPurchased.AddListener(this, &GameSounds::OnPurchased);
    AgentEvents::OnAgentGroupMergedInto.AddListener(this, &GameSounds::OnMerged);
    GameEvents::OnAgentGroupAfterSold.AddListener(this, &GameSounds::OnSold);
    GameEvents::OnDiamondChanged.AddListener(this, &GameSounds::OnDiamondChanged);
    GameEvents::OnAreaExpanded.AddListener(this, &GameSounds::OnAreaExpanded);
    GameEvents::OnLevelCompleted.AddListener(this, &GameSounds::OnLevelCompleted);
    GameEvents::OnMajorUpgradeUnlocked.AddListener(this, &GameSounds::OnMajorUpgradeBought);
    GameEvents::OnMajorUpgradeUpgraded.AddListener(this, &GameSounds::OnMajorUpgradeBought);
}

void GameSounds::OnDisable() {
    GameEvents::OnAgentGroupPurchased.RemoveListener(this, &GameSounds::OnPurchased);
    AgentEvents::OnAgentGroupMergedInto.RemoveListener(this, &GameSounds::OnMerged);
    GameEvents::OnAgentGroupAfterSold.RemoveListener(this, &GameSounds::OnSold);
    GameEvents::OnDiamondChanged.RemoveListener(this, &GameSounds::OnDiamondChanged);
    GameEvents::OnAreaExpanded.RemoveListener(this, &GameSounds::OnAreaExpanded);
    GameEvents::OnLevelCompleted.RemoveListener(this, &GameSounds::OnLevelCompleted);
    GameEvents::OnMajorUpgradeUnlocked.RemoveListener(this, &GameSounds::OnMajorUpgradeBought);
    GameEvents::OnMajorUpgradeUpgraded.RemoveListener(this, &GameSounds::OnMajorUpgradeBought);
}

// After the audio manager's own start, which comes first on this object.
void GameSounds::Start() {
    if (auto* music = AudioController::Music()) music->Play(MUSIC_LIST_KEY);
}

void GameSounds::OnPurchased() {
    AudioController::PlaySFX("Purchase");
}

void GameSounds::OnMerged(AgentGroup* group) {
    // A merge reported without a group still sounds, with the lowest note.
    AudioController::PlaySFX(MergeKey(group ? group->LevelingIndex : 0));
}

void GameSounds::OnSold(int) {
    AudioController::PlaySFX("Sell");
}

void GameSounds::OnDiamondChanged(int64_t balance) {
    // Only a rise is heard. A drop from 10 to 7 is silent but still stored, so a later change from
    // 7 to 9 plays even though 9 is below the earlier 10.
    if (balance > _diamonds) AudioController::PlaySFX("Diamond");
    _diamonds = balance;
}

void GameSounds::OnAreaExpanded() {
    AudioController::PlaySFX("AreaExpand");
}

void GameSounds::OnLevelCompleted() {
    AudioController::PlaySFX("NextLevel");
}

// An unlock or a level bought on the upgrade page rings like a new colour: something gained
// for good.
void GameSounds::OnMajorUpgradeBought(MajorUpgrades::MajorUpgradeKey) {
    AudioController::PlaySFX("NewColor");
}

}  // namespace Game

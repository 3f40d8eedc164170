#include "game/offers/popups/features/elevator_feature_pop_up_gift_piece.h"

#include <fmt/format.h>

#include "game/agents/leveling/agent_leveling_manager.h"
#include "platform/engine/log.h"
#include "platform/ui/ui.h"

namespace Game::Features {

void ElevatorFeaturePopUpGiftPiece::Init(int levelingIndex, int count) {
    gameObject().SetActive(true);
    const bool leveled = levelingIndex > 0;
    if (levelingObject) levelingObject->SetActive(leveled);
    if (coloringObject) coloringObject->SetActive(!leveled);
    if (countText) countText->text = fmt::format("{0}X", count);
    if (!leveled || !levelingImage) return;
    // The level's plain picture: the gift's colour is only chosen when the group is made.
    const AgentLevelingManager* leveling = AgentLevelingManager::Instance();
    if (!leveling)
        Engine::Log::Error(fmt::format(
            "A gift row of level {0} has no jelly leveling manager to take its picture from.",
            levelingIndex));
    levelingImage->texture = leveling ? leveling->GetSprite(levelingIndex, -1) : Engine::kNoTexture;
    // A level this level's jellies do not have shows its count alone, not a blank tile.
    levelingImage->SetEnabled(levelingImage->texture != Engine::kNoTexture);
}

void ElevatorFeaturePopUpGiftPiece::Close() {
    gameObject().SetActive(false);
}

}  // namespace Game::Features

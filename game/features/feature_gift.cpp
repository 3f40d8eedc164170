/*
 * Gives a gift's groups through the group manager and writes the same list out as text. The text
 * is built from the list alone, so it comes back the same when there is no manager.
 */
#include "game/features/feature_gift.h"

#include "core/audio/audio_controller.h"
#include "game/agents/agent_group_manager.h"
#include "platform/engine/log.h"

namespace Game::Features {

std::string GiftText(const FeatureRecipeList& gifts) {
    std::string text;
    for (const FeatureRecipePiece& piece : gifts)
        for (int32_t i = 0; i < piece.count; ++i) {
            // The comma goes in front of each level but the first, so a piece with count 0 leaves
            // no stray one.
            if (!text.empty()) text += ',';
            text += std::to_string(piece.levelingIndex);
        }
    return text;
}

std::string GiveGifts(const FeatureRecipeList& gifts) {
    if (!gifts.empty()) KelvraCore::Audio::AudioController::PlaySFX("Gift");
    if (auto* groups = AgentGroupManager::Instance()) {
        for (const FeatureRecipePiece& piece : gifts)
            groups->CreateMultipleAgentGroup(piece.levelingIndex, piece.count);
    } else if (!gifts.empty()) {
        Engine::Log::Error("A feature gift without a group manager: no groups were given");
    }
    return GiftText(gifts);
}

}  // namespace Game::Features

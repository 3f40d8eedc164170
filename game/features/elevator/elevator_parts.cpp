/*
 * Switches the cabin between its two looks and fills the wish with a count, a picture and a tint.
 * SetMeshValues sets the whole wish in one call by way of the other setters. Each renderer pointer
 * is checked before use, so a cabin lacking one still shows the rest.
 */
#include "game/features/elevator/elevator_parts.h"

#include <string>

#include "game/agents/leveling/agent_leveling_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace Game::Features {

namespace {

void Show(Engine::Component* part, bool value) {
    if (part) part->gameObject().SetActive(value);
}

}  // namespace

void ElevatorParts::SetMeshValues(int count, int levelingIndex, int coloringIndex) {
    SetText(count);
    if (wishSprite)
        if (auto* leveling = AgentLevelingManager::Instance())
            wishSprite->texture = leveling->GetSprite(levelingIndex, coloringIndex);
    SetColor(levelingIndex, coloringIndex);
    SetActive(true);
}

void ElevatorParts::SetColor(int levelingIndex, int coloringIndex) {
    if (!coloringMeshRenderer) return;
    if (auto* leveling = AgentLevelingManager::Instance())
        coloringMeshRenderer->color = leveling->GetColor(levelingIndex, coloringIndex);
}

void ElevatorParts::SetText(int count) {
    if (wishText) wishText->text = std::to_string(count) + "X";
}

void ElevatorParts::SetActive(bool value) {
    Show(wishText, value);
    Show(wishSprite, value);
    // The success picture takes the opposite value, so one call swaps the looks; the tint stays as
    // it was.
    Show(successSprite, !value);
}

}  // namespace Game::Features

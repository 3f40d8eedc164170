/*
 * Sets the width, horizontal place and colour of one bar piece, skipping whichever of the rect or
 * image is not assigned.
 */
#include "game/ui/hud/level_bar_piece.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Game {

void LevelBarPiece::Init(float pieceWidth, float xPos, Engine::Color color) {
    if (rectTransform) {
        rectTransform->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, pieceWidth);
        rectTransform->anchoredPosition.x = xPos;
    }
    SetColor(color);
}

void LevelBarPiece::SetColor(Engine::Color color) {
    if (image) image->color = color;
}

}  // namespace Game

/*
 * Builds a row of equally wide pieces when the area's expansion values are created and recolours
 * them as the area expands. The number of pieces is read from the play area at set-up, the number
 * filled from its current index at each recolouring. Level completion passes the index by and
 * fills the whole row. Both paths end in FillPieces, which keeps the colours and the caption in
 * step.
 */
#include "game/ui/hud/level_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/leveling/level_system.h"
#include "game/events/game_events.h"
#include "game/ui/hud/level_bar_piece.h"
#include "game/ui/hud/play_area_view.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Leveling::LevelSystem;

void LevelBar::OnEnable() {
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &LevelBar::OnAreaExpandValuesCreated);
    GameEvents::OnAreaExpanded.AddListener(this, &LevelBar::ColorPieces);
    GameEvents::OnLevelCompleted.AddListener(this, &LevelBar::OnLevelCompleted);
}

void LevelBar::OnDisable() {
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this,
                                                         &LevelBar::OnAreaExpandValuesCreated);
    GameEvents::OnAreaExpanded.RemoveListener(this, &LevelBar::ColorPieces);
    GameEvents::OnLevelCompleted.RemoveListener(this, &LevelBar::OnLevelCompleted);
}

void LevelBar::OnAreaExpandValuesCreated() {
    if (const auto* area = PlayAreaView::Instance()) Init(area->LevelCount());
}

void LevelBar::Init(int pieceCount) {
    if (currentLevelText) currentLevelText->text = std::to_string(LevelSystem::Level());
    if (nextLevelText) nextLevelText->text = std::to_string(LevelSystem::Level() + 1);
    ClearPieces();
    if (pieceCount > 0 && levelBarPiecesHolder) {
        // The gaps come off first and the rest is shared out: a bar of 400 with 8 pieces and gaps
        // of 10 leaves 330, so each piece is 41.25 wide.
        const float w = (barWidth - spaceBetweenPieces * float(pieceCount - 1)) / float(pieceCount);
        for (int i = 0; i < pieceCount; ++i) {
            auto& object =
                gameObject().runtime().Instantiate(levelBarPieceTemplate, levelBarPiecesHolder);
            auto* piece = object.GetComponent<LevelBarPiece>();
            if (!piece) {
                Engine::Log::Error("The level bar's piece template " + levelBarPieceTemplate +
                                   " has no LevelBarPiece");
                // The instance is not in the list yet, so ClearPieces would not find it later. The
                // loop stops because the same template would fail for the next piece too.
                gameObject().runtime().Destroy(object);
                break;
            }
            // The x values lie evenly around 0: with 8 pieces of 41.25 the first is at -179.375,
            // each next one 51.25 further on, and the last at 179.375.
            piece->Init(w, w * 0.5f - barWidth * 0.5f + (w + spaceBetweenPieces) * float(i),
                        barPieceEmptyColor);
            _levelBarPieces.push_back(piece);
        }
    }
    ColorPieces();
}

int LevelBar::FullPieceCount(int currentIndex, int pieceCount) {
    // The index counts from 0 and the starting tray is a step, hence the + 1: index 2 of 8 fills
    // 3, index 9 of 8 is held at 8, and a negative piece count gives 0.
    return std::clamp(currentIndex + 1, 0, std::max(pieceCount, 0));
}

void LevelBar::ColorPieces() {
    const auto* area = PlayAreaView::Instance();
    FillPieces(FullPieceCount(area ? area->CurrentIndex() : 0, int(_levelBarPieces.size())));
}

// The level is paid for: every step counts, whichever step the tray stopped at.
void LevelBar::OnLevelCompleted() {
    FillPieces(int(_levelBarPieces.size()));
}

void LevelBar::FillPieces(int fullCount) {
    for (size_t i = 0; i < _levelBarPieces.size(); ++i)
        _levelBarPieces[i]->SetColor(int(i) < fullCount ? barPieceFullColor : barPieceEmptyColor);
    if (!stepsText) return;
    // A bar without pieces clears its caption instead of showing a count of 0/0.
    stepsText->text = _levelBarPieces.empty() ? std::string()
                                              : fmt::format(fmt::runtime(stepsFormat), fullCount,
                                                            _levelBarPieces.size());
}

// A second set-up (the area's values made again) replaces the pieces instead of adding to them.
void LevelBar::ClearPieces() {
    for (LevelBarPiece* piece : _levelBarPieces)
        gameObject().runtime().Destroy(piece->gameObject());
    _levelBarPieces.clear();
}

}  // namespace Game

#pragma once

#include <string>
#include <vector>

#include "core/singleton/singleton.h"
#include "platform/engine/math.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

class LevelBarPiece;

// The level's area-expansion steps as a row of pieces between the current and the next level's
// numbers. The tray the level starts with is the first step, so the pieces filled are the steps
// the tray has reached: the last one fills when the last expansion is bought, and the whole bar
// shows full once the level is completed.
class LevelBar : public Singleton<LevelBar> {
public:
    Engine::UI::Text* currentLevelText = nullptr;
    Engine::UI::Text* nextLevelText = nullptr;
    // The caption that names the bar for the player, e.g. "Tray 3/8"; optional.
    Engine::UI::Text* stepsText = nullptr;
    std::string stepsFormat = "Tray {0}/{1}";
    float spaceBetweenPieces = 10.f;
    float barWidth = 400.f;
    std::string levelBarPieceTemplate;  // resource path of the piece's object template
    Engine::GameObject* levelBarPiecesHolder = nullptr;
    Engine::Color barPieceEmptyColor = Engine::Color::FromBytes(255, 255, 255, 90);
    Engine::Color barPieceFullColor = Engine::Color::FromBytes(120, 220, 110);

    void Init(int pieceCount);
    const std::vector<LevelBarPiece*>& Pieces() const { return _levelBarPieces; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // How many of pieceCount pieces are full while the tray stands at step currentIndex.
    static int FullPieceCount(int currentIndex, int pieceCount);
    void OnAreaExpandValuesCreated();
    void ColorPieces();
    void OnLevelCompleted();
    void FillPieces(int fullCount);
    void ClearPieces();

    std::vector<LevelBarPiece*> _levelBarPieces;
};

}  // namespace Game

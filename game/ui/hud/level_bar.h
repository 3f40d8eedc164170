#pragma once

#include <string>
#include <vector>

#include "core/singleton/singleton.h"
#include "platform/engine/math.h"

namespace Engine::UI {
class Text;
}

namespace Game {

class LevelBarPiece;

// The level's area-expansion steps as a row of pieces between the current and the next level's
// numbers; bought steps are full.
class LevelBar : public Singleton<LevelBar> {
public:
    Engine::UI::Text* currentLevelText = nullptr;
    Engine::UI::Text* nextLevelText = nullptr;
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
    void OnAreaExpandValuesCreated();
    void ColorPieces();
    void ClearPieces();

    std::vector<LevelBarPiece*> _levelBarPieces;
};

}  // namespace Game

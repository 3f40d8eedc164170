#pragma once

#include "platform/engine/object.h"
#include "platform/ui/ui_fwd.h"

namespace Game::Features {

// One gift row of a feature pop-up: the jelly that is given and how many groups of it. A basic
// jelly comes in whatever colour the game picks, so its row shows the any-colour picture; a
// higher level shows that level's own picture.
class ElevatorFeaturePopUpGiftPiece : public Engine::Component {
public:
    Engine::GameObject* levelingObject = nullptr;  // shown for level 1 and up
    Engine::GameObject* coloringObject = nullptr;  // shown for the basic level
    Engine::UI::Image* levelingImage = nullptr;
    Engine::UI::Text* countText = nullptr;

    void Init(int levelingIndex, int count);
    void Close();
};

}  // namespace Game::Features

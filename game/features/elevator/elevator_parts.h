#pragma once

#include "platform/engine/object.h"

namespace Engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Game::Features {

// The wish shown on the elevator's cabin: the cabin tinted in the wished jelly's colour, its
// picture and how many groups are still wanted ("3X"); once every wish is delivered, the success
// picture instead.
class ElevatorParts : public Engine::Component {
public:
    Engine::SpriteRenderer* coloringMeshRenderer = nullptr;  // the tinted part of the cabin
    Engine::TextRenderer* wishText = nullptr;
    Engine::SpriteRenderer* wishSprite = nullptr;
    Engine::SpriteRenderer* successSprite = nullptr;

    void SetMeshValues(int count, int levelingIndex, int coloringIndex);
    void SetColor(int levelingIndex, int coloringIndex);
    void SetText(int count);
    // The wish (true) or the success picture (false).
    void SetActive(bool value);
};

}  // namespace Game::Features

/*
 * Declares a panel whose widgets and content lists are filled in from outside before Open is
 * called, while its private members carry the backdrop's alpha and the started tweens between
 * calls.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// The level-end panel: a random emoji and title that pop in over a fading backdrop.
class WinLosePanel : public Engine::Component {
public:
    std::vector<Engine::TextureId> emojis;
    std::vector<std::string> titles;
    Engine::UI::Image* background = nullptr;
    Engine::UI::Image* emojiImage = nullptr;
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::Text* infoText = nullptr;
    Engine::UI::Text* tapText = nullptr;
    Engine::UI::RectTransform* emojiRect = nullptr;
    Engine::UI::RectTransform* titleRect = nullptr;
    Engine::UI::RectTransform* infoRect = nullptr;
    Engine::UI::RectTransform* tapRect = nullptr;

    void Open();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RiseIn(Engine::UI::Text* text, Engine::UI::RectTransform* rect);

    // The alpha the backdrop fades up to; background's own value replaces the default at the first
    // Awake.
    float _backgroundAlpha = 1.f;
    bool _alphaTaken = false;
    // Tweens started by the last Open; OnDisable kills them and empties the list.
    std::vector<Engine::TweenHandle> _tweens;
};

}  // namespace Game

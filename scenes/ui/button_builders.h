#pragma once

#include <string>

#include "game/offers/ads/drovak_event_params.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui.h"
#include "scenes/ui/ui_builders.h"

namespace Game {
class CostlyExtendedButton;
class FreeButton;
class RewardedExtendedButton;
class UIButtonExtended;
class UIButtonExtendedIcon;
class UIButtonExtendedText;
class UIToggle;
}  // namespace Game

// Builders of the game's pressable buttons and switches, complete with their generated look.
// Each returns references to the parts a caller wires up: callbacks, sprites, texts. The
// components' creation steps run once the parts are in place (at once outside a scene build).
// A button fills its placement (a fixed size or a stretch inside a sized parent): its height is
// taken when it is built, its layers follow the width afterwards.
namespace Scenes::UIBuild {

// The layers every slab-and-face button has. The face is a child of the slab, hung from its top
// edge, so shrinking the slab sinks the face; put labels and icons on the face.
struct PressableLayers {
    Engine::GameObject& holder;  // receives the pointer
    Engine::UI::RectTransform& shadowRect;
    Engine::UI::Image& shadowImage;
    Engine::UI::RectTransform& frontRect;
    Engine::UI::Image& frontImage;
};

// ----------------------------------------------------------------- action buttons

struct CostlyButtonOptions {
    Engine::Color normalColor{0.97f, 0.78f, 0.3f, 1.f};
    Engine::Color disabledColor{0.7f, 0.7f, 0.7f, 1.f};
    Engine::TextureId normalIcon = Engine::kNoTexture;
    Engine::TextureId disabledIcon = Engine::kNoTexture;
    std::string cost;  // the first cost text, until SetCost
    bool withFreeButton = true;
    Game::DrovakEventParams drovakEventParams;
};

struct CostlyButtonParts {
    Game::CostlyExtendedButton& button;
    PressableLayers layers;
    Engine::UI::Image& icon;
    Engine::UI::Text& costText;
    Game::FreeButton* freeButton;  // null without a free twin
};

// A costly button filling the placement: icon above, cost below, and (optionally) the free
// twin, a pulsing "FREE" video badge over the lower half with its multiplier sticker. The
// object is named `name`; its badge is named name + "Free".
CostlyButtonParts CostlyButton(Engine::GameObject& parent, const std::string& name,
                               const Placement& placement, const CostlyButtonOptions& options = {});

struct RewardedButtonOptions {
    Engine::Color normalColor{0.36f, 0.82f, 0.36f, 1.f};
    Engine::Color disabledColor{0.7f, 0.7f, 0.7f, 1.f};
    std::string label = "FREE";
    std::string callSource;
    Game::DrovakEventParams drovakEventParams;
};

struct RewardedButtonParts {
    Game::RewardedExtendedButton& button;
    PressableLayers layers;
    Engine::UI::Image& videoIcon;
    Engine::UI::Text& label;
};

// A button that asks for a rewarded video: the video mark and a label on a green face.
RewardedButtonParts RewardedButton(Engine::GameObject& parent, const std::string& name,
                                   const Placement& placement,
                                   const RewardedButtonOptions& options = {});

// ----------------------------------------------------------------- menu buttons

struct MenuButtonOptions {
    Engine::Color normalColor{0.97f, 0.78f, 0.3f, 1.f};
    Engine::Color disabledColor{0.7f, 0.7f, 0.7f, 1.f};
    Engine::Color outlineColor = Engine::Color::White();
    float shadowColor = 0.125f;
    // A label companion when not empty.
    std::string label;
    float labelSize = 0.f;  // 0: fitted to the button
    // An on/off icon companion when either is set; the on one shows first.
    Engine::TextureId onIcon = Engine::kNoTexture;
    Engine::TextureId offIcon = Engine::kNoTexture;
    bool withOnOffIcon = false;
};

struct MenuButtonParts {
    Game::UIButtonExtended& button;
    Engine::UI::RectTransform& outlineRect;
    Engine::UI::RectTransform& shadowRect;
    Engine::UI::RectTransform& frontRect;
    Game::UIButtonExtendedText* text;  // null without a label
    Game::UIButtonExtendedIcon* icon;  // null without on/off icons
    Engine::UI::Image* onIcon;
    Engine::UI::Image* offIcon;
};

// The general button: outline, slab and face, with the optional label and on/off icon.
MenuButtonParts MenuButton(Engine::GameObject& parent, const std::string& name,
                           const Placement& placement, const MenuButtonOptions& options = {});

// ----------------------------------------------------------------- switches

struct ToggleOptions {
    bool isOn = false;
    Engine::Color backgroundOn = Engine::Color::FromBytes(96, 208, 112);
    Engine::Color backgroundOff = Engine::Color::FromBytes(150, 150, 166);
    Engine::Color handleColorOn = Engine::Color::White();
    Engine::Color handleColorOff = Engine::Color::FromBytes(236, 236, 242);
};

struct ToggleParts {
    Game::UIToggle& toggle;
    Engine::UI::Image& background;
    Engine::UI::Image& handle;
};

// A sliding switch filling the placement (wider than tall); a tap flips it.
ToggleParts Toggle(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                   const ToggleOptions& options = {});

}  // namespace Scenes::UIBuild

#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/ui/ui.h"
#include "scenes/ui/ui_builders.h"

namespace Game::PopUp {
class NoThanks;
class PopUpClaimButton;
}  // namespace Game::PopUp

// The look every pop-up shares: the world dimmed behind it, a card with a title ribbon, a body
// for the pop-up's own numbers, and its row of buttons.
namespace Scenes::PopUpBuild {

struct ClaimButtonParts {
    Game::PopUp::PopUpClaimButton& button;
    Engine::UI::Image& icon;  // left of the label; hidden when the button has no icon
    Engine::UI::Text& label;
};

// A pop-up button filling the placement: a coloured face over its shadow, an icon and a label.
ClaimButtonParts ClaimButton(Engine::GameObject& parent, const std::string& name,
                             const UIBuild::Placement& placement, Engine::Color color,
                             Engine::TextureId icon, const std::string& label);

struct CardParts {
    Engine::GameObject& root;  // the pop-up's object: add the pop-up component here
    Engine::UI::Image& dim;
    Engine::UI::RectTransform& card;
    Engine::UI::Text& title;
    Engine::GameObject& body;  // the card's middle, for the pop-up's own content
};

// A pop-up object under the pop-up canvas's safe panel, built hidden.
CardParts Card(Engine::GameObject& safePanel, const std::string& name, const std::string& title,
               float cardHeight = 1000.f);

// The two answers of an offer side by side at the card's foot: the rewarded one (video mark,
// green) on the right and the plain claim (coin, gold) on the left.
struct AnswerRow {
    ClaimButtonParts claim;
    ClaimButtonParts rewarded;
};
AnswerRow Answers(CardParts& card, const std::string& claimLabel, const std::string& rewardedLabel);

// The quiet decline button under the card, with its delayed appearance.
Game::PopUp::NoThanks& NoThanksButton(CardParts& card, const std::string& label = "No thanks");

// A big number with its icon, centred on the body at height y.
Engine::UI::Text& BigNumber(CardParts& card, const std::string& name, float y,
                            Engine::TextureId icon, float size = 110.f);

}  // namespace Scenes::PopUpBuild

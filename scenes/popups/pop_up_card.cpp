/*
 * Builds the parts pop-ups are assembled from: the dimmed card with its ribbon and body, the
 * layered buttons, the answer pair, the decline button and the big number. Card comes first, since
 * the other card helpers hang their parts on the CardParts it returns. Buttons attach to the
 * card's outer rectangle and numbers to its body, so both follow when the card is resized. The
 * returned structs hold references to components owned by the scene objects, so they are handles
 * and not copies.
 */
#include "scenes/popups/pop_up_card.h"

#include <algorithm>

#include "game/art/button_art.h"
#include "game/art/hud_art.h"
#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/ui/buttons/button_colors.h"
#include "scenes/art/pictures.h"

namespace Scenes::PopUpBuild {

using namespace Engine;
namespace B = UIBuild;
using Game::PopUp::PopUpClaimButton;

namespace {

constexpr Color kDim = Color::FromBytes(20, 6, 40, 170);
constexpr Color kCard = Color::FromBytes(255, 246, 252);
constexpr Color kCardEdge = Color::FromBytes(186, 120, 240);
constexpr Color kRibbon = Color::FromBytes(236, 72, 140);
constexpr Color kRibbonText = Color::FromBytes(110, 10, 60, 220);
constexpr Color kNumber = Color::FromBytes(90, 40, 140);
constexpr Color kLabelShadow = Color::FromBytes(40, 20, 60, 120);
constexpr Color kNoThanks = Color::FromBytes(150, 140, 176);
constexpr float kCardWidth = 900.f;

// Uses one border width for the four sides and turns touches off; a caller that wants the image to
// take taps must turn them on again, as ClaimButton does for its shadow.
UI::Image& Rounded(GameObject& parent, const std::string& name, const B::Placement& placement,
                   TextureId texture, Color color, float border, float multiplier) {
    auto& image = B::Image(parent, name, placement, color, texture);
    image.type = UI::ImageType::Sliced;
    image.border = {border, border, border, border};
    image.pixelsPerUnitMultiplier = multiplier;
    image.raycastTarget = false;
    return image;
}

UI::Text& NumberLabel(GameObject& row, const B::Placement& placement, float size,
                      UI::TextAnchor alignment) {
    auto& text = B::Label(row, "Amount", placement, "0", size, kNumber, true, alignment);
    text.shadowColor = Color::FromBytes(255, 255, 255, 200);
    text.shadowOffset = {0.f, -4.f};
    return text;
}

}  // namespace

ClaimButtonParts ClaimButton(GameObject& parent, const std::string& name,
                             const B::Placement& placement, Color color, TextureId icon,
                             const std::string& label) {
    Runtime& rt = parent.runtime();
    auto& root = B::Node(parent, name, placement);
    root.gameObject().SetActive(false);  // the button wakes once its layers are wired
    // Taken from the placed node and not from the placement, whose size is relative when the
    // anchors stretch. The proportions below all follow from it.
    const Vector2 size = root.size();
    const float slice = Game::Art::ButtonSliceMultiplier(size.y);
    const float b = Game::Art::kButtonSliceBorder;
    B::Placement shadowPlace{{0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, size.y}, {0.5f, 0.f}};
    auto& shadow =
        Rounded(root.gameObject(), "Shadow", shadowPlace, Game::Art::ButtonSlabTexture(rt),
                Game::ButtonColors::TowardsBlack(color, PopUpClaimButton::SHADOW_COLOR), b, slice);
    shadow.raycastTarget = true;  // the whole button takes the finger
    // The face is shorter than the button by DEEP and pinned to its top, so that much of the
    // darker shadow stays visible beneath it as the button's thickness.
    const float faceHeight = size.y - PopUpClaimButton::DEEP;
    B::Placement frontPlace{{0.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, faceHeight}, {0.5f, 1.f}};
    auto& front = Rounded(shadow.gameObject(), "Front", frontPlace,
                          Game::Art::ButtonFaceTexture(rt), color, b, slice);

    // The icon is limited by the face's height and the button's width. For a 390 by 170 button the
    // width limit is 109.2, while 0.62 of even the full height is 105.4, so the height decides; a
    // narrower button would meet the width limit first.
    const float iconSize = std::min(faceHeight * 0.62f, size.x * 0.28f);
    B::Placement iconPlace{
        {0.f, 0.5f}, {0.f, 0.5f}, {size.x * 0.07f, 0.f}, {iconSize, iconSize}, {0.f, 0.5f}};
    auto& iconImage = B::Image(front.gameObject(), "Icon", iconPlace, Color::White(), icon);
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    // The icon object is made even without a texture and merely hidden, so the reference in the
    // returned parts always has a target.
    iconImage.gameObject().SetActive(icon != kNoTexture);
    // With an icon the text starts 6 after it. Without one the left inset equals the right one,
    // 16, and the label is centred.
    const float left = icon != kNoTexture ? size.x * 0.07f + iconSize + 6.f : 16.f;
    auto& text = B::Label(front.gameObject(), "Label", B::Stretch(left, 6.f, 16.f, 6.f), label,
                          faceHeight * 0.46f, Color::White(), true);
    text.bestFit = true;
    text.bestFitMinSize = 16.f;
    text.bestFitMaxSize = faceHeight * 0.46f;
    text.shadowColor = kLabelShadow;

    auto& button = root.gameObject().AddComponent<PopUpClaimButton>();
    button.size = size;
    button.buttonNormalColor = color;
    button.shadowRect = shadow.rectTransform();
    button.frontRect = front.rectTransform();
    button.shadowImage = &shadow;
    button.frontImage = &front;
    root.gameObject().SetActive(true);
    // Callers may change the icon or label through these references after the button is live, as
    // the gift cards do with the claim picture.
    return {button, iconImage, text};
}

// cardHeight is the height of the light inner card. The coloured edge adds 12 on each side, so a
// height of 1000 gives an outer rectangle of 924 by 1024.
CardParts Card(GameObject& safePanel, const std::string& name, const std::string& title,
               float cardHeight) {
    Runtime& rt = safePanel.runtime();
    auto& rootRect = B::Node(safePanel, name, B::Stretch());
    GameObject& root = rootRect.gameObject();

    // The dim reaches past the safe area to the screen's edges and takes every touch.
    auto& dim = B::Image(root, "Background", B::Stretch(-400.f, -400.f, -400.f, -400.f), kDim);
    dim.raycastTarget = true;

    const float border = Pictures::kRoundedBarBorder;
    B::Placement edgePlace{
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f}, {kCardWidth + 24.f, cardHeight + 24.f}};
    auto& edge =
        Rounded(root, "Card", edgePlace, Pictures::RoundedBar(rt), kCardEdge, border, 0.5f);
    auto& inner = Rounded(edge.gameObject(), "Inner", B::Stretch(12.f, 12.f, 12.f, 12.f),
                          Pictures::RoundedBar(rt), kCard, border, 0.55f);

    // The ribbon is 980 wide against the outer card's 924, so it sticks out 28 on each side.
    // Centred 10 above the top edge, it rises 95 over the card and covers its first 75.
    B::Placement ribbonPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, 10.f}, {kCardWidth + 80.f, 170.f}};
    auto& ribbon = Rounded(edge.gameObject(), "Ribbon", ribbonPlace, Pictures::RoundedBar(rt),
                           kRibbon, border, 0.6f);
    auto& titleText = B::Label(ribbon.gameObject(), "Title", B::Stretch(30.f, 0.f, 30.f, 0.f),
                               title, 76.f, Color::White(), true);
    titleText.shadowColor = kRibbonText;
    titleText.shadowOffset = {4.f, -5.f};
    titleText.bestFit = true;
    titleText.bestFitMinSize = 30.f;
    titleText.bestFitMaxSize = 76.f;

    // The insets keep the body clear of the ribbon above and the buttons below. A card of height
    // 1000 leaves a body of 840 by 660, and a taller card passes its extra height to the body.
    auto& body = B::Node(inner.gameObject(), "Body", B::Stretch(30.f, 220.f, 30.f, 120.f));
    // The root stays off so the caller can add its pop-up component and fill the fields before
    // anything wakes.
    root.SetActive(false);
    // The card returned is the outer edge, not the inner panel. The inner card and body stretch
    // with it, and the ribbon and buttons are anchored to its edges, so resizing this one
    // rectangle moves everything.
    return {root, dim, *edge.rectTransform(), titleText, body.gameObject()};
}

AnswerRow Answers(CardParts& card, const std::string& claimLabel,
                  const std::string& rewardedLabel) {
    Runtime& rt = card.root.runtime();
    GameObject& holder = card.card.gameObject();
    const Vector2 size{390.f, 170.f};
    // Centres 420 apart and widths of 390 leave 30 between the buttons, and the pair spans 810 of
    // the card's 900.
    B::Placement claimPlace{{0.5f, 0.f}, {0.5f, 0.f}, {-210.f, 120.f}, size};
    B::Placement rewardedPlace{{0.5f, 0.f}, {0.5f, 0.f}, {210.f, 120.f}, size};
    auto claim = ClaimButton(holder, "ClaimButton", claimPlace, Color::FromBytes(255, 200, 70),
                             Game::Art::CoinIcon(rt), claimLabel);
    auto rewarded =
        ClaimButton(holder, "RewardedButton", rewardedPlace, Color::FromBytes(92, 210, 92),
                    Game::Art::VideoIconTexture(rt), rewardedLabel);
    return AnswerRow{claim, rewarded};
}

Game::PopUp::NoThanks& NoThanksButton(CardParts& card, const std::string& label) {
    // The centre is 110 below the card's foot and the height is 110, so the button starts 55 under
    // the card, outside it.
    B::Placement place{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, -110.f}, {360.f, 110.f}};
    auto parts =
        ClaimButton(card.card.gameObject(), "NoThanksButton", place, kNoThanks, kNoTexture, label);
    auto& noThanks = parts.button.gameObject().AddComponent<Game::PopUp::NoThanks>();
    noThanks.button = &parts.button;
    return noThanks;
}

UI::Text& BigNumber(CardParts& card, const std::string& name, float y, TextureId icon, float size) {
    // y is measured from the body's top and is negative going down. The row is 1.3 times the text
    // size, which leaves room for the icon at 1.1 times.
    B::Placement rowPlace{{0.f, 1.f}, {1.f, 1.f}, {0.f, y}, {0.f, size * 1.3f}};
    auto& row = B::Node(card.body, name, rowPlace);
    if (icon == kNoTexture)
        return NumberLabel(row.gameObject(), B::Stretch(), size, UI::TextAnchor::MiddleCenter);
    // The icon just left of the middle and the number reading on from it, so a short amount
    // sits centred with its icon.
    const float iconSize = size * 1.1f;
    // For size 100 the icon is 110 wide and centred at -90, so it ends at -35. The text starts at
    // -25, 10 after it, and grows to the right.
    B::Placement iconPlace{
        {0.5f, 0.5f}, {0.5f, 0.5f}, {-size * 0.35f - iconSize * 0.5f, 0.f}, {iconSize, iconSize}};
    auto& image = B::Image(row.gameObject(), "Icon", iconPlace, Color::White(), icon);
    image.preserveAspect = true;
    image.raycastTarget = false;
    B::Placement textPlace{{0.5f, 0.f}, {1.f, 1.f}, {-size * 0.25f, 0.f}, {0.f, 0.f}, {0.f, 0.5f}};
    return NumberLabel(row.gameObject(), textPlace, size, UI::TextAnchor::MiddleLeft);
}

}  // namespace Scenes::PopUpBuild

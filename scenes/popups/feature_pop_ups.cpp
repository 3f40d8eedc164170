/*
 * Makes the builders for the three feature reward windows. Each public function returns a closure
 * that, when the pop-up canvas runs it, creates a card, adds the pop-up component to the card's
 * root, fills in its fields and connects its buttons. The elevator and chest windows share one
 * template with two gift columns, while the propeller window has its own layout with a single
 * count. Feature lookups are stored in the component and not called during building, so a feature
 * need not exist yet. Texts such as "1X" and "+0" are placeholders for the component to replace.
 */
#include "scenes/popups/feature_pop_ups.h"

#include <string>
#include <utility>

#include "game/art/button_art.h"
#include "game/art/feature_art.h"
#include "game/art/hud_art.h"
#include "game/offers/ads/drovak_event_params.h"
#include "game/offers/popups/features/elevator_feature_pop_up_gift_piece.h"
#include "game/offers/popups/features/gift_feature_pop_up.h"
#include "game/offers/popups/features/propeller_feature_pop_up.h"
#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "scenes/art/pictures.h"
#include "scenes/popups/pop_up_card.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace P = PopUpBuild;
using Game::Features::ElevatorFeaturePopUpGiftPiece;
using Game::Features::GiftFeaturePopUp;

namespace {

// Rows per column: the longest gift list the authored recipes use, and one to spare.
constexpr int kGiftRows = 5;

constexpr Color kInk = Color::FromBytes(90, 40, 140);
constexpr Color kSoftInk = Color::FromBytes(120, 84, 160);
constexpr Color kFreeTab = Color::FromBytes(255, 186, 52);
constexpr Color kFreePanel = Color::FromBytes(255, 238, 196);
constexpr Color kVideoTab = Color::FromBytes(76, 196, 84);
constexpr Color kVideoPanel = Color::FromBytes(214, 246, 206);
constexpr Color kTabShadow = Color::FromBytes(60, 30, 20, 110);

// The body of a gift card, from its top: stars, a line of praise, then the two columns whose
// tabs sit on their top edges, their rows, and a margin above the buttons under the body.
constexpr float kStarsCentre = 52.f;
constexpr float kSubtitleTop = 102.f;
// The subtitle ends at 102 + 72 = 174. The tabs are 80 high and centred on the column's top edge,
// so they begin at 220 - 40 = 180, just 6 below it; move these values together.
constexpr float kColumnsTop = 220.f;
constexpr float kColumnsBottom = 61.f;
constexpr float kColumnGap = 14.f;
// Measured from the column's top edge. The lower half of the tab covers the first 40, which leaves
// 15 above the first row.
constexpr float kFirstRowTop = 55.f;
constexpr float kPictureSize = 116.f;

// A tinted, sliced rounded panel. It ignores touches, so it never takes a tap meant for something
// beneath it.
UI::Image& Panel(GameObject& parent, const std::string& name, const B::Placement& placement,
                 Color color) {
    auto& image = B::Image(parent, name, placement, color, Pictures::RoundedBar(parent.runtime()));
    image.type = UI::ImageType::Sliced;
    image.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                    Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    image.pixelsPerUnitMultiplier = 0.7f;
    image.raycastTarget = false;
    return image;
}

// An untinted picture fitted inside its box without distortion, so the box is a limit and not the
// exact drawn size. It ignores touches as well.
UI::Image& Picture(GameObject& parent, const std::string& name, const B::Placement& placement,
                   TextureId texture) {
    auto& image = B::Image(parent, name, placement, Color::White(), texture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// One gift row: the jelly's picture (its level's, or the any-colour one) and "3X" beside it.
ElevatorFeaturePopUpGiftPiece& GiftRow(GameObject& column, int index) {
    Runtime& rt = column.runtime();
    // Rows hang from the column's top and are stacked by index: row 0 starts at 55, row 2 at 55
    // plus two row heights.
    const float top = kFirstRowTop + static_cast<float>(index) * GiftFeaturePopUp::ROW_HEIGHT;
    B::Placement rowPlace{
        {0.f, 1.f}, {1.f, 1.f}, {0.f, -top}, {0.f, GiftFeaturePopUp::ROW_HEIGHT}, {0.5f, 1.f}};
    auto& row = B::Node(column, "GiftRow" + std::to_string(index), rowPlace);
    const B::Placement picturePlace{
        {0.5f, 0.5f}, {0.5f, 0.5f}, {-72.f, 0.f}, {kPictureSize, kPictureSize}};

    // Two alternative pictures lie on the same spot, so a row reads properly with just one of them
    // shown. The levelling picture starts without a texture and is handed to the piece to be
    // filled in; the colouring picture is fixed here, so the piece gets just its parent object.
    auto& leveling = B::Node(row.gameObject(), "Leveling", B::Stretch());
    auto& levelPicture = Picture(leveling.gameObject(), "Picture", picturePlace, kNoTexture);
    auto& coloring = B::Node(row.gameObject(), "Coloring", B::Stretch());
    Picture(coloring.gameObject(), "Picture", picturePlace, Game::Art::AnyColorJellyIcon(rt));

    // The count fills the right half of the row with 4 spare at each end. The picture's right edge
    // is at -72 + 58 = -14, so the text begins 18 after it.
    const B::Placement countPlace{{0.5f, 0.f}, {1.f, 1.f}, {4.f, 0.f}, {-8.f, 0.f}, {0.f, 0.5f}};
    auto& count = B::Label(row.gameObject(), "Count", countPlace, "1X", 76.f, kInk, true,
                           UI::TextAnchor::MiddleLeft);
    count.shadowColor = Color::FromBytes(255, 255, 255, 220);
    count.shadowOffset = {0.f, -4.f};

    auto& piece = row.gameObject().AddComponent<ElevatorFeaturePopUpGiftPiece>();
    piece.levelingObject = &leveling.gameObject();
    piece.coloringObject = &coloring.gameObject();
    piece.levelingImage = &levelPicture;
    piece.countText = &count;
    // Rows start hidden, so an unused one leaves no stray "1X" on the card.
    row.gameObject().SetActive(false);
    return piece;
}

// A column of gift rows on a tinted panel with its tab ("Free") across the top edge; it stretches
// with the card, so the rows it shows always fit.
std::vector<ElevatorFeaturePopUpGiftPiece*> GiftColumn(GameObject& body, const std::string& name,
                                                       bool right, const std::string& tab,
                                                       Color tabColor, Color panelColor,
                                                       TextureId tabIcon) {
    auto& panel = Panel(body, name, B::Stretch(), panelColor);
    auto& rect = *panel.rectTransform();
    // Each column takes one half of the body. The offsets are measured from the anchors, so they
    // are set after them: the left column stops 7 before the middle and the right one starts 7
    // after it, which makes the gap of 14.
    rect.SetAnchors({right ? 0.5f : 0.f, 0.f}, {right ? 1.f : 0.5f, 1.f});
    rect.SetOffsetMin({right ? kColumnGap * 0.5f : 0.f, kColumnsBottom});
    rect.SetOffsetMax({right ? 0.f : -kColumnGap * 0.5f, -kColumnsTop});

    const B::Placement tabPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {290.f, 80.f}};
    auto& tabImage = Panel(panel.gameObject(), "Tab", tabPlace, tabColor);
    // Panel has already set 0.7; the tab is much smaller than a column and overrides it.
    tabImage.pixelsPerUnitMultiplier = 1.f;
    float labelLeft = 20.f;
    // With an icon the label's left inset grows from 20 to 78, leaving 290 - 78 - 20 = 192 for the
    // text. Without one the insets are equal and the text stays centred on the tab.
    if (tabIcon != kNoTexture) {
        Picture(tabImage.gameObject(), "Icon",
                {{0.f, 0.5f}, {0.f, 0.5f}, {22.f, 0.f}, {58.f, 58.f}, {0.f, 0.5f}}, tabIcon);
        labelLeft = 78.f;
    }
    auto& label = B::Label(tabImage.gameObject(), "Label", B::Stretch(labelLeft, 4.f, 20.f, 4.f),
                           tab, 46.f, Color::White(), true);
    label.shadowColor = kTabShadow;
    label.shadowOffset = {2.f, -3.f};

    std::vector<ElevatorFeaturePopUpGiftPiece*> rows;
    // The list runs from the top row down. It holds plain pointers to components owned by their
    // row objects, so it is valid only while those objects live.
    for (int i = 0; i < kGiftRows; ++i) rows.push_back(&GiftRow(panel.gameObject(), i));
    return rows;
}

// A strip across the whole body width whose upper edge lies the given distance below the body's
// top. Long lines shrink from 48 down to 28 to stay in the strip.
UI::Text& Subtitle(P::CardParts& card, const std::string& text, float top) {
    B::Placement place{{0.f, 1.f}, {1.f, 1.f}, {0.f, -top}, {0.f, 72.f}, {0.5f, 1.f}};
    auto& label = B::Label(card.body, "Subtitle", place, text, 48.f, kSoftInk, true);
    label.bestFit = true;
    label.bestFitMinSize = 28.f;
    label.bestFitMaxSize = 48.f;
    return label;
}

// Shared by pop-up types that offer the same fields (key, drovakEventParams, feature, popUpRect
// and the two piece lists) and the methods Claim and RewardedTapped. A type lacking one of these
// fails to compile here.
template <class PopUpType>
PopUpBuilder GiftPopUpBuilder(std::function<Game::Features::GiftFeature*()> lookup,
                              Game::PopUp::PopUpKeys key, std::string name, std::string title,
                              std::string praise, std::string placement) {
    // Captures by value, because the closure runs after this function has returned and its
    // parameters are gone.
    return [=](GameObject& safe) {
        Runtime& rt = safe.runtime();
        // The card starts at the height for one gift on each side. popUpRect below gives the
        // component the same card, so it can be resized for longer lists; the columns stretch
        // along with it.
        auto card = P::Card(safe, name, title, GiftFeaturePopUp::PopUpHeight(1, 1));
        auto& popUp = card.root.AddComponent<PopUpType>();
        popUp.key = key;
        popUp.drovakEventParams = Game::DrovakEventParams::Load(rt.resources(), placement);
        // Stores a copy of the lookup itself, not the feature it finds, so the feature is looked
        // up afresh whenever the component calls it.
        popUp.feature = lookup;
        popUp.popUpRect = &card.card;

        Picture(card.body, "Stars",
                {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -kStarsCentre}, {280.f, 105.f}},
                Game::Art::CelebrationStars(rt));
        Subtitle(card, praise, kSubtitleTop);
        popUp.leftGiftPieces =
            GiftColumn(card.body, "FreeGifts", false, "Free", kFreeTab, kFreePanel, kNoTexture);
        popUp.rightGiftPieces = GiftColumn(card.body, "VideoGifts", true, "Video", kVideoTab,
                                           kVideoPanel, Game::Art::VideoIconTexture(rt));

        auto answers = P::Answers(card, "Claim", "Claim");
        // Answers puts a coin on the claim button; this card gives jellies, so the picture is
        // swapped.
        answers.claim.icon.texture = Game::Art::JellyPlusIcon(rt);
        // popUp is a reference, so the handler refers to the component itself and not to a local
        // of this builder. The button sits under the same root as that component.
        answers.claim.button.onClickEvent.Add([&popUp] { popUp.Claim(); });
        answers.rewarded.button.onClickEvent.Add([&popUp] { popUp.RewardedTapped(); });
    };
}

}  // namespace

PopUpBuilder ElevatorFeaturePopUpBuilder(std::function<Game::Features::GiftFeature*()> elevator) {
    // The elevator and chest windows differ only in component type, key, texts and the path their
    // event parameters load from; a layout change belongs in the template and reaches both.
    return GiftPopUpBuilder<Game::Features::ElevatorFeaturePopUp>(
        std::move(elevator), Game::PopUp::PopUpKeys::ElevatorFeature, "ElevatorFeaturePopUp",
        "Delivery done!", "The elevator got every jelly it wished for!",
        "_Kelvra/Ads/ElevatorFeature");
}

PopUpBuilder BoxWithStickFeaturePopUpBuilder(std::function<Game::Features::GiftFeature*()> chest) {
    return GiftPopUpBuilder<Game::Features::BoxWithStickFeaturePopUp>(
        std::move(chest), Game::PopUp::PopUpKeys::BoxWithStickFeature, "BoxWithStickFeaturePopUp",
        "Chest opened!", "Jellies were hiding inside!", "_Kelvra/Ads/BoxWithStickFeature");
}

PopUpBuilder PropellerFeaturePopUpBuilder(
    std::function<Game::Features::PropellerGiftSource*()> propeller) {
    // The lookup is moved into the closure and then copied into the pop-up on each run, so running
    // the builder does not use it up.
    return [lookup = std::move(propeller)](GameObject& safe) {
        Runtime& rt = safe.runtime();
        // The height is fixed because this card has no gift list to grow with.
        auto card = P::Card(safe, "PropellerFeaturePopUp", "Lucky catch!", 930.f);
        auto& popUp = card.root.AddComponent<Game::PopUp::PropellerFeaturePopUp>();
        popUp.key = Game::PopUp::PopUpKeys::PropellerFeature;
        popUp.drovakEventParams =
            Game::DrovakEventParams::Load(rt.resources(), "_Kelvra/Ads/PropellerFeature");
        popUp.propeller = lookup;

        Subtitle(card, "The propeller caught extra jellies!", 8.f);
        // The jellies on offer, big, on a soft glow with their count beside them.
        B::Placement glowPlace{{0.5f, 1.f}, {0.5f, 1.f}, {-120.f, -270.f}, {360.f, 360.f}};
        // Glow and picture share one centre, and the glow comes first so it lies behind. At 360
        // against 250 it shows 55 beyond the picture's box on each side.
        Picture(card.body, "Glow", glowPlace, Game::Art::GiftGlow(rt)).color =
            Color::FromBytes(255, 214, 90, 230);
        B::Placement picturePlace{{0.5f, 1.f}, {0.5f, 1.f}, {-120.f, -270.f}, {250.f, 250.f}};
        Picture(card.body, "Picture", picturePlace, Game::Art::AnyColorJellyIcon(rt));
        B::Placement countPlace{
            {0.5f, 1.f}, {0.5f, 1.f}, {30.f, -270.f}, {360.f, 200.f}, {0.f, 0.5f}};
        // The left edge is at x = 30, while the picture's box ends at -120 + 125 = 5, so the
        // number starts 25 after it. Being left-aligned, it grows to the right and away from the
        // picture.
        auto& count = B::Label(card.body, "Count", countPlace, "+0", 150.f, kInk, true,
                               UI::TextAnchor::MiddleLeft);
        count.shadowColor = Color::FromBytes(255, 255, 255, 220);
        count.shadowOffset = {0.f, -6.f};
        popUp.countText = &count;
        B::Placement hintPlace{{0.f, 1.f}, {1.f, 1.f}, {0.f, -460.f}, {0.f, 70.f}, {0.5f, 1.f}};
        B::Label(card.body, "Hint", hintPlace, "Watch a video to take them all", 42.f, kSoftInk,
                 false);

        // A single wide button, centred at the same height above the card's foot as the pair made
        // by Answers, so the body's bottom margin suits both.
        B::Placement rewardedPlace{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 120.f}, {520.f, 170.f}};
        auto rewarded = P::ClaimButton(card.card.gameObject(), "RewardedButton", rewardedPlace,
                                       Color::FromBytes(92, 210, 92),
                                       Game::Art::VideoIconTexture(rt), "Take them");
        rewarded.button.onClickEvent.Add([&popUp] { popUp.RewardedTapped(); });
        // NoThanksButton has already set the button inside the component it returns, which is why
        // the next line can reach the click event through it.
        popUp.noThanks = &P::NoThanksButton(card);
        popUp.noThanks->button->onClickEvent.Add([&popUp] { popUp.NoThanks(); });
    };
}

}  // namespace Scenes

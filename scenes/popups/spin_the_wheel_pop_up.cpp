/*
 * Builds the prize-wheel pop-up as a tree of UI objects and wires it to the components that run
 * it. The card's root carries SpinTheWheelOfferPopUp and Spinner; the wheel is generated from the
 * loaded list of segments, and both components receive pointers to the objects made here. Clicks
 * go from the buttons into the pop-up's Spin, RewardedTapped, Claim and ClosePopUp. Order matters:
 * the wheel is built before the decline button, whose object is handed to the spinner too, and the
 * two prize panels come last, over the rest of the card and hidden at first.
 */
#include "scenes/popups/spin_the_wheel_pop_up.h"

#include <cmath>
#include <string>

#include "game/art/button_art.h"
#include "game/art/hud_art.h"
#include "game/art/sell_art.h"
#include "game/art/sell_multiplier_art.h"
#include "game/offers/ads/drovak_event_params.h"
#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_data.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_pop_up.h"
#include "game/offers/spin_the_wheel/spinner.h"
#include "scenes/art/pictures.h"
#include "scenes/popups/pop_up_card.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace P = PopUpBuild;
using Game::PopUp::PopUpKeys;
using namespace Game::SpinTheWheel;

namespace {

constexpr const char* kAdPlacement = "_Kelvra/Ads/SpinTheWheel";
constexpr float kWheelRadius = 330.f;
// Turns the art's own measures into canvas units, so that the ring's outer radius comes out at
// 330. The rim, lights and segments follow a change of kWheelRadius, but the hub, the pin's length
// and the prize faces have fixed sizes and would need adjusting by hand.
constexpr float kArtScale = kWheelRadius / Game::Art::kRouletteOuterRadius;
constexpr Color kPrizeShadow = Color::FromBytes(40, 10, 60, 200);
constexpr Color kPanel = Color::FromBytes(255, 246, 252, 250);
constexpr Color kPanelEdge = Color::FromBytes(236, 72, 140);
constexpr Color kPanelText = Color::FromBytes(90, 40, 140);
constexpr Color kRim = Color::FromBytes(120, 40, 170);
constexpr Color kRimLight = Color::FromBytes(255, 226, 120);

// The multiplier divides the drawn corner, so smaller values give rounder corners: at 0.5 a border
// is drawn twice as wide. Touches are switched off here; Panel switches them on again for its
// frame.
UI::Image& Rounded(GameObject& parent, const std::string& name, const B::Placement& placement,
                   Color color, float multiplier) {
    auto& image = B::Image(parent, name, placement, color, Pictures::RoundedBar(parent.runtime()));
    image.type = UI::ImageType::Sliced;
    image.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                    Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    image.pixelsPerUnitMultiplier = multiplier;
    image.raycastTarget = false;
    return image;
}

// Keeps the texture's proportions, so a box of another shape leaves empty space instead of
// stretching the picture. Touches pass to whatever lies beneath.
UI::Image& Picture(GameObject& parent, const std::string& name, const B::Placement& placement,
                   TextureId texture) {
    auto& image = B::Image(parent, name, placement, Color::White(), texture);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A prize's three faces centred on parent: an icon with its amount gap below it, or the jelly
// alone. Texts keep upright while the wheel turns, so on the wheel the two sit well apart.
PrizeFace Faces(GameObject& parent, float size, float gap, Color textColor, Color shadow) {
    Runtime& rt = parent.runtime();
    PrizeFace face;
    const B::Placement whole{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size, size}};
    // The gap runs between centres. With size 60 and gap 100, as on the wheel, the icon sits 50
    // above the middle and the amount 50 below, in a box of 120 by 37.2. A gap under 0.81 x size
    // would make the two boxes overlap.
    const B::Placement icon{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, gap * 0.5f}, {size, size}};
    const B::Placement amount{
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -gap * 0.5f}, {size * 2.f, size * 0.62f}};
    auto text = [&](GameObject& holder) -> UI::Text& {
        auto& label = B::Label(holder, "Amount", amount, "0", size * 0.55f, textColor, true);
        label.shadowColor = shadow;
        label.shadowOffset = {2.f, -3.f};
        // Long amounts shrink to fit, down to 14. The size must stay above about 26 for the upper
        // limit to exceed that: 60 gives a range of 14 to 33.
        label.bestFit = true;
        label.bestFitMinSize = 14.f;
        label.bestFitMaxSize = size * 0.55f;
        return label;
    };
    auto& money = B::Node(parent, "Money", whole).gameObject();
    Picture(money, "Icon", icon, Game::Art::CoinIcon(rt));
    face.moneyText = &text(money);
    auto& diamond = B::Node(parent, "Diamond", whole).gameObject();
    Picture(diamond, "Icon", icon, Game::Art::DiamondIcon(rt));
    face.diamondText = &text(diamond);
    auto& jelly = B::Node(parent, "Jelly", whole).gameObject();
    // With no amount to make room for, the jelly is centred and 1.3 times larger. It starts
    // without a texture, and the returned pointer lets one be set. All three holders stay active
    // here on the same spot, so whoever uses the face has to choose which one shows.
    face.jellyIcon = &Picture(
        jelly, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size * 1.3f, size * 1.3f}}, kNoTexture);
    face.moneyHolder = &money;
    face.diamondHolder = &diamond;
    face.jellyHolder = &jelly;
    return face;
}

// The wheel's ten segments on a turning disc inside a rim of lights, the pointer above, the hub.
Spinner& BuildWheel(GameObject& body, GameObject& root) {
    Runtime& rt = body.runtime();
    // A node of no size marks the wheel's centre, 400 below the body's top edge. The rim's radius
    // of 364 leaves 36 free above it.
    B::Placement wheelPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -kWheelRadius - 70.f}, {0.f, 0.f}};
    auto& wheel = B::Node(body, "Wheel", wheelPlace);
    auto& spinner = root.AddComponent<Spinner>();

    const float rim = kWheelRadius + 34.f;
    B::Image(wheel.gameObject(), "RimShadow",
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {6.f, -10.f}, {rim * 2.f, rim * 2.f}},
             Color::FromBytes(40, 10, 70, 90), Game::Art::BadgeCircle(rt))
        .raycastTarget = false;
    B::Image(wheel.gameObject(), "Rim", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {rim * 2.f, rim * 2.f}},
             kRim, Game::Art::BadgeCircle(rt))
        .raycastTarget = false;
    // Little lights round the rim, between the segments.
    for (int i = 0; i < 20; ++i) {
        // Sine gives x and cosine y, so light 0 is at the top and the rest follow clockwise: light
        // 5, at 90 degrees, is on the right. The radius of 347 is the middle of the 34-wide band
        // outside the wheel. An even number of lights keeps the two colours alternating where the
        // circle closes.
        const float a = float(i) * 18.f * 3.14159265f / 180.f;
        const float r = kWheelRadius + 17.f;
        B::Image(wheel.gameObject(), "Light" + std::to_string(i),
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {r * std::sin(a), r * std::cos(a)}, {20.f, 20.f}},
                 i % 2 ? Color::White() : kRimLight, Game::Art::BadgeCircle(rt))
            .raycastTarget = false;
    }
    B::Image(wheel.gameObject(), "Disc",
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kWheelRadius * 2.f, kWheelRadius * 2.f}},
             Color::FromBytes(70, 24, 110), Game::Art::BadgeCircle(rt))
        .raycastTarget = false;

    // Only this node turns. The rim, lights, hub and pointer are its siblings rather than its
    // children, so they stand still while the segments go round.
    auto& disc = B::Node(wheel.gameObject(), "Spinner", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}});
    spinner.spinner = &disc.transform();
    const auto definitions = SpinTheWheelOfferWheel::Load(rt.resources());
    // Ten definitions give 36 degrees a piece and 18 for the half. The list must hold at least one
    // entry, as its length is the divisor. The angle has to be set before the loop, which reads it
    // for the segment picture.
    spinner.pieceAngle = 360.f / float(definitions.size());
    spinner.halfPieceAngle = spinner.pieceAngle * 0.5f;
    const Game::Art::PictureSize segment = Game::Art::RouletteSegmentSize(spinner.pieceAngle);
    // Halfway between the ring's inner and outer radius, then 12 further out, where the segment is
    // wider. It counts from the wheel's centre, because the background's pivot and the prize's
    // anchor both lie at the middle of the segment's bottom edge.
    const float prizeRadius =
        (Game::Art::kRouletteInnerRadius + Game::Art::kRouletteOuterRadius) * 0.5f * kArtScale +
        12.f;
    for (size_t i = 0; i < definitions.size(); ++i) {
        // The holder sits at the wheel's centre without a size, so rotating it swings the whole
        // segment round. With ten pieces, piece 1 stands 36 degrees clockwise, and turning the
        // disc 36 degrees the other way brings it upright.
        auto& holder = B::Node(disc.gameObject(), "WheelPiece_" + std::to_string(i),
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}});
        // A turn of the wheel by pieceAngle x i brings this piece up to the pointer.
        holder.transform().localRotation = Quaternion::AngleZ(-spinner.PieceRotation(int(i)));
        B::Placement backPlace{{0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {},
                               {segment.width * kArtScale, segment.height * kArtScale},
                               {0.5f, 0.f}};
        auto& back =
            B::Image(holder.gameObject(), "Background", backPlace, definitions[i].backgroundColor,
                     Game::Art::RouletteSegment(rt, spinner.pieceAngle));
        back.raycastTarget = false;
        auto& prize = B::Node(back.gameObject(), "Prize",
                              {{0.5f, 0.f}, {0.5f, 0.f}, {0.f, prizeRadius}, {110.f, 120.f}});
        auto& piece = holder.gameObject().AddComponent<SpinTheWheelOfferWheelPiece>();
        piece.data = definitions[i].data;
        // The index, the piece's place in wheelPieces and its rotation all come from the same i
        // and must stay in step.
        piece.index = int(i);
        piece.background = &back;
        piece.backgroundStartColor = definitions[i].backgroundColor;
        piece.face = Faces(prize.gameObject(), 60.f, 100.f, Color::White(), kPrizeShadow);
        spinner.wheelPieces.push_back(&piece);
    }

    // The hub over the segments' inner ends, and the pointer over the rim at the top.
    B::Image(wheel.gameObject(), "Hub", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {150.f, 150.f}},
             Color::White(), Game::Art::RouletteHub(rt))
        .raycastTarget = false;
    const Game::Art::PictureSize pin = Game::Art::RoulettePinSize();
    // Makes the pin 130 high with its proportions kept. Turned 180 degrees about its bottom
    // centre, it hangs from 370 above the wheel's centre down to 240, which is inside the ring's
    // outer radius of 330.
    const float pinScale = 130.f / float(pin.height);
    auto& pointer = B::Node(wheel.gameObject(), "Pointer",
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, kWheelRadius + 40.f}, {}});
    pointer.transform().localRotation = Quaternion::AngleZ(180.f);
    Picture(pointer.gameObject(), "Pin",
            {{0.5f, 0.5f},
             {0.5f, 0.5f},
             {},
             {pin.width * pinScale, pin.height * pinScale},
             {0.5f, 0.f}},
            Game::Art::RoulettePin(rt));
    return spinner;
}

// A panel over the lower half of the card for the prize won.
GameObject& Panel(P::CardParts& card, const std::string& name, const std::string& title) {
    // The frame stands 40 above the card's bottom. The inner panel leaves a border 10 wide, and
    // its slightly larger multiplier gives it tighter corners than the frame.
    auto& edge = Rounded(card.card.gameObject(), name,
                         {{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 40.f}, {840.f, 600.f}, {0.5f, 0.f}},
                         kPanelEdge, 0.6f);
    edge.raycastTarget = true;  // the wheel behind it takes no touches
    Rounded(edge.gameObject(), "Inner", B::Stretch(10.f, 10.f, 10.f, 10.f), kPanel, 0.65f);
    auto& label =
        B::Label(edge.gameObject(), "Title", {{0.f, 1.f}, {1.f, 1.f}, {0.f, -60.f}, {-40.f, 80.f}},
                 title, 60.f, kPanelText, true);
    label.shadowColor = Color::FromBytes(255, 255, 255, 200);
    edge.gameObject().SetActive(false);
    return edge.gameObject();
}

}  // namespace

void BuildSpinTheWheelOfferPopUp(GameObject& safe) {
    Runtime& rt = safe.runtime();
    auto card = P::Card(safe, "SpinTheWheelOfferPopUp", "Lucky wheel!", 1180.f);
    auto& popUp = card.root.AddComponent<SpinTheWheelOfferPopUp>();
    popUp.key = PopUpKeys::SpinTheWheelOffer;
    const Game::DrovakEventParams spin =
        Game::DrovakEventParams::Load(rt.resources(), kAdPlacement);
    // The upgrade video differs from the spin video only in its item: "wheel" would become
    // "wheel_upgrade". Both sets are stored under the keys that the buttons below pass to
    // RewardedTapped.
    Game::DrovakEventParams upgrade = spin;
    upgrade.item = spin.item + "_upgrade";
    popUp.rewardedParams.Add(SpinTheWheelOfferPopUp::RW_SPIN, spin);
    popUp.rewardedParams.Add(SpinTheWheelOfferPopUp::UPGRADE, upgrade);

    // Must run before the decline button is wired, since that step writes through popUp.spinner.
    popUp.spinner = &BuildWheel(card.body, card.root);
    auto& caption =
        B::Label(card.body, "Caption", {{0.f, 0.f}, {1.f, 0.f}, {0.f, 40.f}, {-40.f, 60.f}},
                 "Spin the wheel and win a prize!", 44.f, kPanelText, true);
    caption.bestFit = true;
    caption.bestFitMinSize = 20.f;
    caption.bestFitMaxSize = 44.f;
    // The handlers outlive this function, so they copy this pointer instead of referring to a
    // local. The buttons are built under the same card as the component it points to.
    SpinTheWheelOfferPopUp* offer = &popUp;

    // The spin buttons: free when one is due, else for a video.
    const Vector2 buttonSize{440.f, 150.f};
    const B::Placement spinPlace{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 110.f}, buttonSize};
    // Both spin buttons occupy the same place and neither is hidden here. The pop-up gets both
    // objects, and only one should show at a time.
    auto free = P::ClaimButton(card.card.gameObject(), "ClaimButton", spinPlace,
                               Color::FromBytes(255, 200, 70), kNoTexture, "Spin!");
    free.button.onClickEvent.Add([offer] { offer->Spin(); });
    auto paid =
        P::ClaimButton(card.card.gameObject(), "RewardedButtonSpin", spinPlace,
                       Color::FromBytes(92, 210, 92), Game::Art::VideoIconTexture(rt), "Spin");
    paid.button.onClickEvent.Add(
        [offer] { offer->RewardedTapped(SpinTheWheelOfferPopUp::RW_SPIN); });
    popUp.spinButton = &free.button.gameObject();
    popUp.rewardedSpinButton = &paid.button.gameObject();

    auto& noThanks = P::NoThanksButton(card);
    popUp.noThanks = &noThanks;
    popUp.noThanksButton = &noThanks.gameObject();
    // The pop-up and the spinner hold the same object, so a change to how one shows or hides it
    // has to reckon with the other.
    popUp.spinner->noThanksButton = popUp.noThanksButton;
    // The decline goes through the wheel, which keeps a free spin for the button.
    if (auto* button = noThanks.button) {
        button->onClickEvent.Add([offer] { offer->ClosePopUp(); });
    }

    // At the top of its ladder the prize is only claimed.
    GameObject& claimPanel = Panel(card, "ClaimPanel", "You won!");
    auto& claimPrize =
        B::Node(claimPanel, "Prize", {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -210.f}, {200.f, 200.f}});
    popUp.noUpgradeClaim = Faces(claimPrize.gameObject(), 130.f, 150.f, kPanelText,
                                 Color::FromBytes(255, 255, 255, 200));
    auto claimOnly = P::ClaimButton(claimPanel, "ClaimButton",
                                    {{0.5f, 0.f}, {0.5f, 0.f}, {0.f, 120.f}, buttonSize},
                                    Color::FromBytes(255, 200, 70), kNoTexture, "Claim");
    claimOnly.button.onClickEvent.Add([offer] { offer->Claim(); });
    popUp.claimPopUp = &claimPanel;

    // Below the top: claim it now, or watch a video and take it one level up.
    GameObject& upgradePanel = Panel(card, "UpgradePanel", "You won! Upgrade it?");
    auto& now = B::Node(upgradePanel, "Current",
                        {{0.5f, 1.f}, {0.5f, 1.f}, {-200.f, -230.f}, {180.f, 180.f}});
    // Drawn at 110 against 130 for the next prize, so the upgrade reads as the bigger one.
    popUp.upgradeCurrent =
        Faces(now.gameObject(), 110.f, 130.f, kPanelText, Color::FromBytes(255, 255, 255, 200));
    auto& arrow =
        B::Label(upgradePanel, "Arrow", {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -230.f}, {120.f, 120.f}},
                 ">", 110.f, kPanelEdge, true);
    arrow.shadowColor = Color::FromBytes(255, 255, 255, 200);
    auto& next =
        B::Node(upgradePanel, "Next", {{0.5f, 1.f}, {0.5f, 1.f}, {200.f, -230.f}, {180.f, 180.f}});
    popUp.upgradeNext =
        Faces(next.gameObject(), 130.f, 150.f, kPanelText, Color::FromBytes(255, 255, 255, 200));
    // Centred 200 to either side of the middle, the buttons reach from 15 to 385. That leaves 30
    // between them and 35 to the panel's edge; the single button's width of 440 would make them
    // overlap.
    const Vector2 halfSize{370.f, 150.f};
    auto claimNow = P::ClaimButton(upgradePanel, "ClaimButton",
                                   {{0.5f, 0.f}, {0.5f, 0.f}, {-200.f, 120.f}, halfSize},
                                   Color::FromBytes(255, 200, 70), kNoTexture, "Claim");
    claimNow.button.onClickEvent.Add([offer] { offer->Claim(); });
    auto upgradeButton = P::ClaimButton(
        upgradePanel, "RewardedButtonUpgrade", {{0.5f, 0.f}, {0.5f, 0.f}, {200.f, 120.f}, halfSize},
        Color::FromBytes(92, 210, 92), Game::Art::VideoIconTexture(rt), "Upgrade");
    upgradeButton.button.onClickEvent.Add(
        [offer] { offer->RewardedTapped(SpinTheWheelOfferPopUp::UPGRADE); });
    popUp.upgradePopUp = &upgradePanel;
}

}  // namespace Scenes

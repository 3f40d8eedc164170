/*
 * Builds the two pop-ups that offer to multiply a sale: one with a fixed multiplier on a
 * starburst, one with a dial of segments and a turning pin. Both start from the shared card, add
 * their component to its root, place the numbers that the component will fill in, and send the two
 * answer buttons to its Claim and RewardedTapped. The dial's amounts, angles and colours come from
 * RouletteSegments, and each entry becomes one MultiplierPoint listed in the pop-up in the same
 * order. Both load their event parameters from the same path.
 */
#include "scenes/popups/sell_multiplier_pop_ups.h"

#include <cmath>
#include <string>

#include "game/art/hud_art.h"
#include "game/art/sell_art.h"
#include "game/art/sell_multiplier_art.h"
#include "game/economy/sell_multiplier/multiplier_point.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/offers/popups/sell_multiplier_roulette_pop_up.h"
#include "game/offers/popups/sell_multiplier_single_pop_up.h"
#include "scenes/art/pictures.h"
#include "scenes/popups/pop_up_card.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace P = PopUpBuild;
using Game::PopUp::PopUpKeys;

namespace {

constexpr const char* kAdPlacement = "_Kelvra/Ads/SellMultiplier";
constexpr Color kCaption = Color::FromBytes(120, 70, 170);
constexpr Color kBadgeTextShadow = Color::FromBytes(120, 30, 0, 200);
constexpr Color kSegmentTextShadow = Color::FromBytes(30, 10, 60, 170);
constexpr Color kPill = Color::FromBytes(70, 30, 120, 170);

// The dial, in canvas units: the segments' outer radius and the span of each.
constexpr float kDialRadius = 330.f;
// Must match the steps between the angles in RouletteSegments. Five segments centred from 60 to
// -60 in steps of 30 join into a fan from 75 to -75; another span would leave gaps or overlaps.
constexpr float kSegmentSpan = 30.f;
constexpr float kArtScale = kDialRadius / Game::Art::kRouletteOuterRadius;

// Makes the resting colour of a segment from its lit one: part of the colour, part of its
// brightness as grey, then a little darker. White comes out as (0.6 + 0.25) * 0.9 = 0.765 in each
// channel, so inputs up to 1 need no clamping. The result is opaque whatever alpha came in.
Color Muted(Color c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    auto mix = [grey](float v) { return (v * 0.6f + grey * 0.25f) * 0.9f; };
    return Color(mix(c.r), mix(c.g), mix(c.b), 1.f);
}

// The given size is the largest the text may take; longer captions shrink towards 20 to stay in
// their box.
UI::Text& Caption(GameObject& parent, const std::string& name, const B::Placement& placement,
                  const std::string& text, float size) {
    auto& label = B::Label(parent, name, placement, text, size, kCaption, true);
    label.bestFit = true;
    label.bestFitMinSize = 20.f;
    label.bestFitMaxSize = size;
    return label;
}

// A small diamond amount in a pill, for the diamonds a sale pays beside its money.
GameObject& DiamondPill(GameObject& parent, const std::string& name, const B::Placement& placement,
                        UI::Text*& text) {
    // The caller gets two things: the returned pill object, for showing or hiding the whole
    // amount, and the number's label through the text parameter, which can be a pop-up's own
    // field.
    Runtime& rt = parent.runtime();
    auto& pill = B::Image(parent, name, placement, kPill, Pictures::RoundedBar(rt));
    pill.type = UI::ImageType::Sliced;
    pill.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                   Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    pill.pixelsPerUnitMultiplier = 1.5f;
    pill.raycastTarget = false;
    // The icon, inset and text size scale from the placement's height, so that must be a real
    // height and not a stretched one. At 72 the icon is 79.2 and stands out 3.6 above and below
    // the pill; it ends at 91.2 and the text starts at 95.2.
    const float h = placement.size.y;
    B::Placement iconPlace{
        {0.f, 0.5f}, {0.f, 0.5f}, {12.f, 0.f}, {h * 1.1f, h * 1.1f}, {0.f, 0.5f}};
    auto& icon =
        B::Image(pill.gameObject(), "Icon", iconPlace, Color::White(), Game::Art::DiamondIcon(rt));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    text = &B::Label(pill.gameObject(), "Amount", B::Stretch(h * 1.1f + 16.f, 0.f, 16.f, 0.f), "0",
                     h * 0.62f, Color::White(), true);
    text->shadowColor = Color::FromBytes(40, 10, 70, 150);
    return pill.gameObject();
}

}  // namespace

const std::vector<RouletteSegmentLook>& RouletteSegments() {
    constexpr Color kBlue = Color::FromBytes(70, 150, 255);
    constexpr Color kGreen = Color::FromBytes(70, 200, 90);
    constexpr Color kPink = Color::FromBytes(255, 70, 140);
    // Built once on the first call and kept, so the returned reference stays valid. The list is
    // symmetric, with 5 at angle 0, 3 beside it and 2 at the ends. Its order becomes the order of
    // the pop-up's points.
    static const std::vector<RouletteSegmentLook> segments{
        {2, 60.f, kBlue, Muted(kBlue)},  {3, 30.f, kGreen, Muted(kGreen)},
        {5, 0.f, kPink, Muted(kPink)},   {3, -30.f, kGreen, Muted(kGreen)},
        {2, -60.f, kBlue, Muted(kBlue)},
    };
    return segments;
}

void BuildSellMultiplierSinglePopUp(GameObject& safe) {
    Runtime& rt = safe.runtime();
    auto card = P::Card(safe, "SellMultiplierSinglePopUp", "Sale bonus!");
    // Card leaves the root switched off, so the fields set below are in place before the component
    // wakes.
    auto& popUp = card.root.AddComponent<Game::PopUp::SellMultiplierSinglePopUp>();
    popUp.key = PopUpKeys::SellMultiplierSingle;
    popUp.drovakEventParams = Game::DrovakEventParams::Load(rt.resources(), kAdPlacement);

    // The multiplier on a starburst with rays behind it, at the top of the body.
    B::Placement burstPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -150.f}, {460.f, 460.f}};
    auto& rays = B::Image(card.body, "Rays", burstPlace, Color::FromBytes(255, 214, 90, 230),
                          Game::Art::SunRays(rt));
    rays.raycastTarget = false;
    B::Placement badgePlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {250.f, 250.f}};
    auto& badge = B::Image(rays.gameObject(), "Badge", badgePlace, Color::White(),
                           Game::Art::MultiplierBadge(rt));
    badge.raycastTarget = false;
    auto& multiplier =
        B::Label(badge.gameObject(), "Multiplier", B::Stretch(20.f, 20.f, 20.f, 16.f), "x2", 118.f,
                 Color::White(), true);
    multiplier.shadowColor = kBadgeTextShadow;
    multiplier.shadowOffset = {4.f, -6.f};
    multiplier.bestFit = true;
    multiplier.bestFitMinSize = 40.f;
    multiplier.bestFitMaxSize = 118.f;
    popUp.multiplierText = &multiplier;

    // The body is read from the top down: the money row is 145.6 high and centred at -372, so it
    // ends near -445, the diamonds take -464 to -536 and the caption -576 to -632, inside a body
    // 660 high. Moving one of them means checking its neighbours.
    popUp.rewardedMoneyText =
        &P::BigNumber(card, "RewardedMoney", -372.f, Game::Art::CoinIcon(rt), 112.f);
    // The diamonds, for the sales that pay some: the multiplied ones under the money, the plain
    // ones as a tag on the plain claim button.
    B::Placement rewardedDiamondPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -500.f}, {230.f, 72.f}};
    popUp.rewardedDiamondHolder =
        &DiamondPill(card.body, "RewardedDiamond", rewardedDiamondPlace, popUp.rewardedDiamondText);
    Caption(card.body, "Caption", {{0.f, 1.f}, {1.f, 1.f}, {0.f, -604.f}, {-40.f, 56.f}},
            "Watch a video to multiply this sale", 42.f);

    auto answers = P::Answers(card, "0", "Claim");
    // The claim button's own label serves as the plain amount, so the button shows what is paid
    // without a video and the "0" is just a starting text.
    popUp.claimMoneyText = &answers.claim.label;
    // The tag straddles the claim button's top right corner. The button ends at x = -15 and y =
    // 205; the tag covers x from -141 to 29 and y from 172 to 228. It is added after the buttons,
    // so it lies over them.
    B::Placement claimDiamondPlace{{0.5f, 0.f}, {0.5f, 0.f}, {-56.f, 200.f}, {170.f, 56.f}};
    popUp.claimDiamondHolder = &DiamondPill(card.card.gameObject(), "ClaimDiamond",
                                            claimDiamondPlace, popUp.claimDiamondText);
    // The handlers copy this pointer, so they do not depend on a local variable once the builder
    // has returned.
    Game::PopUp::SellMultiplierSinglePopUp* offer = &popUp;
    answers.claim.button.onClickEvent.Add([offer] { offer->Claim(); });
    answers.rewarded.button.onClickEvent.Add([offer] { offer->RewardedTapped(); });
}

void BuildSellMultiplierRoulettePopUp(GameObject& safe) {
    Runtime& rt = safe.runtime();
    auto card = P::Card(safe, "SellMultiplierRoulettePopUp", "Lucky sale!", 1060.f);
    auto& popUp = card.root.AddComponent<Game::PopUp::SellMultiplierRoulettePopUp>();
    popUp.key = PopUpKeys::SellMultiplierRoulette;
    popUp.drovakEventParams = Game::DrovakEventParams::Load(rt.resources(), kAdPlacement);

    // The dial: its centre low in the body, the fan of segments above it.
    B::Placement dialPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -392.f}, {0.f, 0.f}};
    // The dial is a point of no size, and the plate, segments, pin and hub are placed from it. At
    // 392 below the body's top with a radius of 330, the fan's highest point is 62 under that top.
    auto& dial = B::Node(card.body, "Dial", dialPlace);
    const Game::Art::PictureSize plate = Game::Art::RoulettePlateSize();
    // The plate is placed by its bottom edge and lowered by the part of the art that lies below
    // the dial's centre, so the centre drawn in the picture meets the dial's point.
    B::Placement platePlace{{0.5f, 0.5f},
                            {0.5f, 0.5f},
                            {0.f, -Game::Art::kRoulettePlateBelow * kArtScale},
                            {plate.width * kArtScale, plate.height * kArtScale},
                            {0.5f, 0.f}};
    B::Image(dial.gameObject(), "Plate", platePlace, Color::White(), Game::Art::RoulettePlate(rt))
        .raycastTarget = false;

    const Game::Art::PictureSize segment = Game::Art::RouletteSegmentSize(kSegmentSpan);
    // Halfway between the inner and outer radius of the ring, turned from art units into canvas
    // units.
    const float textRadius =
        (Game::Art::kRouletteInnerRadius + Game::Art::kRouletteOuterRadius) * 0.5f * kArtScale;
    for (const RouletteSegmentLook& look : RouletteSegments()) {
        // The name takes the number of points added so far, so Point0 is the first segment and
        // names agree with positions in the list.
        const std::string name = "Point" + std::to_string(popUp.multiplierPoints.size());
        auto& holder = B::Node(dial.gameObject(), name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}});
        // The holder has no size and sits on the dial's centre, so turning it swings the segment
        // around the dial. The background is attached by the middle of its bottom edge, which
        // therefore stays on the centre at every angle.
        holder.transform().localRotation = Quaternion::AngleZ(look.angle);
        B::Placement backPlace{{0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {},
                               {segment.width * kArtScale, segment.height * kArtScale},
                               {0.5f, 0.f}};
        auto& back = B::Image(holder.gameObject(), "Background", backPlace, look.inactiveColor,
                              Game::Art::RouletteSegment(rt, kSegmentSpan));
        back.raycastTarget = false;
        // The label upright at the middle of the segment, whatever the segment's turn.
        B::Placement textPlace{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, textRadius}, {150.f, 80.f}};
        // Anchored to the bottom of the segment picture, which lies on the dial's centre, so
        // textRadius is a true distance from that centre.
        auto& text = B::Label(back.gameObject(), "Text", textPlace,
                              "x" + std::to_string(look.multiplyAmount), 66.f,
                              Game::MultiplierPoint::InactiveTextColor, true);
        text.shadowColor = kSegmentTextShadow;
        text.shadowOffset = {3.f, -4.f};
        auto& point = holder.gameObject().AddComponent<Game::MultiplierPoint>();
        point.multiplyAmount = look.multiplyAmount;
        point.angle = look.angle;
        point.activeColor = look.activeColor;
        point.inactiveColor = look.inactiveColor;
        point.background = &back;
        point.text = &text;
        // Comes after the fields are set, so this first drawing has the segment's own colours,
        // background and text to work with.
        point.Redraw(0.f);
        popUp.multiplierPoints.push_back(&point);
    }

    // The pin turns about the dial's centre, under the gold cap.
    auto& pivot = B::Node(dial.gameObject(), "PinPivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}});
    const Game::Art::PictureSize pin = Game::Art::RoulettePinSize();
    // Scales the pin by the length from its turning point to its tip, not its whole height, so the
    // tip lands at 330 - 46 = 284 from the centre. For example, a pin 100 high with its pivot at
    // 0.2 has 80 above it and would be scaled by 3.55.
    const float pinScale =
        (kDialRadius - 46.f) / (pin.height * (1.f - Game::Art::kRoulettePinPivot));
    // The picture's pivot is the same fraction used for the scale, which puts the pin's turning
    // point on the pivot node. The pop-up gets that node's transform, so turning it swings the pin
    // and leaves the dial still.
    B::Placement pinPlace{{0.5f, 0.5f},
                          {0.5f, 0.5f},
                          {},
                          {pin.width * pinScale, pin.height * pinScale},
                          {0.5f, Game::Art::kRoulettePinPivot}};
    B::Image(pivot.gameObject(), "Pin", pinPlace, Color::White(), Game::Art::RoulettePin(rt))
        .raycastTarget = false;
    popUp.pinPivot = &pivot.transform();
    // Added after the pin so it covers the place where the pin turns.
    B::Image(dial.gameObject(), "Hub", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {116.f, 116.f}},
             Color::White(), Game::Art::RouletteHub(rt))
        .raycastTarget = false;

    // Without an icon the number is centred across the row. The row is 130 high, from -465 to
    // -595, which clears the hub, whose lower edge is at -392 - 58 = -450.
    popUp.rewardedMoneyText = &P::BigNumber(card, "RewardedMoney", -530.f, kNoTexture, 100.f);
    Caption(card.body, "Caption", {{0.f, 1.f}, {1.f, 1.f}, {0.f, -652.f}, {-40.f, 52.f}},
            "Stop the pin to multiply this sale", 40.f);

    // The button that stops the pin is the rewarded one, so its tap goes to RewardedTapped, while
    // the plain claim keeps its own handler and shows the unmultiplied money.
    auto answers = P::Answers(card, "0", "Stop!");
    popUp.claimMoneyText = &answers.claim.label;
    Game::PopUp::SellMultiplierRoulettePopUp* offer = &popUp;
    answers.claim.button.onClickEvent.Add([offer] { offer->Claim(); });
    answers.rewarded.button.onClickEvent.Add([offer] { offer->RewardedTapped(); });
}

}  // namespace Scenes

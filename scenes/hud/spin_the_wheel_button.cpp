/*
 * Creates the wheel offer with its manager and builds the HUD button that opens it: a small
 * picture of the wheel with a timer pill and a "FREE" pill at its foot. Two nested objects control
 * visibility. The outer slot reacts to pop-ups and settings, while the inner button is given to
 * the offer as its holder, so neither overrides the other's choice. The picture takes its segments
 * from the wheel data, so their number and colours follow the offer.
 */
#include "scenes/hud/spin_the_wheel_button.h"

#include <string>

#include "game/art/hud_art.h"
#include "game/art/sell_multiplier_art.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_data.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "scenes/art/pictures.h"
#include "scenes/ui/button_builders.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
using namespace Game::SpinTheWheel;

namespace {

constexpr float kButtonSize = 150.f;
constexpr float kWheelRadius = 54.f;
constexpr Color kPill = Color::FromBytes(70, 30, 120, 200);
constexpr Color kFree = Color::FromBytes(92, 210, 92);
constexpr Color kTextShadow = Color::FromBytes(40, 10, 70, 200);

// Both pills use this one place, centred 18 units below the button's bottom edge and reaching from
// 45 below it to 9 above. They cover each other when both are active.
UI::Image& Pill(GameObject& parent, const std::string& name, Color color) {
    auto& pill = B::Image(parent, name, {{0.5f, 0.f}, {0.5f, 0.f}, {0.f, -18.f}, {150.f, 54.f}},
                          color, Pictures::RoundedBar(parent.runtime()));
    pill.type = UI::ImageType::Sliced;
    pill.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                   Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    pill.pixelsPerUnitMultiplier = 2.f;
    pill.raycastTarget = false;
    return pill;
}

UI::Text& PillText(GameObject& pill, const std::string& text) {
    auto& label =
        B::Label(pill, "Text", B::Stretch(6.f, 0.f, 6.f, 0.f), text, 34.f, Color::White(), true);
    label.shadowColor = kTextShadow;
    label.shadowOffset = {2.f, -3.f};
    return label;
}

// The wheel in small: its own coloured segments round the gold hub.
void MiniWheel(GameObject& face) {
    Runtime& rt = face.runtime();
    const auto pieces = SpinTheWheelOfferWheel::Load(rt.resources());
    // The segments share the circle equally: eight pieces give 45 degrees each.
    const float span = 360.f / float(pieces.size());
    // Scales the full-size roulette art down so that its outer radius becomes 54 units.
    const float scale = kWheelRadius / Game::Art::kRouletteOuterRadius;
    const Game::Art::PictureSize segment = Game::Art::RouletteSegmentSize(span);
    auto& wheel = B::Node(face, "Wheel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 4.f}, {}});
    // Segment 0 is drawn centred on the upward direction. Half a span of turn, 22.5 degrees for
    // eight pieces, puts a border between two segments at the top instead.
    wheel.transform().localRotation = Quaternion::AngleZ(-span * 0.5f);
    // The disc is 118.8 across, so it shows as a rim of 5.4 units around the segments.
    B::Image(wheel.gameObject(), "Disc",
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kWheelRadius * 2.2f, kWheelRadius * 2.2f}},
             Color::FromBytes(120, 40, 170), Game::Art::BadgeCircle(rt))
        .raycastTarget = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // An empty holder at the wheel's centre carries the rotation, and the picture inside has
        // its pivot at the bottom middle. Each segment thus turns about its inner end: with eight
        // pieces, number 2 is turned by 90 degrees.
        auto& holder = B::Node(wheel.gameObject(), "Segment" + std::to_string(i),
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}});
        holder.transform().localRotation = Quaternion::AngleZ(-span * float(i));
        B::Image(holder.gameObject(), "Background",
                 {{0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {},
                  {segment.width * scale, segment.height * scale},
                  {0.5f, 0.f}},
                 pieces[i].backgroundColor, Game::Art::RouletteSegment(rt, span))
            .raycastTarget = false;
    }
    // Made after the wheel so that it covers the point where the segments meet. It shares the
    // wheel's offset of 4 to stay concentric.
    B::Image(face, "Hub", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 4.f}, {40.f, 40.f}}, Color::White(),
             Game::Art::RouletteHub(rt))
        .raycastTarget = false;
    const Game::Art::PictureSize pin = Game::Art::RoulettePinSize();
    // The pin is made 34 units high, and its width uses the same factor to keep the proportions.
    const float pinScale = 34.f / float(pin.height);
    // The holder sits 70 above the face's centre and is turned upside down, so the pin hangs from
    // 70 to 36. The wheel's top is at 58, so the tip overlaps it by 22.
    auto& pointer = B::Node(face, "Pointer",
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 4.f + kWheelRadius + 12.f}, {}});
    pointer.transform().localRotation = Quaternion::AngleZ(180.f);
    B::Image(pointer.gameObject(), "Pin",
             {{0.5f, 0.5f},
              {0.5f, 0.5f},
              {},
              {pin.width * pinScale, pin.height * pinScale},
              {0.5f, 0.f}},
             Color::White(), Game::Art::RoulettePin(rt))
        .raycastTarget = false;
}

}  // namespace

void BuildSpinTheWheelButton(Runtime& rt, GameObject& safe) {
    rt.CreateObject("SpinTheWheelOfferManager").AddComponent<SpinTheWheelOfferManager>();
    auto& offer = rt.CreateObject("SpinTheWheelOffer").AddComponent<SpinTheWheelOffer>();

    // Under the diamond counter, across from the settings gear. Hidden under pop-ups and the
    // settings panel; the offer shows and hides the button inside.
    auto& slot = B::Node(safe, "SpinTheWheel",
                         {{1.f, 1.f}, {1.f, 1.f}, {-88.f, -212.f}, {kButtonSize, kButtonSize}});
    slot.gameObject().AddComponent<Game::UIOnOffObject>().selectedKeys = {
        Game::UIOnOffKeys::PopUp, Game::UIOnOffKeys::Settings};

    B::MenuButtonOptions look;
    look.normalColor = Color::FromBytes(255, 150, 200);
    auto parts = B::MenuButton(slot.gameObject(), "SpinTheWheelButton", B::Stretch(), look);
    MiniWheel(parts.frontRect.gameObject());
    GameObject& holder = parts.button.gameObject();
    // The offer is looked up at the moment of the tap instead of being captured, so a tap does
    // nothing if there is no instance.
    parts.button.onClickEvent.Add([] {
        if (SpinTheWheelOffer* wheel = SpinTheWheelOffer::Instance()) wheel->OpenPopUp();
    });

    auto& timer = Pill(holder, "Timer", kPill);
    auto& timerText = PillText(timer.gameObject(), "00:00");
    auto& ready = Pill(holder, "Ready", kFree);
    PillText(ready.gameObject(), "FREE");

    // The holder is the button inside the slot. Passing the slot would make the offer and the
    // pop-up rules compete for one active flag.
    offer.holder = &holder;
    offer.timerHolder = &timer.gameObject();
    offer.normalHolder = &ready.gameObject();
    offer.timerText = &timerText;
    // The button starts hidden and stays so until the offer shows it, which avoids a flash of the
    // placeholder time with both pills visible.
    holder.SetActive(false);
}

}  // namespace Scenes

/*
 * Builds the foot of the HUD: two buying buttons in the corners, the next-level button, the
 * free-jelly offer between them and the jelly count. BuildHudButtons makes one row node over the
 * whole panel, and each helper adds its visible parts as children of that row and its game
 * component to the row itself. The helpers then point the component at the parts and connect the
 * button's events to its methods, so a press runs from the button through a small callback into
 * the game code. The next-level component is also handed to the canvas.
 */
#include "scenes/hud/hud_buttons.h"

#include "game/agents/ui/agent_count_text.h"
#include "game/art/hud_art.h"
#include "game/art/tutorial_art.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/area_expand_button.h"
#include "game/economy/buttons/next_level_button.h"
#include "game/economy/buttons/possibility_free_jelly.h"
#include "game/economy/buttons/possibility_free_jelly_button.h"
#include "game/offers/ads/drovak_event_params.h"
#include "game/tutorials/hint_pulse.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/buttons/rewarded_extended_button.h"
#include "game/ui/hud/in_game_canvas.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/ui/button_builders.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace L = HudLayout;

namespace {

constexpr Color kBuyColour = Color::FromBytes(255, 200, 70);
constexpr Color kExpandColour = Color::FromBytes(90, 200, 255);
constexpr Color kNextLevelColour = Color::FromBytes(120, 220, 100);
constexpr Color kPill = Color::FromBytes(70, 30, 120, 170);

// The hand that bounces over a button while a tutorial points at it: it comes in from above,
// tilted, its fingertip on the button's top edge at tipX (a fraction of the width from the left)
// so that it covers neither the face nor a label above the button, its palm to the right; the
// light around the button beats with it.
UI::RectTransform& TutorialHint(GameObject& button, float tipX) {
    Runtime& rt = button.runtime();
    // How far the light reaches past the button on each side. With a 320 by 220 button the texture
    // is made for 400 by 300, the same area that the negative insets cover, so the two must grow
    // together.
    constexpr float kSpread = 40.f;
    auto& glow = B::Image(
        button, "TutorialGlow", B::Stretch(-kSpread, -kSpread, -kSpread, -kSpread), Color::White(),
        Game::Art::HintGlow(rt, int(L::kButtonSize.x + 2.f * kSpread),
                            int(L::kButtonSize.y + 2.f * kSpread), 48.f, kSpread));
    // Neither the light nor the hand takes touches, so a press on the area they cover still
    // reaches the button.
    glow.raycastTarget = false;
    glow.gameObject().SetActive(false);
    const Vector2 tip = Game::Art::kFingertip;
    // The pivot is the fingertip, so the tilt set below turns the hand about its tip and the tip
    // stays put. The anchor sits on the top edge: a tipX of 0.8 on a 320-wide button is 256 from
    // its left.
    B::Placement p{{tipX, 1.f}, {tipX, 1.f}, {0.f, 100.f}, {160.f, 160.f}, {tip.x, tip.y}};
    auto& hint =
        B::Image(button, "TutorialHint", p, Color::White(), Game::Art::PointingHandDown(rt));
    hint.raycastTarget = false;
    hint.transform().localRotation = Quaternion::AngleZ(-30.f);
    // The pulse sits on the hand and holds a pointer to the light, which is a sibling and not a
    // child, so switching the hand off does not by itself switch off the light's object.
    hint.gameObject().AddComponent<Game::TutorialSystem::HintPulse>().glow = &glow;
    hint.gameObject().SetActive(false);
    // Only the hand's rectangle goes back to the caller; the light is reached through the pulse.
    return *hint.gameObject().GetComponent<UI::RectTransform>();
}

void BuildAddJelly(GameObject& row) {
    Runtime& rt = row.runtime();
    B::CostlyButtonOptions options;
    options.normalColor = kBuyColour;
    options.normalIcon = Game::Art::JellyPlusIcon(rt);
    options.disabledIcon = Game::Art::JellyPlusIconGrey(rt);
    options.drovakEventParams =
        Game::DrovakEventParams::Load(rt.resources(), "_Kelvra/Ads/FreeAddJelly");
    // The centre is 210 from the left edge and 150 from the bottom, so a 320 by 220 button spans
    // 50 to 370 across and 40 to 260 up.
    B::Placement p{{0.f, 0.f}, {0.f, 0.f}, {L::kButtonInset, L::kButtonRowY}, L::kButtonSize};
    auto parts = B::CostlyButton(row, "AddJellyButton", p, options);

    // The component sits on the row and not on the button, so the button can be switched off while
    // the component's own object stays active.
    auto& logic = row.AddComponent<Game::AddJellyButton>();
    logic.costlyExtendedButton = &parts.button;
    // Right of the jelly count that sits over the button's left half.
    logic.purchaseAgentGroupTutorialRect = &TutorialHint(parts.button.gameObject(), 0.8f);
    // The callbacks copy this pointer, so they do not depend on the locals of this function; the
    // component has to live as long as the button can fire.
    Game::AddJellyButton* button = &logic;
    parts.button.onClickEvent.Add([button] { button->PurchaseAddJelly(); });
    parts.button.onFreeGiveRewardEvent.Add([button] { button->GiveReward(); });
}

void BuildExpand(GameObject& row) {
    Runtime& rt = row.runtime();
    B::CostlyButtonOptions options;
    options.normalColor = kExpandColour;
    options.normalIcon = Game::Art::ExpandIcon(rt);
    options.disabledIcon = Game::Art::ExpandIconGrey(rt);
    options.drovakEventParams =
        Game::DrovakEventParams::Load(rt.resources(), "_Kelvra/Ads/FreeAreaExpand");
    // Mirror image of the add-jelly button: the anchor is the right corner, so the inset is
    // negative.
    B::Placement p{{1.f, 0.f}, {1.f, 0.f}, {-L::kButtonInset, L::kButtonRowY}, L::kButtonSize};
    auto parts = B::CostlyButton(row, "AreaExpandButton", p, options);

    auto& logic = row.AddComponent<Game::AreaExpandButton>();
    logic.costlyExtendedButton = &parts.button;
    logic.onAreaFullCantBuyAnimRect = parts.button.gameObject().GetComponent<UI::RectTransform>();
    // At the middle: the palm stays on the screen at its right edge.
    logic.purchaseAreaExpandTutorialRect = &TutorialHint(parts.button.gameObject(), 0.5f);
    // The plain price is what gives way to the discount; the discount node made below is the other
    // half of that pair and starts switched off.
    logic.normalHolder = &parts.costText.gameObject();

    // The discounted price: the old price struck through above the new one.
    GameObject& face = parts.layers.frontRect.gameObject();
    auto& discount = B::Node(face, "Discount", B::Stretch(0.f, 0.f, 0.f, 0.f));
    B::Placement oldPlace{{0.f, 0.f}, {1.f, 0.f}, {0.f, 92.f}, {0.f, 40.f}};
    auto& old = B::Label(discount.gameObject(), "OldPrice", oldPlace, "", 34.f,
                         Color(1.f, 1.f, 1.f, 0.7f), true);
    // The strike has the same height above the bottom, 92, as the old price, so it crosses the
    // middle of the text. It covers the middle 40 percent of the width and is made after the
    // label, so that it is drawn over it.
    B::Placement strike{{0.3f, 0.f}, {0.7f, 0.f}, {0.f, 92.f}, {0.f, 4.f}};
    B::Image(discount.gameObject(), "Strike", strike, Color::FromBytes(220, 40, 60)).raycastTarget =
        false;
    B::Placement newPlace{{0.f, 0.f}, {1.f, 0.f}, {0.f, 45.f}, {0.f, 56.f}};
    auto& now =
        B::Label(discount.gameObject(), "NewPrice", newPlace, "", 50.f, Color::White(), true);
    now.shadowColor = Color::FromBytes(40, 40, 80, 140);
    discount.gameObject().SetActive(false);
    logic.discountHolder = &discount.gameObject();
    // Both price labels start empty and get their text through these pointers.
    logic.discountText = &now;
    logic.discountOldText = &old;
    Game::AreaExpandButton* button = &logic;
    parts.button.onClickEvent.Add([button] { button->PurchaseExpand(); });
    parts.button.onFreeGiveRewardEvent.Add([button] { button->GiveReward(); });
}

Game::NextLevelButton& BuildNextLevel(GameObject& row) {
    Runtime& rt = row.runtime();
    // Same place and size as the expansion button, so the two cover each other completely whenever
    // both are active.
    B::Placement holderPlace{
        {1.f, 0.f}, {1.f, 0.f}, {-L::kButtonInset, L::kButtonRowY}, L::kButtonSize};
    auto& holder = B::Node(row, "NextLevelHolder", holderPlace);
    B::CostlyButtonOptions options;
    options.normalColor = kNextLevelColour;
    options.normalIcon = Game::Art::NextLevelIcon(rt);
    options.disabledIcon = Game::Art::NextLevelIconGrey(rt);
    // The free twin is ruled out twice: this option tells the builder, and canUseFreeButton below
    // tells the button itself. That is also why no free-reward event is connected here.
    options.withFreeButton = false;
    // The button fills the holder, so place and visibility are both decided on the holder.
    auto parts = B::CostlyButton(holder.gameObject(), "NextLevelButton", B::Stretch(), options);
    parts.button.canUseFreeButton = false;

    auto& logic = row.AddComponent<Game::NextLevelButton>();
    logic.costlyExtendedButton = &parts.button;
    logic.buttonHolder = &holder.gameObject();
    Game::NextLevelButton* button = &logic;
    parts.button.onClickEvent.Add([button] { button->OnClick(); });
    return logic;
}

void BuildFreeJellyOffer(GameObject& row) {
    Runtime& rt = row.runtime();
    row.AddComponent<Game::PossibilityFreeJelly>();
    // On the 1080-wide layout the offer spans 425 to 655, which leaves 55 units to the button on
    // either side (370 on the left, 710 on the right). A wider offer or button eats into that gap.
    B::Placement p{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, L::kButtonRowY}, L::kOfferSize};
    auto& holder = B::Node(row, "PossibilityFreeJelly", p);

    B::RewardedButtonOptions options;
    options.label = "FREE";
    options.callSource = "possibility_free_jelly";
    options.drovakEventParams =
        Game::DrovakEventParams::Load(rt.resources(), "_Kelvra/Ads/PossibilityFreeJelly");
    auto parts =
        B::RewardedButton(holder.gameObject(), "PossibilityFreeJellyButton", B::Stretch(), options);

    // The jelly on offer sits on top of the button; the timer bar runs along the bottom.
    B::Placement iconPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, 20.f}, {120.f, 120.f}};
    auto& icon = B::Image(holder.gameObject(), "Jelly", iconPlace, Color::White());
    icon.raycastTarget = false;
    // Hangs under the holder: its centre is 24 below the holder's bottom edge, which is itself 40
    // above the panel's, so the bar runs from 5 to 27 above the panel's bottom.
    B::Placement barPlace{{0.5f, 0.f}, {0.5f, 0.f}, {0.f, -24.f}, {200.f, 22.f}};
    auto& track =
        B::Image(holder.gameObject(), "TimerBar", barPlace, kPill, Pictures::RoundedBar(rt));
    track.type = UI::ImageType::Sliced;
    track.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                    Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    track.pixelsPerUnitMultiplier = 3.f;
    track.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<UI::Slider>();
    // The slider only displays the time left; the player must not be able to drag it.
    slider.interactable = false;
    // Inset by 3 on each side, so the full bar is 194 by 16 inside the 200 by 22 track and a rim
    // of the track stays visible.
    auto& fill = B::Image(track.gameObject(), "Fill", B::Stretch(3.f, 3.f, 3.f, 3.f),
                          Palette::kBarFill, Pictures::RoundedBar(rt));
    fill.type = UI::ImageType::Sliced;
    fill.border = track.border;
    fill.pixelsPerUnitMultiplier = 3.f;
    fill.raycastTarget = false;
    // The slider needs the fill's rectangle, so the fill has to exist before this call.
    slider.SetFillRect(fill.gameObject().GetComponent<UI::RectTransform>());

    auto& offer = row.AddComponent<Game::PossibilityFreeJellyButton>();
    // The holder carries the button, the jelly and the timer bar, so switching this one object
    // shows or hides the whole offer, while the component stays on the row.
    offer.mainButtonGo = &holder.gameObject();
    offer.timerSlider = &slider;
    offer.iconImage = &icon;
    // The level's own jelly pictures: the button asks the leveling manager for them.
    Game::PossibilityFreeJellyButton* button = &offer;
    parts.button.onRewardedSuccessful.Add([button] { button->GiveReward(); });
}

void BuildJellyCount(GameObject& row) {
    Runtime& rt = row.runtime();
    // At 64 high and centred on 322 the plate spans 290 to 354, which leaves 30 units above the
    // buttons' top edge at 260.
    B::Placement p{{0.f, 0.f}, {0.f, 0.f}, {L::kButtonInset, L::kCountY}, {230.f, 64.f}};
    auto& pill = B::Image(row, "JellyCount", p, kPill, Pictures::RoundedBar(rt));
    pill.type = UI::ImageType::Sliced;
    pill.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                   Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    pill.pixelsPerUnitMultiplier = 1.5f;
    pill.raycastTarget = false;
    auto& text =
        B::Label(pill.gameObject(), "Text", B::Stretch(), "0/0", 40.f, Color::White(), true);
    text.shadowColor = Color::FromBytes(40, 10, 70, 150);
    pill.gameObject().AddComponent<Game::AgentCountText>().agentCountText = &text;
}

}  // namespace

void BuildHudButtons(GameObject& panel, Game::InGameCanvas& canvas) {
    // The row is stretched over the whole panel, so a child anchored to a corner of the row sits
    // at the same corner of the panel.
    auto& row = B::Node(panel, "Buttons", B::Stretch());
    BuildAddJelly(row.gameObject());
    canvas.nextLevelButton = &BuildNextLevel(row.gameObject());
    BuildExpand(row.gameObject());
    BuildFreeJellyOffer(row.gameObject());
    BuildJellyCount(row.gameObject());
}

}  // namespace Scenes

/*
 * Builds the upper part of the HUD: the level badge, the two counters, the colour bar and the
 * level bar. BuildHudTop creates them as children of the safe panel, anchored to its top edge, and
 * stores the texts and images that change during play on the InGameCanvas. The level bar is the
 * exception: it has a component of its own, which gets its texts, a holder for the pieces and the
 * name of the piece template. The names of the top-level nodes matter, because the HUD builder
 * finds them by name to hide them.
 */
#include "scenes/hud/hud_top.h"

#include "game/art/hud_art.h"
#include "game/art/sell_art.h"
#include "game/ui/hud/in_game_canvas.h"
#include "game/ui/hud/level_bar.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/hud/hud_builder.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace L = HudLayout;

namespace {

constexpr Color kPill = Color::FromBytes(70, 30, 120, 170);
constexpr Color kShadowText = Color::FromBytes(60, 20, 100, 150);
constexpr Color kLabelShadow = Color::FromBytes(50, 10, 90, 230);  // firm enough over the fill

// The common rounded plate. It takes no touches, so presses pass through the plates of the HUD.
UI::Image& Pill(GameObject& parent, const std::string& name, const B::Placement& placement,
                Color color) {
    auto& pill = B::Image(parent, name, placement, color, Pictures::RoundedBar(parent.runtime()));
    pill.type = UI::ImageType::Sliced;
    pill.border = {Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder,
                   Pictures::kRoundedBarBorder, Pictures::kRoundedBarBorder};
    pill.raycastTarget = false;
    return pill;
}

// A bold white label with a soft shadow, readable on any background.
UI::Text& ShadowedLabel(GameObject& parent, const std::string& name, B::Placement placement,
                        const std::string& text, float size) {
    auto& label = B::Label(parent, name, placement, text, size, Color::White(), true);
    label.shadowColor = kShadowText;
    return label;
}

// Makes a plate with an icon and a number and returns just the number's text, which is the part
// that changes. The sign of x must point inwards: positive from the left edge, negative from the
// right.
UI::Text& Counter(GameObject& panel, const std::string& name, Vector2 anchor, float x,
                  TextureId icon) {
    B::Placement p{anchor, anchor, {x, L::kTopRowY}, L::kCounterSize};
    auto& pill = Pill(panel, name, p, kPill);
    B::Placement iconPlace{{0.f, 0.5f}, {0.f, 0.5f}, {52.f, 2.f}, {96.f, 96.f}};
    B::Image(pill.gameObject(), "Icon", iconPlace, Color::White(), icon).raycastTarget = false;
    // The text follows the plate's size less 110 and is moved 45 to the right. On the 320-wide
    // plate it runs from 100 to 310, starting where the icon, centred on 52 and 96 wide, ends.
    B::Placement textPlace{{0.f, 0.f}, {1.f, 1.f}, {45.f, 0.f}, {-110.f, 0.f}};
    return ShadowedLabel(pill.gameObject(), "Text", textPlace, "0", 54.f);
}

void BuildColorBar(GameObject& panel, Game::InGameCanvas& canvas) {
    Runtime& rt = panel.runtime();
    // Taller than the 52-high track, since the badge and the next jelly at the two ends are larger
    // than the bar itself.
    B::Placement holderPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, L::kColorBarY}, {640.f, 90.f}};
    auto& holder = B::Node(panel, "ColorBar", holderPlace);

    B::Placement trackPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {520.f, 52.f}};
    Pill(holder.gameObject(), "Track", trackPlace, kPill);
    // Smaller than the 520 by 52 track by 10 at each end and 9 above and below, so the track shows
    // as a rim.
    B::Placement fillPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {500.f, 34.f}};
    auto& fill = Pill(holder.gameObject(), "Fill", fillPlace, Palette::kBarFill);
    // Overrides the sliced type that Pill has set, because the fill amount works only on a filled
    // image. Zero leaves the bar empty until the canvas sets a value.
    fill.type = UI::ImageType::Filled;
    fill.fillMethod = UI::FillMethod::Horizontal;
    fill.fillAmount = 0.f;

    // What the bar is for, written along the track: the badge on its left is the colour reached,
    // the jelly on its right the colour the bar unlocks.
    B::Placement namePlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 1.f}, {400.f, 52.f}};
    auto& name = ShadowedLabel(holder.gameObject(), "ColorBarLabel", namePlace, "New colour", 36.f);
    // Replaces the softer shadow from ShadowedLabel, since the bright fill passes under these
    // letters.
    name.shadowColor = kLabelShadow;
    name.shadowOffset = {2.f, -3.f};

    // Centred 20 inside the holder's left edge, the badge spans -26 to 66, so it overlaps the
    // start of the track at 60. The next jelly does the same at the right end.
    B::Placement countPlace{{0.f, 0.5f}, {0.f, 0.5f}, {20.f, 0.f}, {92.f, 92.f}};
    auto& badge = B::Image(holder.gameObject(), "CountBadge", countPlace,
                           Color::FromBytes(255, 120, 180), Game::Art::BadgeCircle(rt));
    badge.raycastTarget = false;
    auto& count = ShadowedLabel(badge.gameObject(), "Count", B::Stretch(), "0", 46.f);

    B::Placement nextPlace{{1.f, 0.5f}, {1.f, 0.5f}, {-20.f, 0.f}, {104.f, 104.f}};
    auto& next = B::Image(holder.gameObject(), "NextColor", nextPlace, Color::White());
    next.raycastTarget = false;

    // The canvas gets the holder as well as the parts, so the whole bar can be switched as one.
    canvas.barHolder = &holder.gameObject();
    canvas.barText = &count;
    canvas.barImage = &fill;
    canvas.nextColorImage = &next;
}

void BuildLevelBar(GameObject& panel) {
    Runtime& rt = panel.runtime();
    B::Placement holderPlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, L::kLevelBarY}, {640.f, 70.f}};
    auto& holder = B::Node(panel, "LevelBar", holderPlace);
    auto& bar = holder.gameObject().AddComponent<Game::LevelBar>();
    // Must equal the width of the Pieces node below, which is the space the pieces are laid out
    // in.
    bar.barWidth = 440.f;
    bar.spaceBetweenPieces = 8.f;
    // Just the name is stored, so RegisterHudTemplates has to run before the bar makes its first
    // piece.
    bar.levelBarPieceTemplate = kLevelBarPieceTemplate;

    // At 282 from the centre and 76 wide, a circle reaches from 244 to 320: its outer edge meets
    // the edge of the 640-wide holder, and 24 units stay free beside the pieces, which end at 220.
    auto circle = [&](const char* name, float x, Color colour) -> UI::Text& {
        B::Placement p{{0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.f}, {76.f, 76.f}};
        auto& image = B::Image(holder.gameObject(), name, p, colour, Game::Art::BadgeCircle(rt));
        image.raycastTarget = false;
        return ShadowedLabel(image.gameObject(), "Text", B::Stretch(), "1", 38.f);
    };
    bar.currentLevelText = &circle("CurrentLevel", -282.f, Color::FromBytes(120, 220, 110));
    bar.nextLevelText = &circle("NextLevel", 282.f, Color::FromBytes(150, 84, 230));
    B::Placement piecesPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 30.f}};
    bar.levelBarPiecesHolder = &B::Node(holder.gameObject(), "Pieces", piecesPlace).gameObject();

    // Under the pieces, between the two level numbers: how far the tray has grown.
    B::Placement stepsPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, L::kLevelBarCaptionY}, {240.f, 46.f}};
    auto& steps = Pill(holder.gameObject(), "StepsPlate", stepsPlace, kPill);
    bar.stepsText = &ShadowedLabel(steps.gameObject(), "Steps", B::Stretch(), "", 34.f);
}

}  // namespace

void BuildHudTop(GameObject& panel, Game::InGameCanvas& canvas) {
    Runtime& rt = panel.runtime();
    B::Placement badgePlace{{0.5f, 1.f}, {0.5f, 1.f}, {0.f, L::kTopRowY}, {300.f, 120.f}};
    auto& badge =
        B::Image(panel, "LevelBadge", badgePlace, Color::White(), Game::Art::LevelBadge(rt));
    badge.raycastTarget = false;
    // The inset of 6 at the foot lifts the middle of the text by 3 within the badge.
    canvas.levelText = &ShadowedLabel(badge.gameObject(), "LevelText",
                                      B::Stretch(0.f, 6.f, 0.f, 0.f), "Level 1", 56.f);

    canvas.moneyText =
        &Counter(panel, "Money", {0.f, 1.f}, L::kCounterInset, Game::Art::CoinIcon(rt));
    canvas.diamondText =
        &Counter(panel, "Diamonds", {1.f, 1.f}, -L::kCounterInset, Game::Art::DiamondIcon(rt));
    BuildColorBar(panel, canvas);
    BuildLevelBar(panel);
}

}  // namespace Scenes

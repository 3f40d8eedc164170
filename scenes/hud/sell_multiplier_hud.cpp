/*
 * Creates the sell-multiplier offer and builds its progress display at the foot of the HUD: a pill
 * holding a slider bar with a count over it, and a badge with the best multiplier. The offer
 * object is made first and returned on every path, so the caller gets a usable reference even when
 * the HUD cannot be found; the display pointers are then left unset here. Otherwise the pieces are
 * built as a tree under the safe panel and the offer is handed pointers to the root, the slider
 * and the two counts. The badge text is worked out once, while building.
 */
#include "scenes/hud/sell_multiplier_hud.h"

#include <algorithm>
#include <string>

#include "core/remote/remote_manager.h"
#include "game/art/hud_art.h"
#include "game/art/sell_multiplier_art.h"
#include "game/economy/sell_multiplier/sell_multiplier.h"
#include "game/offers/popups/sell_multiplier_single_pop_up.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "platform/engine/log.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/popups/sell_multiplier_pop_ups.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace L = HudLayout;

namespace {

constexpr Color kPill = Color::FromBytes(70, 30, 120, 170);
constexpr Color kTrack = Color::FromBytes(40, 12, 76, 200);
constexpr Color kTextShadow = Color::FromBytes(40, 10, 70, 200);
constexpr Vector2 kSize{300.f, 64.f};

// Slices the bar picture with the same border on all four sides, so one texture can stretch to
// pill, track or fill without bending its round ends. Touches are off because these plates are
// only decoration.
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

// The "0" is a placeholder: the slash overwrites it through the returned reference, and the two
// counts are passed on to the offer.
UI::Text& Number(GameObject& parent, const std::string& name, const B::Placement& placement,
                 UI::TextAnchor alignment) {
    auto& text = B::Label(parent, name, placement, "0", 36.f, Color::White(), true, alignment);
    text.shadowColor = kTextShadow;
    text.shadowOffset = {2.f, -3.f};
    return text;
}

// What the offer pays at best, for the badge: the single multiplier, or the roulette's top one.
std::string BestMultiplier() {
    const auto remote = KelvraCore::Remote::RemoteManager::GetSellMultiplierParams();
    if (remote.type == KelvraCore::Remote::SellMultiplierRemoteParams::TYPE_ROULETTE) {
        // Starting from 1 means an empty segment list still gives a readable "x1"; amounts of 2, 5
        // and 3 give "x5".
        int best = 1;
        for (const auto& segment : RouletteSegments())
            best = std::max(best, segment.multiplyAmount);
        return "x" + std::to_string(best);
    }
    // An amount below 1 would shrink the payout, so the default replaces it: 0.5 falls back, while
    // 1 and 1.5 are kept.
    const float single =
        remote.singleMultiplyAmount >= 1.f
            ? remote.singleMultiplyAmount
            : KelvraCore::Remote::SellMultiplierRemoteParams::Default().singleMultiplyAmount;
    return Game::PopUp::SellMultiplierSinglePopUp::MultiplierLabel(single);
}

}  // namespace

Game::SellMultiplier& BuildSellMultiplier(Runtime& rt) {
    auto& offer = rt.CreateObject("SellMultiplier").AddComponent<Game::SellMultiplier>();
    GameObject* hud = rt.FindObject("InGameCanvas");
    // A missing canvas also leaves this null, so the one check below covers both failures.
    Transform* safe = hud ? hud->transform().Find("SafePanel") : nullptr;
    if (!safe) {
        Log::Error("The HUD has no safe panel: the sell-multiplier offer shows no progress");
        return offer;
    }

    // Across from the jelly count, above the right-hand button.
    B::Placement place{{1.f, 0.f}, {1.f, 0.f}, {-L::kButtonInset + 10.f, L::kCountY}, kSize};
    auto& pill = Rounded(safe->gameObject(), "SellMultiplierProgress", place, kPill, 1.5f);
    GameObject& root = pill.gameObject();
    root.AddComponent<Game::UIOnOffObject>().selectedKeys = {Game::UIOnOffKeys::PopUp,
                                                             Game::UIOnOffKeys::Settings};

    // The bar: a dark track with a gold fill the slider stretches, the count written over it.
    auto& track = Rounded(root, "Track", B::Stretch(62.f, 13.f, 22.f, 13.f), kTrack, 2.f);
    auto& fill = Rounded(track.gameObject(), "Fill", B::Stretch(), Palette::kBarFill, 2.f);
    auto& slider = track.gameObject().AddComponent<UI::Slider>();
    // The bar only displays progress; the player must not be able to drag it.
    slider.interactable = false;
    slider.SetFillRect(fill.rectTransform());
    // Added after the fill and on the same track, so the digits draw over the gold at any
    // progress.
    auto& numbers = B::Node(track.gameObject(), "Numbers", B::Stretch());
    // Each count has half of the track, shifted 6 units away from the middle and aligned towards
    // it. The slash therefore stays centred however many digits either side has.
    auto& minText = Number(numbers.gameObject(), "MinText",
                           {{0.f, 0.f}, {0.5f, 1.f}, {-6.f, 0.f}, {}}, UI::TextAnchor::MiddleRight);
    Number(numbers.gameObject(), "Slash", B::Stretch(), UI::TextAnchor::MiddleCenter).text = "/";
    auto& maxText = Number(numbers.gameObject(), "MaxText",
                           {{0.5f, 0.f}, {1.f, 1.f}, {6.f, 0.f}, {}}, UI::TextAnchor::MiddleLeft);

    // The badge at the left end: what the offer is worth.
    B::Placement badgePlace{{0.f, 0.5f}, {0.f, 0.5f}, {-6.f, 0.f}, {96.f, 96.f}};
    auto& badge =
        B::Image(root, "ProgressBadge", badgePlace, Color::White(), Game::Art::MultiplierBadge(rt));
    badge.raycastTarget = false;
    auto& best = B::Label(badge.gameObject(), "Multiplier", B::Stretch(10.f, 10.f, 10.f, 8.f),
                          BestMultiplier(), 40.f, Color::White(), true);
    best.shadowColor = Color::FromBytes(120, 30, 0, 200);
    // Longer labels shrink from 40 down to 16 to stay inside the badge.
    best.bestFit = true;
    best.bestFitMinSize = 16.f;
    best.bestFitMaxSize = 40.f;

    // The root is the whole pill, so switching it off takes the bar and the badge with it.
    offer.root = &root;
    offer.slider = &slider;
    offer.minText = &minText;
    offer.maxText = &maxText;
    return offer;
}

}  // namespace Scenes

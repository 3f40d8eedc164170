/*
 * Builds the upgrades page and the two buttons that open it, on a canvas of its own.
 * AddMajorUpgrades supplies the game objects (manager, one item for each kind of upgrade, menu and
 * in-game buttons), and the code here gives them their look and connects the presses. Each row
 * works in a loop: a press goes to its item, the item reports a new view through onChanged, and
 * Paint copies that view onto the row. The rows keep no game state, so what they show comes from
 * the view alone.
 */
#include "scenes/hud/major_upgrades_hud.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/art/button_art.h"
#include "game/art/feature_art.h"
#include "game/art/hud_art.h"
#include "game/art/sell_art.h"
#include "game/art/upgrade_icons.h"
#include "game/major_upgrades/major_upgrade_buttons.h"
#include "game/major_upgrades/major_upgrade_item.h"
#include "game/major_upgrades/major_upgrades_manager.h"
#include "game/major_upgrades/major_upgrades_setup.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/ui/on_off/ui_on_off_controller.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/popups/pop_up_card.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;
namespace L = HudLayout;
namespace MU = Game::MajorUpgrades;

namespace {

constexpr Color kDim = Color::FromBytes(20, 6, 40, 190);
constexpr Color kPanel = Color::FromBytes(120, 70, 190);
constexpr Color kRow = Color::FromBytes(255, 246, 252);
constexpr Color kRowLocked = Color::FromBytes(232, 222, 240);
constexpr Color kTitleText = Color::FromBytes(90, 40, 140);
constexpr Color kInfoText = Color::FromBytes(130, 100, 160);
constexpr Color kValueText = Color::FromBytes(40, 150, 90);
constexpr Color kPipOn = Color::FromBytes(255, 190, 40);
constexpr Color kPipOff = Color::FromBytes(214, 200, 228);
constexpr Color kUnlockColor = Color::FromBytes(250, 180, 40);
constexpr Color kUpgradeColor = Color::FromBytes(70, 190, 110);
constexpr Color kMaxedColor = Color::FromBytes(190, 120, 240);
constexpr Color kCloseColor = Color::FromBytes(236, 72, 140);
constexpr Color kActiveCost = Color::White();
constexpr Color kInactiveCost = Color::FromBytes(255, 255, 255, 140);
constexpr float kPageWidth = 1000.f;
// Height and gap are used both to place the rows in Paint and to size the scrolled content, so a
// change here carries through to both.
constexpr float kRowHeight = 196.f;
constexpr float kRowGap = 14.f;
constexpr float kListTop = -230.f;   // the list's top, from the page's top
constexpr float kListBottom = 30.f;  // the list's bottom, from the page's bottom
constexpr float kListPad = 12.f;     // room above the first row and below the last
// The number of pips made for a row. An upgrade with more levels than this would still work, but
// its further levels would have no pip.
constexpr int kMaxPips = 8;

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

// Picks the picture for a kind of upgrade. There is no default case, so a compiler that warns
// about unhandled enumerators can point out a new kind; a value outside the list gets no picture.
TextureId KindIcon(Runtime& rt, MU::MajorUpgradeKey key) {
    using K = MU::MajorUpgradeKey;
    switch (key) {
        case K::AddJellyAutoBuy:
            return Game::Art::JellyPlusIcon(rt);
        case K::AddJellyFreeColoringChance:
            return Game::Art::AnyColorJellyIcon(rt);
        case K::AddJellyFreeLevelingChance:
            return Game::Art::LevelUpJellyIcon(rt);
        case K::BonusDiamondChance:
            return Game::Art::DiamondIcon(rt);
        case K::CriticalSellChance:
            return Game::Art::CoinIcon(rt);
        case K::CriticalSellMultiplier:
            return Game::Art::IncomeMultiplierIcon(rt);
        case K::ExpandCostDiscount:
            return Game::Art::ExpandIcon(rt);
    }
    return kNoTexture;
}

// The pieces of one row that follow its view.
struct RowParts {
    // Plain pointers to components on the row's objects, which own them; this struct is of use
    // only while the row exists. BuildRow must fill in every one before the first Paint, which
    // does not check for null.
    UI::RectTransform* rect = nullptr;
    UI::Image* card = nullptr;
    UI::Text* title = nullptr;
    UI::Text* info = nullptr;
    UI::Text* level = nullptr;
    UI::Text* value = nullptr;
    // Always the full set of eight; pips beyond an upgrade's last level are hidden and not left
    // out.
    std::array<UI::Image*, kMaxPips> pips{};
    // The unlock button, the upgrade button and the MAX plate share one place, so each has its own
    // object to switch.
    GameObject* unlock = nullptr;
    Game::PopUp::PopUpClaimButton* unlockButton = nullptr;
    UI::Text* unlockLabel = nullptr;
    GameObject* upgrade = nullptr;
    Game::PopUp::PopUpClaimButton* upgradeButton = nullptr;
    UI::Text* upgradeLabel = nullptr;
    GameObject* maxed = nullptr;
    GameObject* toggle = nullptr;
    Game::PopUp::PopUpClaimButton* toggleButton = nullptr;
    UI::Text* toggleLabel = nullptr;
};

// Brings the whole row in line with a view. Every part is written on each call, also the hidden
// ones, so nothing is left over from the view before and the calls may come in any order.
void Paint(RowParts& p, const MU::MajorUpgradeRowView& v) {
    // Rows hang down from the top of the content: index 0 is at -12, index 1 at -222, index 2 at
    // -432. The order on screen thus follows the view's index and not the order in which the rows
    // were built.
    p.rect->anchoredPosition = {0.f, -kListPad - v.siblingIndex * (kRowHeight + kRowGap)};
    // A row counts as locked for as long as the view shows its unlock button.
    p.card->color = v.unlockingButtonHolder ? kRowLocked : kRow;
    p.title->text = v.titleText;
    p.info->text = v.infoText;
    p.level->gameObject().SetActive(v.levelHolder || v.upgradeMaxedHolder);
    p.level->text = v.levelText;
    // A row that can still grow shows the present and the next value, a finished one its final
    // value. Any other row gets an empty text, which also clears what was there before.
    if (v.valueInfoLevelingHolder)
        p.value->text = v.valueInfoCurrentText + "  \u25B8  " + v.valueInfoNextLevelText;
    else if (v.valueInfoMaxedHolder)
        p.value->text = v.valueInfoMaxedText;
    else
        p.value->text = "";
    for (int i = 0; i < kMaxPips; ++i) {
        // With level 3 of 5, pips 0 to 4 show, 0 to 2 of them gold, and pips 5 to 7 are hidden.
        p.pips[i]->gameObject().SetActive(i < v.maxLevel);
        p.pips[i]->color = i < v.level ? kPipOn : kPipOff;
    }
    p.unlock->SetActive(v.unlockingButtonHolder);
    p.unlockLabel->text = v.unlockCostText;
    // The price fades when it cannot be paid. The colour depends on affordability, while whether
    // the button can be pressed is a separate flag of the view.
    p.unlockLabel->color =
        v.unlockingButtonHolder && v.costAffordable ? kActiveCost : kInactiveCost;
    p.unlockButton->SetInteractable(v.unlockInteractable);
    // The view knows a normal and a mini form of the upgrade button, but the row has one button
    // for both. The form only decides which price text is used.
    const bool upgradeShown = v.upgradeButtonHolder || v.upgradeMiniButtonHolder;
    p.upgrade->SetActive(upgradeShown);
    p.upgradeLabel->text =
        v.upgradeMiniButtonHolder ? v.upgradeWithToggleCostText : v.upgradeCostText;
    p.upgradeLabel->color = upgradeShown && v.costAffordable ? kActiveCost : kInactiveCost;
    p.upgradeButton->SetInteractable(v.upgradeInteractable);
    p.maxed->SetActive(v.upgradeMaxedHolder);
    p.toggle->SetActive(v.toggleHolder);
    p.toggleLabel->text = v.toggle ? "ON" : "OFF";
    p.toggleButton->buttonNormalColor = v.toggle ? kUpgradeColor : Color::FromBytes(170, 160, 190);
    // The toggle can be pressed in both states; showing "OFF" must not lock it, or it could not be
    // switched on again.
    p.toggleButton->SetInteractable(true);
}

// Dresses an item that already exists: the row's parts become children of the item's own object,
// and the page serves only to reach the runtime.
void BuildRow(GameObject& page, MU::MajorUpgradeItem& item, MU::MajorUpgradeKey key) {
    Runtime& rt = page.runtime();
    // Shared, because the onChanged callback set at the end still needs the parts long after this
    // function has returned; the copy it holds keeps them alive.
    auto parts = std::make_shared<RowParts>();
    GameObject& row = item.gameObject();
    auto& rect = row.AddComponent<UI::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1.f};
    // The pivot at the top edge makes the position set in Paint the place of the row's top and not
    // of its middle.
    rect.pivot = {0.5f, 1.f};
    rect.sizeDelta = {kPageWidth - 60.f, kRowHeight};
    parts->rect = &rect;
    parts->card = &Rounded(row, "Card", B::Stretch(), kRow, 0.6f);

    B::Placement iconPlace{{0.f, 0.5f}, {0.f, 0.5f}, {90.f, 0.f}, {130.f, 130.f}};
    auto& iconBack = Rounded(row, "IconBack", iconPlace, Color::FromBytes(236, 220, 250), 0.8f);
    auto& icon = B::Image(iconBack.gameObject(), "Icon", B::Stretch(14.f, 14.f, 14.f, 14.f),
                          Color::White(), KindIcon(rt, key));
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    parts->title = &B::Label(row, "Title",
                             {{0.f, 1.f}, {0.f, 1.f}, {180.f, -36.f}, {470.f, 52.f}, {0.f, 0.5f}},
                             "", 40.f, kTitleText, true, UI::TextAnchor::MiddleLeft);
    // Long texts shrink, down to the minimum size, instead of running into the buttons on the
    // right.
    parts->title->bestFit = true;
    parts->title->bestFitMinSize = 24.f;
    parts->title->bestFitMaxSize = 40.f;
    parts->info =
        &B::Label(row, "Info", {{0.f, 1.f}, {0.f, 1.f}, {180.f, -88.f}, {470.f, 56.f}, {0.f, 0.5f}},
                  "", 24.f, kInfoText, false, UI::TextAnchor::MiddleLeft);
    parts->info->bestFit = true;
    parts->info->bestFitMinSize = 14.f;
    parts->info->bestFitMaxSize = 24.f;
    parts->level =
        &B::Label(row, "Level", {{0.f, 0.f}, {0.f, 0.f}, {180.f, 34.f}, {140.f, 40.f}, {0.f, 0.5f}},
                  "", 28.f, kTitleText, true, UI::TextAnchor::MiddleLeft);
    for (int i = 0; i < kMaxPips; ++i) {
        // Spaced by 30 from 330 on: the last of the eight is centred on 540 and ends at 551, just
        // before the value text at 574. Another pip would run into that text.
        B::Placement pip{{0.f, 0.f}, {0.f, 0.f}, {330.f + i * 30.f, 34.f}, {22.f, 22.f}};
        parts->pips[i] = &Rounded(row, "Pip" + std::to_string(i), pip, kPipOff, 4.f);
    }
    parts->value =
        &B::Label(row, "Value", {{0.f, 0.f}, {0.f, 0.f}, {574.f, 34.f}, {196.f, 40.f}, {0.f, 0.5f}},
                  "", 30.f, kValueText, true, UI::TextAnchor::MiddleLeft);
    parts->value->bestFit = true;  // "%-12.5 > %-15" must fit beside the pips
    parts->value->bestFitMinSize = 14.f;
    parts->value->bestFitMaxSize = 30.f;

    // One place for three parts: unlock, upgrade and the MAX plate. They would cover each other,
    // so the view is expected to ask for one at a time.
    const B::Placement buttonPlace{{1.f, 0.5f}, {1.f, 0.5f}, {-130.f, 6.f}, {220.f, 110.f}};
    auto unlock = PopUpBuild::ClaimButton(row, "UnlockButton", buttonPlace, kUnlockColor,
                                          Game::Art::CoinIcon(rt), "");
    // Holds the item by reference, which is sound because the button hangs under the item's own
    // object.
    unlock.button.onClickEvent.Add([&item] { item.UnlockClicked(); });
    parts->unlock = &unlock.button.gameObject();
    parts->unlockButton = &unlock.button;
    parts->unlockLabel = &unlock.label;
    auto upgrade = PopUpBuild::ClaimButton(row, "UpgradeButton", buttonPlace, kUpgradeColor,
                                           Game::Art::DiamondIcon(rt), "");
    upgrade.button.onClickEvent.Add([&item] { item.UpgradeClicked(); });
    parts->upgrade = &upgrade.button.gameObject();
    parts->upgradeButton = &upgrade.button;
    parts->upgradeLabel = &upgrade.label;
    auto& maxed = Rounded(row, "Maxed", buttonPlace, kMaxedColor, 1.f);
    B::Label(maxed.gameObject(), "MaxedText", B::Stretch(), "MAX", 48.f, Color::White(), true);
    parts->maxed = &maxed.gameObject();
    // In the 940-wide row the toggle spans 570 to 690, which leaves 10 units to the button that
    // starts at 700.
    const B::Placement togglePlace{{1.f, 0.5f}, {1.f, 0.5f}, {-310.f, 6.f}, {120.f, 80.f}};
    auto toggle =
        PopUpBuild::ClaimButton(row, "ToggleButton", togglePlace, kUpgradeColor, kNoTexture, "ON");
    // The wanted state is worked out at the moment of the press, as the opposite of the item's
    // current view, so the callback keeps no copy that could go stale. The label changes only when
    // the row is painted again.
    toggle.button.onClickEvent.Add([&item] { item.ToggleClicked(!item.View().toggle); });
    parts->toggle = &toggle.button.gameObject();
    parts->toggleButton = &toggle.button;
    parts->toggleLabel = &toggle.label;

    item.onChanged = [parts](const MU::MajorUpgradeRowView& view) { Paint(*parts, view); };
    // Paints once by hand, since onChanged reports changes only; without this the row would keep
    // its empty texts and show all its buttons on top of each other until the first change.
    Paint(*parts, item.View());
}

// Makes an object give way to pop-ups and to the settings, with the same keys as the parts of the
// main HUD. It needs the controller added to the canvas at the end.
void Hide(GameObject& object) {
    object.AddComponent<Game::UIOnOffObject>().selectedKeys = {Game::UIOnOffKeys::PopUp,
                                                               Game::UIOnOffKeys::Settings};
}

}  // namespace

// Works in a fixed order: page and list first, because AddMajorUpgrades takes them as arguments,
// then the manager's hooks and the rows, which need the objects it returns, and last the two
// opening buttons.
void BuildMajorUpgrades(Runtime& rt) {
    // Over the settings gear (50), which the page covers while open; under the pop-ups (100).
    GameObject& canvas = B::Canvas(rt, "MajorUpgradesCanvas", 60);
    auto& safe = B::Node(canvas, "SafePanel", B::Stretch());
    GameObject& root = safe.gameObject();
    // Drawn in the order made: the dim, then the page with its rows above it.
    auto& dim = B::Image(root, "Background", B::Stretch(-400.f, -400.f, -400.f, -400.f), kDim);
    // Takes the touches beside the page, so that they do not reach the play area or the HUD under
    // it.
    dim.raycastTarget = true;
    // Anchored to the panel's bottom and top with a height of -120, the page is always 120 shorter
    // than the safe panel: 1800 on the full 1920 layout.
    B::Placement pagePlace{{0.5f, 0.f}, {0.5f, 1.f}, {}, {kPageWidth, -120.f}};
    GameObject& page = B::Node(root, "UpgradePage", pagePlace).gameObject();
    Rounded(page, "Panel", B::Stretch(), kPanel, 0.4f);
    auto& title = B::Label(page, "Title", {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -110.f}, {700.f, 110.f}},
                           "Upgrades", 80.f, Color::White(), true);
    title.shadowColor = Palette::kTitleShadow;
    title.shadowOffset = {4.f, -5.f};
    auto close = PopUpBuild::ClaimButton(page, "CloseButton",
                                         {{1.f, 1.f}, {1.f, 1.f}, {-90.f, -100.f}, {110.f, 110.f}},
                                         kCloseColor, kNoTexture, "X");

    // The rows scroll inside a clipped list under the title, so every row stays reachable on a
    // short screen.
    auto& listRect = B::Node(page, "List", B::Stretch(0.f, kListBottom, 0.f, -kListTop - kListPad));
    GameObject& list = listRect.gameObject();
    list.AddComponent<UI::RectMask>();
    // Invisible but open to touches, so a drag that starts in a gap between two rows still scrolls
    // the list.
    B::Image(list, "DragArea", B::Stretch(), Color{0.f, 0.f, 0.f, 0.f}).raycastTarget = true;
    // One gap fewer than there are rows, plus the padding at both ends. Seven rows give 7 * 210 -
    // 14 + 24 = 1480, which fits the 1552 left for the list on the full layout; a shorter screen
    // has to scroll.
    const float contentHeight =
        MU::MAJOR_UPGRADE_COUNT * (kRowHeight + kRowGap) - kRowGap + 2.f * kListPad;
    // Pivot and anchors at the top keep the first row at the head of the list when the content is
    // taller than the list.
    auto& content =
        B::Node(list, "Content", {{0.f, 1.f}, {1.f, 1.f}, {}, {0.f, contentHeight}, {0.5f, 1.f}});
    auto& scroll = list.AddComponent<UI::ScrollRect>();
    scroll.content = &content;
    MU::MajorUpgradesObjects objects =
        MU::AddMajorUpgrades(rt, &root, &page, &content.gameObject());
    // A vertical position of 1 is the top of the list, 0 the bottom.
    objects.manager->scrollToTop = [&scroll] { scroll.SetVerticalNormalizedPosition(1.f); };
    MU::MajorUpgradesManager& manager = *objects.manager;
    manager.background = &dim;
    close.button.onClickEvent.Add([&manager] { manager.ClosePage(); });
    manager.closeButtons = {&close.button.gameObject()};
    // The callback copies this pointer because close is a local of this function and is gone by
    // the time the manager calls.
    Game::PopUp::PopUpClaimButton* closeButton = &close.button;
    manager.setCloseButtonsInteractable = [closeButton](bool on) {
        closeButton->SetInteractable(on);
    };
    // The number serves both as the place in the items array and as the kind of upgrade, so the
    // array must be in the order of the enum.
    for (int k = 0; k < MU::MAJOR_UPGRADE_COUNT; ++k)
        BuildRow(page, *objects.items[static_cast<size_t>(k)], static_cast<MU::MajorUpgradeKey>(k));

    // The menu button: at the top right, under the wheel's button, where the features on the
    // tray's left (the elevator's shaft, the chest's stick) leave the rim free.
    GameObject& menu = objects.menuButton->gameObject();
    auto& menuRect = menu.AddComponent<UI::RectTransform>();
    menuRect.anchorMin = menuRect.anchorMax = {1.f, 1.f};
    // Comes to -105 across and -408 down. At 140 wide the button ends 35 from the right edge, in
    // line with the diamond counter above.
    menuRect.anchoredPosition = {90.f - L::kCounterInset, L::kLevelBarY - 130.f};
    menuRect.sizeDelta = {140.f, 140.f};
    auto menuParts = PopUpBuild::ClaimButton(menu, "UpgradeMenuButton", B::Stretch(), kMaxedColor,
                                             kNoTexture, "");
    auto& menuIcon = B::Image(menuParts.button.gameObject(), "Icon",
                              {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 8.f}, {90.f, 90.f}},
                              Color::White(), Game::Art::DiamondIcon(rt));
    menuIcon.raycastTarget = false;
    menuIcon.preserveAspect = true;
    // Copied out of objects, which is a local, so that the callback holds the component's own
    // address.
    MU::MajorUpgradeMenuButton* menuButton = objects.menuButton;
    menuParts.button.onClickEvent.Add([menuButton] { menuButton->OpenPage(); });
    // The icon's transform is passed on and not the button's, so moving it leaves the touch area
    // in place.
    objects.menuButton->iconTransform = &menuIcon.gameObject().transform();
    Hide(menu);

    // The in-game button: above Add Jelly, a gold "Upgrade!" call.
    GameObject& inGame = objects.inGameButton->gameObject();
    auto& inGameRect = inGame.AddComponent<UI::RectTransform>();
    inGameRect.anchorMin = inGameRect.anchorMax = {0.f, 0.f};
    // Centred on 432 and 100 high, it starts at 382 and so leaves 28 units above the jelly count,
    // which ends at 354.
    inGameRect.anchoredPosition = {L::kButtonInset, L::kCountY + 110.f};
    inGameRect.sizeDelta = {300.f, 100.f};
    auto inGameParts =
        PopUpBuild::ClaimButton(inGame, "UpgradeInGameButton", B::Stretch(), kUnlockColor,
                                Game::Art::DiamondIcon(rt), "Upgrade!");
    MU::MajorUpgradeInGameButton* inGameButton = objects.inGameButton;
    inGameParts.button.onClickEvent.Add([inGameButton] { inGameButton->OpenPage(); });
    Hide(inGame);
    // The page's own canvas hides its buttons under pop-ups and the settings, as the HUD does.
    canvas.AddComponent<Game::UIOnOffController>();
}

}  // namespace Scenes

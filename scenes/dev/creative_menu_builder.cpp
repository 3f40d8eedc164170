/*
 * Builds the developer menu and the benchmark strip from the game's own UI parts.
 * BuildCreativeMenu makes two inactive roots, one for the menu and one for the cheats canvas,
 * fills them through the helpers above it, connects their pointers and button handlers, and
 * activates both at the end. Rows of the card are placed by one grid helper, and apart from the
 * two cheats an entry pairs an item component on its own node with the controls it points to. The
 * cheats component must exist before the rows and the strip are built, since their cheat buttons
 * call it.
 */
#include "scenes/dev/creative_menu_builder.h"

#include <array>
#include <string>

#include "game/dev/cheats_canvas.h"
#include "game/dev/creative_menu.h"
#include "game/dev/creative_menu_items.h"
#include "game/dev/frame_time_readout.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "game/ui/buttons/ui_toggle.h"
#include "platform/ui/ui.h"
#include "scenes/art/palette.h"
#include "scenes/art/pictures.h"
#include "scenes/ui/button_builders.h"
#include "scenes/ui/ui_builders.h"

namespace Scenes {

using namespace Engine;
namespace B = UIBuild;

namespace {

constexpr Color kDim = Color::FromBytes(16, 6, 36, 170);
constexpr Color kCard = Color::FromBytes(58, 30, 104, 245);
constexpr Color kField = Color::FromBytes(255, 255, 255);
constexpr Color kFieldText = Color::FromBytes(60, 30, 90);
// The button colours tell the effect: kAction adds, sets or opens, kReset clears or puts back,
// kDanger marks the game reset and the close button, and kCheat marks calls into CheatsCanvas.
constexpr Color kAction = Palette::kJellySky;
constexpr Color kReset = Color::FromBytes(240, 120, 90);
constexpr Color kDanger = Color::FromBytes(226, 58, 80);
constexpr Color kCheat = Palette::kJellySun;
constexpr Color kStrip = Color::FromBytes(20, 8, 44, 235);

constexpr float kCardWidth = 1000.f;
constexpr float kRowWidth = 940.f;
constexpr float kRowHeight = 100.f;
// Distance from one row's top to the next: the 100 of the row plus a gap of 16.
constexpr float kRowPitch = 116.f;
constexpr float kGap = 20.f;
constexpr float kFirstRowY = 150.f;  // below the title, from the card's top
// Must cover the highest row index used in BuildMenuItems plus one (rows 0 to 11 now), because the
// card's height is computed from it and not from the rows placed.
constexpr int kRows = 12;

// Where a cell of a row sits: column `first` spanning `span` of `columns` equal columns.
B::Placement Cell(int row, int columns, int first, int span = 1) {
    // With three columns this gives (940 - 40) / 3 = 300. A cell with first 1 and span 2 is 2 *
    // 300 + 20 = 620 wide, as it also takes in the gap between its columns. Its left edge is -470
    // + 320 = -150 and its centre 160.
    const float column = (kRowWidth - kGap * float(columns - 1)) / float(columns);
    const float width = column * float(span) + kGap * float(span - 1);
    const float left = -kRowWidth * 0.5f + (column + kGap) * float(first);
    // Anchor and pivot are the top centre, so x is measured from the card's middle and y runs
    // downwards as a negative number: the top of row 4 is at -(150 + 4 * 116) = -614.
    return {{0.5f, 1.f},
            {0.5f, 1.f},
            {left + width * 0.5f, -(kFirstRowY + kRowPitch * float(row))},
            {width, kRowHeight},
            {0.5f, 1.f}};
}

UI::Image& Rounded(GameObject& parent, const std::string& name, const B::Placement& place,
                   Color color) {
    auto& image = B::Image(parent, name, place, color, Pictures::RoundedBar(parent.runtime()));
    image.type = UI::ImageType::Sliced;
    // The same border on all sides leaves a middle of 66 by 2 pixels in the 128 by 64 texture;
    // that part stretches while the round ends keep their shape.
    const float b = Pictures::kRoundedBarBorder;
    image.border = {b, b, b, b};
    image.pixelsPerUnitMultiplier = 1.2f;
    return image;
}

// The caller decides what a tap does: it hands the returned button to an item component or adds a
// click handler itself.
Game::UIButtonExtended& Button(GameObject& parent, const std::string& name,
                               const B::Placement& place, const std::string& label, Color colour) {
    B::MenuButtonOptions options;
    options.normalColor = colour;
    options.label = label;
    options.labelSize = 44.f;
    return B::MenuButton(parent, name, place, options).button;
}

// The background, the text label and the input component form one control. The component sits on
// the background's object, so the control is found by the background's name.
UI::InputField& Field(GameObject& parent, const std::string& name, const B::Placement& place,
                      const std::string& placeholder, UI::InputField::ContentType type) {
    auto& back = Rounded(parent, name, place, kField);
    back.raycastTarget = true;  // a tap gives the field the keyboard
    // The label starts empty and is inset by 24 at the left and right, which keeps the typed text
    // off the rounded ends.
    auto& label = B::Label(back.gameObject(), "Text", B::Stretch(24.f, 0.f, 24.f, 0.f), "", 44.f,
                           kFieldText, true, UI::TextAnchor::MiddleLeft);
    auto& field = back.gameObject().AddComponent<UI::InputField>();
    field.contentType = type;
    // The field writes into this label, so the label has to be created before it can be linked
    // here.
    field.textComponent = &label;
    field.placeholder = placeholder;
    field.textColor = kFieldText;
    field.characterLimit = 16;
    return field;
}

// A switch with its label on the left of the row.
Game::UIToggle& Switch(GameObject& parent, const std::string& name, int row,
                       const std::string& label) {
    auto& text = B::Label(parent, name + "Label", Cell(row, 3, 0, 2), label, 46.f,
                          Palette::kBodyText, true, UI::TextAnchor::MiddleLeft);
    text.raycastTarget = false;
    // Starts from the third column, centred at 320 and 300 wide. At 200 wide and moved right by 50
    // the switch covers 270 to 470, flush with the row's right edge.
    B::Placement place = Cell(row, 3, 2);
    place.size = {200.f, 84.f};
    place.position.x += 50.f;
    // The pivot is at the top, so a switch 84 high needs half of the missing 16 to sit centred in
    // a row of 100.
    place.position.y -= 8.f;
    return B::Toggle(parent, name, place).toggle;
}

// Puts the item component on a node of its own that fills the card. The controls are siblings of
// that node and not its children, so they have to be linked through the item's pointer fields.
template <class Item>
Item& AddItem(GameObject& panel, const std::string& name) {
    return B::Node(panel, name, B::Stretch()).gameObject().AddComponent<Item>();
}

// Rows are numbered by hand in the Cell calls. A new row needs a free index, and a higher kRows if
// it goes below the last one. The fields may be filled in any order here because BuildCreativeMenu
// keeps the root inactive meanwhile.
void BuildMenuItems(GameObject& card, Game::CheatsCanvas& cheats) {
    using Type = UI::InputField::ContentType;

    auto& addJelly = AddItem<Game::CreativeMenuAddJelly>(card, "AddJelly");
    addJelly.field = &Field(card, "CreativeAddJellyField", Cell(0, 3, 0), "level", Type::Standard);
    addJelly.button =
        &Button(card, "CreativeAddJellyButton", Cell(0, 3, 1, 2), "Add jelly", kAction);

    auto& addAll = AddItem<Game::CreativeMenuAddAllJellies>(card, "AddAllJellies");
    addAll.coloringButton =
        &Button(card, "CreativeAddAllColoringButton", Cell(1, 2, 0), "All colours", kAction);
    addAll.levelingButton =
        &Button(card, "CreativeAddAllLevelingButton", Cell(1, 2, 1), "All levels", kAction);

    AddItem<Game::CreativeMenuClearAllJellies>(card, "ClearAllJellies").button =
        &Button(card, "CreativeClearAllJelliesButton", Cell(2, 2, 0), "Clear jellies", kReset);
    AddItem<Game::CreativeMenuResetMoney>(card, "ResetMoney").button =
        &Button(card, "CreativeResetMoneyButton", Cell(2, 2, 1), "Reset money", kReset);

    auto& area = AddItem<Game::CreativeMenuAreaExpand>(card, "AreaExpand");
    area.resetButton =
        &Button(card, "CreativeAreaResetButton", Cell(3, 2, 0), "Area reset", kReset);
    area.maxButton = &Button(card, "CreativeAreaMaxButton", Cell(3, 2, 1), "Area max", kAction);

    auto& money = AddItem<Game::CreativeMenuEarnMoney>(card, "EarnMoney");
    // Money takes a decimal number, while the diamonds and the colour level below take whole
    // numbers.
    money.field = &Field(card, "CreativeMoneyField", Cell(4, 3, 0), "money", Type::DecimalNumber);
    money.button =
        &Button(card, "CreativeEarnMoneyButton", Cell(4, 3, 1, 2), "Earn money", kAction);

    auto& diamonds = AddItem<Game::CreativeMenuEarnDiamond>(card, "EarnDiamond");
    diamonds.field =
        &Field(card, "CreativeDiamondField", Cell(5, 3, 0), "diamonds", Type::IntegerNumber);
    diamonds.button =
        &Button(card, "CreativeEarnDiamondButton", Cell(5, 3, 1, 2), "Earn diamonds", kAction);

    // This row holds two items: the first owns the field and the middle button, the second the
    // reset button in the last cell. With three columns each control is 300 wide.
    auto& coloring = AddItem<Game::CreativeMenuSetColoringLevel>(card, "SetColoringLevel");
    coloring.field =
        &Field(card, "CreativeColoringField", Cell(6, 3, 0), "colour lv", Type::IntegerNumber);
    coloring.button =
        &Button(card, "CreativeSetColoringButton", Cell(6, 3, 1), "Set colour", kAction);
    AddItem<Game::CreativeMenuResetColoringLevel>(card, "ResetColoringLevel").button =
        &Button(card, "CreativeResetColoringButton", Cell(6, 3, 2), "Reset colour", kReset);

    AddItem<Game::CreativeMenuCanSellJellies>(card, "CanSellJellies").toggle =
        &Switch(card, "CreativeCanSellSwitch", 7, "Can sell jellies");
    AddItem<Game::CreativeMenuAutoAddJellies>(card, "AutoAddJellies").toggle =
        &Switch(card, "CreativeAutoAddSwitch", 8, "Auto add jellies");
    AddItem<Game::CreativeMenuShowRewardeds>(card, "ShowRewardeds").toggle =
        &Switch(card, "CreativeShowRewardedsSwitch", 9, "Show rewarded videos");

    // The handlers copy this pointer and run long after this function has returned, so
    // CheatsCanvas must live as long as the buttons.
    Game::CheatsCanvas* cheat = &cheats;
    Button(card, "MoneyCheatButton", Cell(10, 2, 0), "Money cheat", kCheat)
        .onClickEvent.Add([cheat] { cheat->MoneyCheat(); });
    Button(card, "OpenBenchmarkButton", Cell(10, 2, 1), "Benchmark", kCheat)
        .onClickEvent.Add([cheat] { cheat->OpenBenchmark(); });

    // A single column gives the full 940 width, on the last of the twelve rows.
    AddItem<Game::CreativeMenuResetGame>(card, "ResetGame").button =
        &Button(card, "CreativeResetGameButton", Cell(11, 1, 0), "Reset game", kDanger);
}

// The strip at the bottom of the screen while a benchmark runs: the six scenes and the
// readout of the frame step.
GameObject& BuildBenchmarkStrip(GameObject& cheatsRoot, Game::CheatsCanvas& cheats) {
    // Anchored along the bottom edge, so the width is relative: -40 leaves 20 free at either side,
    // and the strip stands 30 above the edge.
    const B::Placement stripPlace{{0.f, 0.f}, {1.f, 0.f}, {0.f, 30.f}, {-40.f, 340.f}, {0.5f, 0.f}};
    auto& strip = Rounded(cheatsRoot, "BenchmarkStrip", stripPlace, kStrip);
    // Unlike the menu card, the strip lets touches between its buttons through to what lies below,
    // so the crowd stays playable during a benchmark.
    strip.raycastTarget = false;
    // A developer overlay rather than HUD: it sorts under the settings and the pop-ups, whose
    // dim covers it, and is hidden most of the time, when it could not hear the on/off events.
    GameObject& stripObject = strip.gameObject();

    // The width is the strip's less 300 and the centre is shifted left by 130, so the text runs
    // from 20 at the left to 280 from the right. The "Menu" button added later takes 20 to 240
    // from the right, which leaves a gap of 40.
    const B::Placement readoutPlace{
        {0.f, 1.f}, {1.f, 1.f}, {-130.f, -20.f}, {-300.f, 130.f}, {0.5f, 1.f}};
    auto& text = B::Label(stripObject, "FrameTimeReadout", readoutPlace, "", 42.f, Color::White(),
                          true, UI::TextAnchor::MiddleLeft);
    text.shadowColor = Color::FromBytes(0, 0, 0, 160);
    stripObject.AddComponent<Game::FrameTimeReadout>().text = &text;

    Game::CheatsCanvas* cheat = &cheats;
    using SetBenchmark = void (Game::CheatsCanvas::*)();
    // Pairs the number shown on a button, which is also part of its object name, with the method
    // the button calls. The array's size is written out, so a new scene needs it raised too.
    constexpr std::array<std::pair<int, SetBenchmark>, 6> scenes{{
        {450, &Game::CheatsCanvas::SetBenchmark_450},
        {550, &Game::CheatsCanvas::SetBenchmark_550},
        {650, &Game::CheatsCanvas::SetBenchmark_650},
        {750, &Game::CheatsCanvas::SetBenchmark_750},
        {850, &Game::CheatsCanvas::SetBenchmark_850},
        {950, &Game::CheatsCanvas::SetBenchmark_950},
    }};
    // Six equal buttons across the strip's lower row.
    const float pitch = 1.f / float(scenes.size());
    for (size_t i = 0; i < scenes.size(); ++i) {
        const auto [scene, set] = scenes[i];
        // The anchors split the width into sixths: button 2 spans 0.333 to 0.5. The size of -20
        // takes 10 off either side, so neighbours stand 20 apart.
        const B::Placement place{{pitch * float(i), 0.f},
                                 {pitch * float(i + 1), 0.f},
                                 {0.f, 30.f},
                                 {-20.f, 110.f},
                                 {0.5f, 0.f}};
        // The method pointer is captured by value, since the loop's copy is gone by the time of a
        // tap.
        Button(stripObject, "Benchmark" + std::to_string(scene) + "Button", place,
               std::to_string(scene), kCheat)
            .onClickEvent.Add([cheat, set] { (cheat->*set)(); });
    }
    return stripObject;
}

}  // namespace

void BuildCreativeMenu(Runtime& rt) {
    GameObject& menuObject = rt.CreateObject("CreativeMenu");
    menuObject.SetActive(false);  // every part is wired before any wakes

    // The cheats live beside the menu: the menu's panel holds their buttons, the strip its own
    // canvas that stays when the menu closes.
    GameObject& cheatsRoot = B::Canvas(rt, "CheatsCanvas", kCheatsSortingOrder);
    // Held back as well, because its two benchmark lists are filled only after the panel and the
    // strip exist.
    cheatsRoot.SetActive(false);
    auto& cheats = cheatsRoot.AddComponent<Game::CheatsCanvas>();

    GameObject& canvasObject = rt.CreateObject("CreativeMenuCanvas", &menuObject);
    auto& canvas = canvasObject.AddComponent<UI::Canvas>();
    canvas.sortingOrder = kCreativeMenuSortingOrder;
    // A portrait layout of 1080 by 1920 units; the sizes in this file are in these units.
    canvas.referenceResolution = {1080.f, 1920.f};
    canvas.matchWidthOrHeight = 0.5f;

    auto& panel = B::Node(canvasObject, "CreativeMenuPanel", B::Stretch());
    // Negative insets push the dim 400 units past the panel on every side, so its edges stay out
    // of view when the screen's shape differs from the reference.
    auto& dim = B::Image(panel.gameObject(), "Background",
                         B::Stretch(-400.f, -400.f, -400.f, -400.f), kDim);
    dim.raycastTarget = true;  // the play area below takes no touches while the menu is up

    // 150 + 116 * 12 + 20 = 1562, which fits the reference height of 1920. The last row ends at
    // 150 + 116 * 11 + 100 = 1526, so 36 remain below it.
    const float cardHeight = kFirstRowY + kRowPitch * float(kRows) + 20.f;
    const B::Placement cardPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kCardWidth, cardHeight}};
    auto& card = Rounded(panel.gameObject(), "Card", cardPlace, kCard);
    card.raycastTarget = true;
    GameObject& cardObject = card.gameObject();

    // Ends 130 + 40 = 170 from the card's right edge; the close button reaches 140 from it, so a
    // long title does not run under the button.
    const B::Placement titlePlace{
        {0.f, 1.f}, {1.f, 1.f}, {-40.f, -20.f}, {-260.f, 110.f}, {0.5f, 1.f}};
    auto& title = B::Label(cardObject, "Title", titlePlace, "Creative menu", 64.f, Color::White(),
                           true, UI::TextAnchor::MiddleLeft);
    title.shadowColor = Color::FromBytes(20, 0, 40, 160);
    const B::Placement closePlace{
        {1.f, 1.f}, {1.f, 1.f}, {-30.f, -20.f}, {110.f, 110.f}, {1.f, 1.f}};
    auto& close = Button(cardObject, "CloseCreativeMenuButton", closePlace, "X", kDanger);

    BuildMenuItems(cardObject, cheats);
    GameObject& strip = BuildBenchmarkStrip(cheatsRoot, cheats);

    auto& menu = menuObject.AddComponent<Game::CreativeMenu>();
    menu.canvas = &canvas;
    // The list names the panel, which holds the dim and the card, and not the root that carries
    // the menu component itself.
    menu.openCloseGo = {&panel.gameObject()};
    Game::CreativeMenu* menuPtr = &menu;
    // Added here and not where the button is made, because the menu component does not exist until
    // all its parts are built.
    close.onClickEvent.Add([menuPtr] { menuPtr->CloseCreativeMenu(); });

    // Opening a benchmark swaps the two views: the panel is in the list to close, the strip in the
    // list to open.
    cheats.closeOnBenchmark = {&panel.gameObject()};
    cheats.openOnBenchmark = {&strip};
    // Leaving the benchmark view: the strip goes and the menu comes back, the crowd stays.
    const B::Placement backPlace{
        {1.f, 1.f}, {1.f, 1.f}, {-20.f, -28.f}, {220.f, 110.f}, {1.f, 1.f}};
    // The strip is held weakly and checked at the tap, so the menu still opens if the strip has
    // gone.
    Button(strip, "CloseBenchmarkButton", backPlace, "Menu", kAction)
        .onClickEvent.Add([menuPtr, weakStrip = strip.Weak()] {
            if (auto* shown = weakStrip.Get()) shown->SetActive(false);
            menuPtr->OpenCreativeMenu();
        });

    // Both roots are activated last, when every pointer and list above is set.
    menuObject.SetActive(true);
    cheatsRoot.SetActive(true);
}

}  // namespace Scenes

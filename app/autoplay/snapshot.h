#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math.h"

// What the built-in player sees of the game in one frame, as a person sees the screen: the
// groups on the play area, the money, how full the area is, where the sell circle is and which
// buttons are shown. Plain values, so the decisions can be tested on hand-made situations.
namespace App::Autoplay {

struct GroupView {
    int id = 0;
    int levelingIndex = 0;
    int coloringIndex = 0;
    Engine::Vector2 center;  // world units
    bool activated = false;  // landed on the play area; falling groups cannot be picked
    bool dragged = false;
    std::vector<Engine::Vector2> jellies;  // world positions

    int jellyCount() const { return static_cast<int>(jellies.size()); }
};

struct ButtonView {
    bool shown = false;  // on screen
    bool interactable = false;
    Engine::Vector2 screen;  // centre, screen pixels with the origin at the bottom left
};

struct SellAreaView {
    bool available = false;
    Engine::Vector2 position;  // world units
    float radius = 0.f;
    int minAgentCount = 1;
};

// The answers a pop-up offers, told apart by the names of their buttons.
enum class AnswerKind { Rewarded, Claim, NoThanks };

struct PopUpButtonView {
    AnswerKind kind = AnswerKind::Claim;
    std::string name;  // of the button's object
    bool interactable = false;
    Engine::Vector2 screen;  // centre, screen pixels
};

// The pop-up in front of the play area, if one is up: which one, and its buttons on screen.
struct PopUpView {
    bool open = false;
    int key = 0;       // the game's number of the pop-up
    std::string name;  // the pop-up's name, as analytics reports it
    std::vector<PopUpButtonView> buttons;
};

// The elevator of the level, when it has one: whether a ride takes groups now, the jelly it
// wishes for, and where it takes them in.
struct ElevatorView {
    bool present = false;
    bool active = false;
    int wishLevelingIndex = 0;
    int wishColoringIndex = 0;
    Engine::Vector2 collectPoint;  // world units

    // Whether the elevator takes this group now.
    bool Wants(const GroupView& g) const {
        return active && g.levelingIndex == wishLevelingIndex &&
               g.coloringIndex == wishColoringIndex;
    }
};

// The prize wheel's button on the HUD, when it shows, and whether its spin is free.
// One purchase the upgrade page offers now: where its button is once the page has settled, and
// the money it costs (nothing for the upgrades paid in diamonds).
struct UpgradeOffer {
    std::optional<Engine::Vector2> at;
    double moneyCost = 0.0;
    std::string kind;  // the upgrade's name, e.g. "AddJellyAutoBuy"
};

// The upgrade page and its buttons as the screen shows them (screen pixels).
struct UpgradePageView {
    bool present = false;  // the scene has an upgrade page
    bool open = false;
    std::optional<Engine::Vector2> inGameButton;  // shown when something became affordable
    std::optional<Engine::Vector2> menuButton;    // seen while it bounces: something is affordable
    std::optional<Engine::Vector2> closeButton;   // once the page has slid in
    std::vector<UpgradeOffer> offers;             // unlocks and upgrades that can be paid now
};

struct WheelView {
    ButtonView button;
    bool free = false;
};

// A tutorial on the screen: the pointing hand gliding from A to B, and the buttons it
// highlights.
struct TutorialView {
    bool handShown = false;
    Engine::Vector2 handA;  // world units
    Engine::Vector2 handB;
    bool buyHighlighted = false;
    bool expandHighlighted = false;
};

// The buttons the player may press, in the order of ButtonKind.
enum class ButtonKind {
    AddJelly,
    AddJellyFree,
    AreaExpand,
    AreaExpandFree,
    NextLevel,
    PossibilityFreeJelly,
    PopUpAnswer,    // the button that closes a pop-up in front of the play area
    CloseSettings,  // the cross that closes the settings panel
    OpenSettings,   // the gear in the corner
    SoundSwitch,    // the sound switch on the settings panel, once it has slid in
    CloseUpgrades,  // the cross of the upgrade page
    SpinTheWheel,
    Count
};

struct Snapshot {
    double time = 0.0;    // game time, seconds
    bool inGame = false;  // the play area is up and takes touches
    int level = 0;        // the level number shown on the screen
    double money = 0.0;
    int agentCount = 0;
    int agentLimit = 0;
    double expandCost = 0.0;  // the price on the expansion button
    int areaLevel = 1;        // the expansion step reached, from 1, as the level bar shows it
    // How many colours new level-0 groups come in, as the colour bar shows it.
    int colours = 1;
    // Population of each leveling index; its size is the maximum leveling index + 1.
    std::vector<int> populations;
    float pickRadius = 2.f;    // how far from the finger jellies are picked up
    float jellyRadius = 0.5f;  // a jelly counts as under the finger when its body reaches in
    std::vector<GroupView> groups;
    Engine::Vector2 areaMin{-1e4f, -1e4f}, areaMax{1e4f, 1e4f};  // where jellies can go
    // Groups count as landed once most of their jellies are below this height.
    int offeredFreeLevel = 1;  // the jelly the free-jelly button shows
    SellAreaView sellArea;
    PopUpView popUp;
    ElevatorView elevator;
    WheelView wheel;
    TutorialView tutorial;
    bool videoPlaying = false;  // a rewarded video is in front of the game
    // The settings panel is open or opening over the play area; the player looks in now and
    // then and closes it when done.
    bool settingsOpen = false;
    // The upgrade page: the player visits it now and then to spend, and closes it when done.
    UpgradePageView upgrades;
    ButtonView buttons[static_cast<int>(ButtonKind::Count)];

    const ButtonView& button(ButtonKind kind) const { return buttons[static_cast<int>(kind)]; }
    ButtonView& button(ButtonKind kind) { return buttons[static_cast<int>(kind)]; }
    int maxLevelingIndex() const { return static_cast<int>(populations.size()) - 1; }
    int population(int levelingIndex) const;
    const GroupView* FindGroup(int id) const;
};

}  // namespace App::Autoplay

/*
 * Fills a fresh Snapshot from the game's singletons. Observe first checks the managers it depends
 * on, and returns with little more than the time and level when one is absent or input is
 * inactive. Past that check, helpers here and in the neighbouring observers each add their own
 * part. A button's slot is written only once a screen centre is found for it, so an untouched slot
 * keeps its defaults. Between calls, only the caller's job controller reference carries anything
 * over.
 */
#include "app/autoplay/observer.h"

#include <algorithm>

#include "app/autoplay/pop_up_observer.h"
#include "app/autoplay/tutorial_follower.h"
#include "app/autoplay/upgrade_shopper.h"
#include "app/autoplay/wheel_player.h"
#include "core/leveling/level_system.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/input/input_system.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/agents/settings/agent_settings.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/area_expand_button.h"
#include "game/economy/buttons/next_level_button.h"
#include "game/economy/buttons/possibility_free_jelly_button.h"
#include "game/economy/money/money_system.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/major_upgrades/major_upgrades_manager.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/buttons/free_button.h"
#include "game/ui/buttons/ui_button_extended_icon.h"
#include "game/ui/hud/in_game_canvas.h"
#include "game/ui/settings/settings_ui.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace App::Autoplay {

namespace {

// Copies ids, flags and flat XY positions into plain views, so the planning code works on values
// and holds no pointers to groups or jellies that may merge or be sold later.
void ObserveGroups(Snapshot& s, const Game::AgentGroupManager& manager) {
    for (Game::AgentGroup* group : manager.Groups()) {
        GroupView view;
        view.id = group->Id;
        view.levelingIndex = group->LevelingIndex;
        view.coloringIndex = group->ColoringIndex;
        view.center = group->GroupCenter;
        view.activated = group->IsActivated;
        view.dragged = group->HasInput;
        view.jellies.reserve(group->InternalAgents().size());
        for (Game::Agent* jelly : group->InternalAgents())
            view.jellies.push_back(jelly->transform().GetPosition().XY());
        s.groups.push_back(std::move(view));
    }
}

// An element is seen when its object is active and its centre is on the screen.
std::optional<Engine::Vector2> SeenAt(Engine::Runtime& rt, Engine::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    auto* rect = object->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return std::nullopt;
    Engine::UI::RectLayout layout = rect->ComputeLayout();
    Engine::Vector2 centre = layout.toScreen.Apply(layout.rect.Center());
    const auto& display = rt.display();
    // The edges themselves count as on screen: with a width of 1080, a centre at x = 1080 passes
    // and one at 1081 doesn't. Only the centre is tested, so a button partly off the screen is
    // still seen while its middle shows.
    if (centre.x < 0.f || centre.y < 0.f || centre.x > float(display.width) ||
        centre.y > float(display.height))
        return std::nullopt;
    return centre;
}

// A costly button found by the name of its pointer object, with its free twin.
void ObserveCostly(Engine::Runtime& rt, const Game::CostlyExtendedButton* costly, const char* name,
                   ButtonView& button, ButtonView& free) {
    // An inactive costly button hides its free twin as well, since the twin is looked at only past
    // this point.
    if (!costly || !costly->gameObject().activeInHierarchy()) return;
    if (auto centre = Engine::UI::ElementScreenCenter(rt, name)) {
        button.shown = true;
        button.screen = *centre;
        button.interactable = costly->IsEnabled() && costly->Interactable();
    }
    // The twin is located by its holder object, not by name, and independently of the costly
    // button: it can be reported even when no centre was found for the name. Being shown is enough
    // to make it usable, as no price is involved.
    const Game::FreeButton* twin = costly->freeButton;
    if (!twin || !twin->IsShown()) return;
    if (auto centre = SeenAt(rt, twin->holder)) {
        free.shown = true;
        free.interactable = true;
        free.screen = *centre;
    }
}

void ObserveButtons(Engine::Runtime& rt, Snapshot& s) {
    if (auto* add = Game::AddJellyButton::Instance())
        ObserveCostly(rt, add->costlyExtendedButton, "AddJellyButton",
                      s.button(ButtonKind::AddJelly), s.button(ButtonKind::AddJellyFree));
    if (auto* expand = Game::AreaExpandButton::Instance())
        ObserveCostly(rt, expand->costlyExtendedButton, "AreaExpandButton",
                      s.button(ButtonKind::AreaExpand), s.button(ButtonKind::AreaExpandFree));
    const auto* hud = Game::InGameCanvas::Instance();
    if (const Game::NextLevelButton* next = hud ? hud->nextLevelButton : nullptr) {
        // The next-level button has no slot for a free twin in the snapshot, so whatever is seen
        // of one goes into this local and is dropped.
        ButtonView unused;
        if (next->buttonHolder && next->buttonHolder->activeInHierarchy())
            ObserveCostly(rt, next->costlyExtendedButton, "NextLevelButton",
                          s.button(ButtonKind::NextLevel), unused);
    }
    // The offered level is written together with the button, so it means something only while the
    // PossibilityFreeJelly slot is shown.
    if (auto* possibility = Game::PossibilityFreeJellyButton::Instance();
        possibility && possibility->IsShowing())
        if (auto centre = Engine::UI::ElementScreenCenter(rt, "PossibilityFreeJellyButton")) {
            ButtonView& b = s.button(ButtonKind::PossibilityFreeJelly);
            b.shown = b.interactable = true;
            b.screen = *centre;
            s.offeredFreeLevel = possibility->LevelingIndex();
        }
}

}  // namespace

Snapshot Observe(Engine::Runtime& rt,
                 Engine::WeakRef<const Game::AgentJobController>* jobController) {
    Snapshot s;
    s.time = rt.time().time;
    s.level = KelvraCore::Leveling::LevelSystem::Level();
    auto* manager = Game::AgentGroupManager::Instance();
    auto* area = Game::AreaExpandingManager::Instance();
    auto* leveling = Game::AgentLevelingManager::Instance();
    auto* input = Game::InputSystem::Instance();
    // The reads below dereference these managers without further checks. A snapshot returned here
    // also lacks pop-ups, settings, the tutorial and the video flag, so callers have to look at
    // inGame before relying on those.
    if (!manager || !area || !leveling || !input || !input->isActive()) return s;
    s.inGame = true;
    s.money = Game::MoneySystem::LevelCurrentMoney();
    s.agentCount = manager->AgentCount();
    s.agentLimit = area->GetAgentCountLimit();
    s.areaLevel = area->AreaLevel();
    s.expandCost = area->GetAreaExpandDiscountedCost();
    // Kept at one or more, so a colour index of 0 still counts as one colour.
    s.colours = std::max(1, leveling->NextColorIndex());
    s.areaMin = area->PlayAreaBounds().min().XY();
    s.areaMax = area->PlayAreaBounds().max().XY();
    // The top level is included: a maximum index of 3 gives four populations, for levels 0 to 3,
    // and a level can be used directly as the index.
    for (int i = 0; i <= leveling->MaxLevelingIndex(); ++i)
        s.populations.push_back(leveling->GetGroupPopulation(i));
    if (const Game::AgentSettings* settings = Game::AgentSettings::Get()) {
        s.pickRadius = settings->inputSelectionRadius;
        // The setting is a full width and the snapshot wants a radius: a size of 0.5 gives 0.25.
        s.jellyRadius = settings->colliderSize * 0.5f;
    }
    // The sell circle is filled in only while selling is possible; otherwise sellArea keeps its
    // defaults.
    if (auto* sell = Game::SellAreaManager::Instance(); sell && sell->CanSell())
        s.sellArea = {true, sell->SellAreaPosition(), sell->SellAreaRadius(),
                      sell->MinAgentCount()};
    ObserveGroups(s, *manager);
    ObserveButtons(rt, s);
    s.popUp = ObservePopUp(rt);
    if (const auto* settings = Game::SettingsUI::Instance()) {
        using State = Game::SettingsUI::State;
        // A panel still opening already counts as open, while the sound switch below waits for
        // Opened, so it isn't offered as a target while the panel is still on its way.
        s.settingsOpen = settings->state() == State::Opening || settings->state() == State::Opened;
        // For these buttons visibility is the whole test: one whose centre is on screen is
        // reported as interactable too.
        auto see = [&](Engine::GameObject* object, ButtonKind kind) {
            if (auto centre = SeenAt(rt, object)) {
                ButtonView& b = s.button(kind);
                b.shown = b.interactable = true;
                b.screen = *centre;
            }
        };
        see(settings->closeSettingsButtonGo, ButtonKind::CloseSettings);
        see(settings->openSettingsButtonGo, ButtonKind::OpenSettings);
        if (settings->state() == State::Opened && settings->audioButton)
            see(&settings->audioButton->gameObject(), ButtonKind::SoundSwitch);
    }
    ObserveWheel(rt, s);
    s.tutorial = ObserveTutorial(rt);
    if (const auto* upgrades = Game::MajorUpgrades::MajorUpgradesManager::Instance()) {
        s.upgrades = ObserveUpgradePage(rt);
        // The emptiness check has to come before front(). Only the first close button is
        // considered, so if its centre is off the screen no CloseUpgrades button is reported, even
        // when the list has others.
        if (s.upgrades.open && upgrades->CloseButtonsInteractable() &&
            !upgrades->closeButtons.empty())
            if (auto centre = SeenAt(rt, upgrades->closeButtons.front())) {
                ButtonView& b = s.button(ButtonKind::CloseUpgrades);
                b.shown = b.interactable = true;
                b.screen = *centre;
            }
    }
    s.videoPlaying = Engine::Services::RewardedVideoService::Instance().IsPlaying();
    // Stands in when the caller passes no reference, at the price of a new search for the
    // controller on each such call. Both sides of the conditional are lvalues of one type, so
    // ObserveElevator writes what it finds straight into the caller's reference and not into a
    // copy.
    Engine::WeakRef<const Game::AgentJobController> once;
    s.elevator = ObserveElevator(rt, jobController ? *jobController : once);
    return s;
}

}  // namespace App::Autoplay

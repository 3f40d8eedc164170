/*
 * Binds the menu's buttons and switches to actions on the game's managers, money systems and
 * stores. Initialize connects the callbacks; a click then runs the action, reading any typed text
 * at that moment through TypedNumber. Switch entries also load a stored choice, and write each
 * change back before applying it. Managers are looked up on every action and a missing one makes
 * it do nothing.
 */
#include "game/dev/creative_menu_items.h"

#include <algorithm>

#include "core/leveling/level_system.h"
#include "core/prefs/save_prefs.h"
#include "core/save/save_system.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/dev/creative_menu.h"
#include "game/dev/typed_number.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/events/creative_menu_events.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "game/ui/buttons/ui_toggle.h"
#include "platform/engine/log.h"
#include "platform/ui/input_field.h"

namespace Game {

using KelvraCore::Prefs::SavePrefs;

namespace {

void OnClick(UIButtonExtended* button, std::function<void()> action) {
    // A missing button leaves its action unbound. The actions passed in capture a raw this, so an
    // entry must outlive the clicks it can receive.
    if (button) button->onClickEvent.Add(std::move(action));
}

}  // namespace

void CreativeMenuButtonItem::Initialize() {
    OnClick(button, [this] { Apply(); });
}

std::string_view CreativeMenuTypedItem::Typed() const {
    return field ? std::string_view(field->text()) : std::string_view();
}

void CreativeMenuAddJelly::Apply() {
    auto* manager = AgentGroupManager::Instance();
    if (!manager) return;
    // "-3" and "abc" both give level 0, while "2" asks for one group of level 2.
    manager->CreateMultipleAgentGroup(std::max(0, TypedNumber::ReadInt(Typed())), 1);
}

void CreativeMenuAddAllJellies::Initialize() {
    OnClick(coloringButton, [this] { AddAllColoring(); });
    OnClick(levelingButton, [this] { AddAllLeveling(); });
}

void CreativeMenuAddAllJellies::AddAllColoring() {
    auto* manager = AgentGroupManager::Instance();
    auto* leveling = AgentLevelingManager::Instance();
    if (!manager || !leveling) return;
    Engine::Vector3 center;
    // The bound is inclusive: a MaxColoringIndex of 3 makes four groups, colours 0 to 3, all given
    // the same point.
    for (int colour = 0; colour <= leveling->MaxColoringIndex(0); ++colour)
        manager->CreateAnyColoringGroup(colour, center);
}

void CreativeMenuAddAllJellies::AddAllLeveling() {
    auto* manager = AgentGroupManager::Instance();
    auto* leveling = AgentLevelingManager::Instance();
    if (!manager || !leveling) return;
    Engine::Vector3 center;
    // Level 0 is left out, so a MaxLevelingIndex of 4 makes four groups, levels 1 to 4.
    for (int level = 1; level <= leveling->MaxLevelingIndex(); ++level)
        manager->CreateLevelingGroup(level, center);
}

void CreativeMenuClearAllJellies::Apply() {
    if (auto* manager = AgentGroupManager::Instance()) manager->DestroyAll();
}

void CreativeMenuAreaExpand::Initialize() {
    OnClick(resetButton, [this] { ResetArea(); });
    OnClick(maxButton, [this] { MaxArea(); });
}

void CreativeMenuAreaExpand::ResetArea() {
    if (auto* area = AreaExpandingManager::Instance()) area->ResetArea();
}

void CreativeMenuAreaExpand::MaxArea() {
    if (auto* area = AreaExpandingManager::Instance()) area->SetToMaxAreaExpand();
}

void CreativeMenuEarnMoney::Apply() {
    MoneySystem::Earn(TypedNumber::ReadDouble(Typed()), SOURCE, true);
}

void CreativeMenuEarnDiamond::Apply() {
    // Whole numbers only: "2.5" stops the integer read at the point and gives 0, whereas the money
    // entry reads it as 2.5.
    DiamondSystem::Earn(TypedNumber::ReadInt64(Typed()), SOURCE, true);
}

void CreativeMenuResetMoney::Apply() {
    MoneySystem::Reset();
}

void CreativeMenuSetColoringLevel::Apply() {
    if (auto* leveling = AgentLevelingManager::Instance())
        leveling->SetColoringLevel(TypedNumber::ReadInt(Typed()));
}

void CreativeMenuResetColoringLevel::Apply() {
    if (auto* leveling = AgentLevelingManager::Instance()) leveling->ResetColoringLevel();
}

void CreativeMenuResetGame::Apply() {
    Engine::Log::Info("Creative menu: the game starts over (save file and preferences deleted)");
    // Both stores are emptied before the levels are reset, so a reload that follows finds no old
    // progress. The menu's own switches go too and fall back to their DefaultValue.
    KelvraCore::Save::SaveSystem::DeleteSaveData();
    SavePrefs::DeleteAll();
    KelvraCore::Leveling::LevelSystem::ResetLevels();
}

void CreativeMenuSwitchItem::Initialize() {
    const bool stored = SavePrefs::GetBool(SaveKey(), DefaultValue());
    if (toggle) {
        // Loaded before the handler is attached, so showing the stored choice cannot run Change
        // and write it back.
        toggle->Load(stored);
        toggle->OnValueChanged = [this](bool value) { Change(value); };
    }
    // Outside the toggle check, so the stored choice takes effect even for an entry without a
    // switch.
    ApplyStored(stored);
}

void CreativeMenuSwitchItem::Change(bool value) {
    SavePrefs::SetBool(SaveKey(), value);
    ApplyValue(value);
}

const char* CreativeMenuCanSellJellies::SaveKey() const {
    return CreativeMenu::CAN_SELL_SAVE_KEY;
}

void CreativeMenuCanSellJellies::ApplyValue(bool value) {
    // Calls the setter rather than StoreCanSellJellies, because Change has already written the
    // same key.
    if (auto* menu = CreativeMenu::Instance()) menu->SetCanSellJellies(value);
}

const char* CreativeMenuAutoAddJellies::SaveKey() const {
    return CreativeMenu::AUTO_ADD_SAVE_KEY;
}

void CreativeMenuAutoAddJellies::ApplyValue(bool value) {
    if (auto* menu = CreativeMenu::Instance()) menu->SetAutoAddJellies(value);
}

void CreativeMenuShowRewardeds::ApplyValue(bool value) {
    // Reached only through Change, so a listener gets no starting value from this event.
    Events::CreativeMenuEvents::OnShowRewardedsChanged.Invoke(value);
}

}  // namespace Game

/*
 * Combines the remote creative-mode setting with the stored switches into the two jelly flags, and
 * shows or hides the menu's objects. The flags pass through setters that consult the remote value,
 * so it has to be read before either is applied. Each frame in creative mode, the auto-add flag
 * becomes a purchase request to the group manager.
 */
#include "game/dev/creative_menu.h"

#include "core/prefs/save_prefs.h"
#include "core/remote/remote_manager.h"
#include "game/agents/agent_group_manager.h"
#include "game/dev/creative_menu_item.h"
#include "platform/engine/log.h"
#include "platform/ui/canvas.h"

namespace Game {

using KelvraCore::Prefs::SavePrefs;

void CreativeMenu::InstanceAwake() {
    // Must come first: both setters below ask IsEnabled, which would otherwise answer from the
    // default parameters.
    _remoteParams = KelvraCore::Remote::RemoteManager::GetCreativeMenuParams();
    SetCanSellJellies(SavePrefs::GetBool(CAN_SELL_SAVE_KEY, true));
    SetAutoAddJellies(SavePrefs::GetBool(AUTO_ADD_SAVE_KEY, false));
    _menuItems = gameObject().GetComponentsInChildren<ICreativeMenuItem>(true);
    for (ICreativeMenuItem* item : _menuItems) item->Initialize();
    CloseCreativeMenu();
}

void CreativeMenu::Update() {
    if (!IsEnabled()) {
        Component::Update();  // never needed while this scene lives
        return;
    }
    if (!AutoAddJellies) return;
    if (auto* manager = AgentGroupManager::Instance()) manager->PurchaseAgentGroup();
}

void CreativeMenu::StoreCanSellJellies(bool value) {
    // The raw choice is stored but the effective one applied: outside creative mode false is
    // saved, yet CanSellJellies stays true.
    SavePrefs::SetBool(CAN_SELL_SAVE_KEY, value);
    SetCanSellJellies(value);
}

void CreativeMenu::StoreAutoAddJellies(bool value) {
    SavePrefs::SetBool(AUTO_ADD_SAVE_KEY, value);
    SetAutoAddJellies(value);
}

void CreativeMenu::OpenCreativeMenu() {
    if (!IsEnabled()) {
        Engine::Log::Warning("The creative menu opens only in creative mode");
        return;
    }
    Show(true);
    Engine::Log::Info("Creative menu: opened");
}

void CreativeMenu::CloseCreativeMenu() {
    Show(false);
}

void CreativeMenu::Show(bool open) {
    _isOpen = open;
    for (Engine::GameObject* object : openCloseGo)
        if (object) object->SetActive(open);
    if (canvas) canvas->SetEnabled(open);
}

bool CreativeMenu::IsCreative() {
    const CreativeMenu* menu = Instance();
    return menu && menu->IsEnabled();
}

}  // namespace Game

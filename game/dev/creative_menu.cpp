#include "game/dev/creative_menu.h"

#include "core/prefs/save_prefs.h"
#include "core/remote/remote_manager.h"
#include "platform/engine/log.h"

namespace Game {

using KelvraCore::Prefs::SavePrefs;

void CreativeMenu::InstanceAwake() {
    _remoteParams = KelvraCore::Remote::RemoteManager::GetCreativeMenuParams();
    SetCanSellJellies(SavePrefs::GetBool(CAN_SELL_SAVE_KEY, true));
    SetAutoAddJellies(SavePrefs::GetBool(AUTO_ADD_SAVE_KEY, false));
}

void CreativeMenu::StoreCanSellJellies(bool value) {
    SavePrefs::SetBool(CAN_SELL_SAVE_KEY, value);
    SetCanSellJellies(value);
}

void CreativeMenu::StoreAutoAddJellies(bool value) {
    SavePrefs::SetBool(AUTO_ADD_SAVE_KEY, value);
    SetAutoAddJellies(value);
}

void CreativeMenu::OpenCreativeMenu() {
    if (!IsEnabled()) return;
    Engine::Log::Info("Creative menu: opened");
}

bool CreativeMenu::IsCreative() {
    const CreativeMenu* menu = Instance();
    return menu && menu->IsEnabled();
}

}  // namespace Game

#pragma once

#include <map>
#include <vector>

#include "core/singleton/singleton.h"
#include "game/events/ui_on_off.h"
#include "game/offers/popups/i_pop_up.h"

namespace Game::PopUp {

// Shows one pop-up at a time and queues the others; a forced request pushes the shown one back
// to the front of the queue. While any pop-up is up the HUD objects tagged for pop-ups hide.
// The pop-ups are the manager's descendants, found once when it is created.
class PopUpManager : public Singleton<PopUpManager> {
public:
    static constexpr UIOnOffKeys ON_OFF_KEY = UIOnOffKeys::PopUp;

    void OpenPopUp(PopUpKeys newKey, bool forceOpen);
    void PopUpDone(PopUpKeys key);
    void Close(PopUpKeys key);
    bool IsAnyPopUpOpen() const { return _activeKey != PopUpKeys::None; }

    PopUpKeys ActiveKey() const { return _activeKey; }
    const std::vector<PopUpKeys>& WaitingKeys() const { return _waitingKeys; }
    IPopUp* Find(PopUpKeys key) const;

protected:
    void InstanceAwake() override;

private:
    bool Contains(PopUpKeys key) const;
    static void RaiseUIOnOff(bool isUIOn);

    std::map<PopUpKeys, IPopUp*> _popUpMap;
    std::vector<PopUpKeys> _waitingKeys;
    PopUpKeys _activeKey = PopUpKeys::None;
};

}  // namespace Game::PopUp

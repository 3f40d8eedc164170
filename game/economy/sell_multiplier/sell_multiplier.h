#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"
#include "game/economy/sell_multiplier/sell_multiplier_save.h"
#include "game/offers/popups/pop_up_keys.h"
#include "platform/engine/weak_ref.h"

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI

namespace Game {

class SellAreaManager;

// The sell-multiplier offer: it counts the jellies sold in the level and, once enough have gone,
// holds the next sale back and shows it in a pop-up, where a rewarded video multiplies it (a
// single fixed multiplier or a swinging roulette) or the player takes it as it is. The held sale
// is in the save until it is paid, so a restart shows the same pop-up with the same money. It
// plugs itself into the sell area's offer hook when the scene starts. One per game scene.
class SellMultiplier : public Singleton<SellMultiplier> {
public:
    enum class MultiplierType : int32_t { Roulette = 0, Single = 1 };

    // --- the progress display on the HUD, hidden until the offer first shows
    Engine::GameObject* root = nullptr;
    Engine::UI::Slider* slider = nullptr;  // 0 to neededSellAmount
    Engine::UI::Text* minText = nullptr;   // the jellies sold so far
    Engine::UI::Text* maxText = nullptr;   // the jellies needed

    // --- read by the pop-ups
    float RoulettePinMoveTime() const { return _remote.roulettePinMoveTime; }
    float SingleMultiplyAmount() const { return _remote.singleMultiplyAmount; }
    double GetClaimMoney() const;
    int64_t GetClaimDiamond() const;

    // A group of this leveling index was sold: counts its jellies and answers whether the offer
    // opens now (the sale is then held back). Sales before the offer is counting, and sales while
    // a held sale waits for its answer, do not count and are paid at once.
    bool OnAgentGroupSold(int levelingIndex);
    // Holds the sale back (saved) and forces the offer's pop-up open.
    void OpenPopUp(double money, int64_t diamond, int levelingIndex);
    // The player takes the held sale as it is.
    void Claim();
    // The rewarded video finished: the held sale is paid multiplied.
    void GiveReward(float multiplier);

    MultiplierType Type() const { return _multiplierType; }
    PopUp::PopUpKeys PopUpKey() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsWaitingFirstShowTime() const { return _waitingFirstShowTime; }
    bool HasPendingSale() const { return _save && _save->HasPendingSale(); }
    int CurrentSoldCount() const { return _save ? _save->CurrentSoldCount() : 0; }
    int NeededSellAmount() const { return _remote.neededSellAmount; }

protected:
    void InstanceAwake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void InstanceDestroy() override;

private:
    void ReadRemote();
    // Stops set-up: the offer stays off for the scene; a sale still held from an earlier run is
    // paid as it is, rather than kept from the player.
    void StayInactive(std::string_view why);
    // The hook of the sell area: true when the sale is held back.
    bool TakesSale(double money, int64_t diamond, int levelingIndex);
    void Pay(float multiplier);
    void UpdateProgress();
    void ShowRoot();
    void OnLevelTimeInSeconds(int seconds);
    void StopWaiting();
    // The level is done while a sale is still held (its video was playing): paid as it is, in
    // the level it was sold in, before the level change writes the save.
    void OnLevelCompleted();
    // Whether the held sale's pop-up is shown or queued, or its video is on its way.
    bool HeldSaleHasAnAnswerComing() const;

    KelvraCore::Remote::SellMultiplierRemoteParams _remote;
    std::optional<SellMultiplierSave> _save;
    MultiplierType _multiplierType = MultiplierType::Single;
    bool _isInitialized = false;
    bool _waitingFirstShowTime = false;
    Engine::WeakRef<SellAreaManager> _sellArea;
};

}  // namespace Game

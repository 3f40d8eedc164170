/*
 * Decides for each group sale whether it is paid now or held back, and pays the held one later
 * through a single path. InstanceAwake has to run before Start, because it loads the tuning and
 * creates the save that Start reads. Start plugs TakesSale into the sell area; from there a sale
 * goes through the counter, into the save and the pop-up, and at last through Pay back to the sell
 * area's ExecuteSell. The held sale in the save is the state these steps share: Pay clears it, and
 * the level-end and per-frame checks act only while it is there.
 */
#include "game/economy/sell_multiplier/sell_multiplier.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/leveling/level_system.h"
#include "core/remote/remote_keys.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/events/game_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/timer/game_timer.h"
#include "game/offers/timer/game_timer_events.h"
#include "platform/engine/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Game {

using KelvraCore::Remote::SellMultiplierRemoteParams;
using PopUp::PopUpKeys;
using PopUp::PopUpManager;
using Timer::GameTimerEvents;

namespace {

// A float tuning value inside [min, max], or its built-in value with a warning.
float FloatOrDefault(float value, float defaultValue, float min, float max, const char* field) {
    // Both bounds are accepted, so exactly 0.1 passes a range of 0.1 to 60. NaN fails the
    // comparisons and gets the built-in value too.
    if (value >= min && value <= max) return value;
    Engine::Log::Warning(fmt::format(
        "Remote \"{0}\" ({1}) is {2}, outside {3} to {4}; the built-in {5} is used instead.",
        KelvraCore::Remote::Keys::SELL_MULTIPLIER_PARAMS, field, value, min, max, defaultValue));
    return defaultValue;
}

}  // namespace

void SellMultiplier::InstanceAwake() {
    ReadRemote();
    // Created even when the offer is switched off, because StayInactive looks here for a sale held
    // in an earlier run.
    _save.emplace(KelvraCore::Leveling::LevelSystem::Level());
    if (root) root->SetActive(false);
}

void SellMultiplier::ReadRemote() {
    namespace Ranges = KelvraCore::Remote::Ranges;
    _remote = KelvraCore::Remote::RemoteManager::GetSellMultiplierParams();
    // A switched-off offer reads nothing else (its other values are then zero, and unused).
    if (!_remote.enabled) return;
    // Each field is checked against its own default, so one bad value does not throw away the
    // others.
    const SellMultiplierRemoteParams d = SellMultiplierRemoteParams::Default();
    const auto key = KelvraCore::Remote::Keys::SELL_MULTIPLIER_PARAMS;
    _remote.firstShowTime =
        Ranges::OrDefault(_remote.firstShowTime, d.firstShowTime, {0}, key, "firstShowTime");
    _remote.neededSellAmount = Ranges::OrDefault(_remote.neededSellAmount, d.neededSellAmount, {1},
                                                 key, "neededSellAmount");
    // A swing faster than a tenth of a second is a blur nobody can aim at.
    _remote.roulettePinMoveTime = FloatOrDefault(_remote.roulettePinMoveTime, d.roulettePinMoveTime,
                                                 0.1f, 60.f, "roulettePinMoveTime");
    // Watching a video never pays less than declining.
    _remote.singleMultiplyAmount = FloatOrDefault(
        _remote.singleMultiplyAmount, d.singleMultiplyAmount, 1.f, 1000.f, "singleMultiplyAmount");
}

void SellMultiplier::Start() {
    const AdManager* ads = AdManager::Instance();
    // These exits come before the hook is installed and before _isInitialized is set, so an offer
    // that stays off takes no sale from the sell area.
    if (!_remote.enabled) return StayInactive("it is switched off remotely");
    if (!ads || !ads->IsRewardedEnabled()) return StayInactive("rewarded videos are off");
    if (_remote.type == SellMultiplierRemoteParams::TYPE_ROULETTE)
        _multiplierType = MultiplierType::Roulette;
    else if (_remote.type == SellMultiplierRemoteParams::TYPE_SINGLE)
        _multiplierType = MultiplierType::Single;
    else
        return StayInactive(fmt::format("its type \"{0}\" is neither \"{1}\" nor \"{2}\"",
                                        _remote.type, SellMultiplierRemoteParams::TYPE_ROULETTE,
                                        SellMultiplierRemoteParams::TYPE_SINGLE));

    if (SellAreaManager* sellArea = SellAreaManager::Instance()) {
        _sellArea = sellArea->WeakSelf(sellArea);
        // The sell area keeps this function and may outlive the offer. The weak reference then
        // comes back empty and the answer is false, which makes the sell area pay the sale itself.
        sellArea->sellMultiplierOffer = [self = WeakSelf(this)](double money, int64_t diamond,
                                                                int levelingIndex) {
            SellMultiplier* offer = self.Get();
            return offer && offer->TakesSale(money, diamond, levelingIndex);
        };
    } else {
        Engine::Log::Error("SellMultiplier: the scene has no sell area; no sale is offered");
    }
    UpdateProgress();

    // A sale held back when the game last closed comes back as it was.
    if (_save->HasPendingSale())
        OpenPopUp(_save->LastMoney(), _save->LastDiamond(), _save->LastLevelingIndex());

    // The first-show delay applies to new sales and to the progress display. A sale restored from
    // the save has already had its pop-up opened above. With a firstShowTime of 60, a level time
    // of 45 registers the listener, while 60 or more shows the display at once.
    const Timer::GameTimer* timer = Timer::GameTimer::Instance();
    if (!timer) Engine::Log::Error("SellMultiplier: no game timer; the offer waits for none");
    if (timer && timer->LevelTimeInSeconds() < _remote.firstShowTime) {
        GameTimerEvents::OnLevelTimeInSeconds.AddListener(this,
                                                          &SellMultiplier::OnLevelTimeInSeconds);
        _waitingFirstShowTime = true;
    } else {
        ShowRoot();
    }
    _isInitialized = true;
}

// The reason is logged only when there is a held sale to pay; otherwise the offer stays off
// silently.
void SellMultiplier::StayInactive(std::string_view why) {
    if (!_save->HasPendingSale()) return;
    Engine::Log::Warning(fmt::format(
        "SellMultiplier: a sale was still held back but the offer is off ({0}); it is paid now",
        why));
    Claim();
}

void SellMultiplier::OnLevelTimeInSeconds(int seconds) {
    if (seconds < _remote.firstShowTime) return;
    // The listener removes itself on the first tick that reaches the limit, and clearing the flag
    // is also what lets OnAgentGroupSold start counting.
    StopWaiting();
    ShowRoot();
}

void SellMultiplier::StopWaiting() {
    // Both the timer tick and OnDisable come here, so the flag keeps the listener from being
    // removed twice.
    if (!_waitingFirstShowTime) return;
    _waitingFirstShowTime = false;
    GameTimerEvents::OnLevelTimeInSeconds.RemoveListener(this,
                                                         &SellMultiplier::OnLevelTimeInSeconds);
}

void SellMultiplier::ShowRoot() {
    if (root) root->SetActive(true);
}

void SellMultiplier::OnEnable() {
    Events::GameEvents::OnLevelCompleted.AddListener(this, &SellMultiplier::OnLevelCompleted);
}

void SellMultiplier::OnDisable() {
    Events::GameEvents::OnLevelCompleted.RemoveListener(this, &SellMultiplier::OnLevelCompleted);
    StopWaiting();
}

void SellMultiplier::OnLevelCompleted() {
    if (!HasPendingSale()) return;
    Engine::Log::Info("SellMultiplier: the level ends with a sale still held; it is paid as it is");
    // Paid before the pop-up is closed, so whatever the closing sets off finds no held sale.
    Claim();
    if (PopUpManager* manager = PopUpManager::Instance()) manager->Close(PopUpKey());
}

void SellMultiplier::InstanceDestroy() {
    // The sell area may be destroyed first; the weak reference then gives null and there is no
    // hook to clear.
    if (SellAreaManager* sellArea = _sellArea.Get()) sellArea->sellMultiplierOffer = nullptr;
}

PopUpKeys SellMultiplier::PopUpKey() const {
    return _multiplierType == MultiplierType::Roulette ? PopUpKeys::SellMultiplierRoulette
                                                       : PopUpKeys::SellMultiplierSingle;
}

double SellMultiplier::GetClaimMoney() const {
    return _save ? _save->LastMoney() : 0.0;
}

int64_t SellMultiplier::GetClaimDiamond() const {
    return _save ? _save->LastDiamond() : 0;
}

bool SellMultiplier::TakesSale(double money, int64_t diamond, int levelingIndex) {
    if (!OnAgentGroupSold(levelingIndex)) return false;
    OpenPopUp(money, diamond, levelingIndex);
    // True also when OpenPopUp found no pop-up and has already paid the sale. Answering false
    // there would make the sell area pay it a second time.
    return true;
}

bool SellMultiplier::OnAgentGroupSold(int levelingIndex) {
    if (!_isInitialized || _waitingFirstShowTime) return false;
    // One held sale at a time: a group that was already on its way into the sell area when the
    // pop-up opened is paid as usual instead of replacing the sale on show.
    if (_save->HasPendingSale()) return false;
    const AgentLevelingManager* leveling = AgentLevelingManager::Instance();
    const int population = leveling ? leveling->GetGroupPopulation(levelingIndex) : 0;
    // The group that reaches the goal is itself the sale held back. With 20 needed and 18 sold, a
    // group of 4 brings the count to 22 and the answer is true. Without a leveling manager the
    // population is 0 and the count stays as it was.
    _save->SetCurrentSoldCount(_save->CurrentSoldCount() + population);
    UpdateProgress();
    return _save->CurrentSoldCount() >= _remote.neededSellAmount;
}

void SellMultiplier::OpenPopUp(double money, int64_t diamond, int levelingIndex) {
    PopUpManager* manager = PopUpManager::Instance();
    if (!manager || !manager->Find(PopUpKey())) {
        // Without its pop-up nobody could ever answer the offer: the sale is paid as it is.
        Engine::Log::Error(fmt::format("SellMultiplier: no {0} pop-up; the sale is paid at once",
                                       PopUp::EnumName(PopUpKey())));
        // Held even though it is paid on the next line, because Pay takes the amounts from the
        // save and refuses when nothing is held.
        _save->Hold(money, diamond, levelingIndex);
        Claim();
        return;
    }
    // Stored in the same save document as the group's removal, so one file write holds both.
    _save->Hold(money, diamond, levelingIndex);
    manager->OpenPopUp(PopUpKey(), true);
}

void SellMultiplier::Claim() {
    Pay(1.f);
}

void SellMultiplier::GiveReward(float multiplier) {
    Pay(multiplier);
}

void SellMultiplier::Pay(float multiplier) {
    // An answer that arrives after the sale was paid, such as a video reward following the payment
    // at level end, stops here.
    if (!_save || !_save->HasPendingSale()) {
        Engine::Log::Warning("SellMultiplier: no sale is held back; nothing is paid");
        return;
    }
    // Written as a negation so that NaN is caught as well: 0.5 and NaN both become 1, while 1 and
    // 2.5 pass unchanged.
    if (!(multiplier >= 1.f)) {
        Engine::Log::Warning(fmt::format(
            "SellMultiplier: a multiplier of {0} would pay less than the sale; it pays x1",
            multiplier));
        multiplier = 1.f;
    }
    // Copied out first, since the reset below wipes these values from the save.
    const double money = _save->LastMoney();
    const int64_t diamond = _save->LastDiamond();
    const int levelingIndex = _save->LastLevelingIndex();
    const std::string type = _multiplierType == MultiplierType::Roulette
                                 ? SellMultiplierRemoteParams::TYPE_ROULETTE
                                 : SellMultiplierRemoteParams::TYPE_SINGLE;
    // The amount reported is the offer's own: 100 at x2.5 is reported as 250, before ExecuteSell
    // applies a critical multiplier or rounds.
    Analytics::MorvaneEvents::SellMultiplier(type, multiplier, levelingIndex,
                                             money * double(multiplier));
    // Released before paying: whatever the payment sets off finds nothing left to pay twice.
    // The reset and the money land in the same save document, so one file write holds both.
    _save->Reset();
    // The reset also cleared the count, so the display starts again from 0. Jellies sold beyond
    // the goal are not carried over: 22 of 20 becomes 0, not 2.
    UpdateProgress();
    if (SellAreaManager* sellArea = SellAreaManager::Instance())
        sellArea->ExecuteSell(money, diamond, multiplier, levelingIndex);
    else
        Engine::Log::Error("SellMultiplier: no sell area to pay the held sale");
}

void SellMultiplier::Update() {
    // _isInitialized is tested first because it is set only once _save exists, which makes the
    // access after it valid.
    if (!_isInitialized || !_save->HasPendingSale() || HeldSaleHasAnAnswerComing()) return;
    // The pop-up went away without an answer and no video result is coming (another request
    // took the video's place): the player gets the sale as it is rather than never.
    Engine::Log::Warning("SellMultiplier: the held sale lost its pop-up and its video; paid x1");
    Claim();
}

bool SellMultiplier::HeldSaleHasAnAnswerComing() const {
    // This does not ask whose request it is, so the fallback payment in Update waits while a video
    // of another feature is in flight.
    if (const AdManager* ads = AdManager::Instance(); ads && ads->HasRequestInFlight()) return true;
    const PopUpManager* manager = PopUpManager::Instance();
    if (!manager) return false;
    const auto& waiting = manager->WaitingKeys();
    // A queued pop-up counts as well as the one on show, since it can still open and be answered.
    return manager->ActiveKey() == PopUpKey() ||
           std::find(waiting.begin(), waiting.end(), PopUpKey()) != waiting.end();
}

void SellMultiplier::UpdateProgress() {
    const int needed = _remote.neededSellAmount;
    const int sold = _save ? _save->CurrentSoldCount() : 0;
    if (slider) {
        // The upper end is at least 1, so a needed amount of 0 does not give the slider an empty
        // range. The bar stops at the goal while the text shows the true count: with 22 sold of
        // 20, the bar stands at 20 and the text reads 22.
        slider->SetRange(0.f, float(std::max(needed, 1)));
        slider->SetValueWithoutNotify(float(std::min(sold, needed)));
    }
    if (minText) minText->text = std::to_string(sold);
    if (maxText) maxText->text = std::to_string(needed);
}

}  // namespace Game

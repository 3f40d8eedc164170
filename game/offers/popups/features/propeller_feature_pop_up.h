#pragma once

#include <functional>

#include "game/features/gift_feature.h"
#include "game/offers/popups/ad_pop_up.h"
#include "platform/ui/ui_fwd.h"

namespace Game::PopUp {

// Finds the propeller; null while the level has none.
using PropellerLookup = std::function<Features::PropellerGiftSource*()>;

// The propeller's video offer: the groups its fourth point caught, given only for a watched
// video. Whatever the ending, the propeller may offer again afterwards.
class PropellerFeaturePopUp : public OfferPopUp {
public:
    Engine::UI::Text* countText = nullptr;
    PropellerLookup propeller;

    void Open() override;
    void GiveReward() override;
    void NoThanks() override;
    void RewardedFailed() override;

private:
    Features::PropellerGiftSource* Propeller() const;
};

}  // namespace Game::PopUp

#include "game/offers/rate_us/rate_us.h"

#include "platform/services/review_service.h"

namespace Game {

void RateUs::Request() {
    auto& review = Engine::Services::ReviewService::Instance();
    review.RequestReviewFlow([](bool ok, const Engine::Services::ReviewInfo& info) {
        if (!ok) return;  // the store said no: nothing more to do
        Engine::Services::ReviewService::Instance().LaunchReviewFlow(info);
    });
}

}  // namespace Game

#include "game/economy/buttons/possibility_free_jelly.h"

#include <algorithm>

#include "core/extensions/utils.h"
#include "core/remote/remote_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/offers/ads/ad_manager.h"
#include "platform/engine/log.h"

namespace Game {

void PossibilityFreeJelly::InstanceAwake() {
    const auto* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedEnabled()) return;
    _remoteParams = KelvraCore::Remote::RemoteManager::GetPossibilityFreeJellyParams();
    if (!_remoteParams.enabled) return;
    for (const auto& row : _remoteParams.possibilitiesByLevels) {
        int sum = 0;
        for (int entry : row.possibilities) sum += entry;
        std::vector<float> normalised(row.possibilities.size(), 0.f);
        // A row of zeros stays all zero (the offer falls back to the first kind), not 0 / 0.
        if (sum != 0)
            for (size_t k = 0; k < normalised.size(); ++k)
                normalised[k] = float(row.possibilities[k]) / float(sum);
        _remotePossibilities.push_back(std::move(normalised));
    }
    _isInitialized = true;
}

int PossibilityFreeJelly::GetIndex() const {
    if (_remotePossibilities.empty()) return 1;
    const auto* area = AreaExpandingManager::Instance();
    int step = area ? area->CurrentIndex() : 0;
    if (step < 0 || step >= int(_remotePossibilities.size())) {
        Engine::Log::Warning("The free-jelly chances have no row for area step " +
                             std::to_string(step) + "; the nearest row is used");
        step = std::clamp(step, 0, int(_remotePossibilities.size()) - 1);
    }
    const int k =
        KelvraCore::Utilities::Utils::PossibilityControl(_remotePossibilities[size_t(step)]);
    return k < 0 ? 1 : k + 1;
}

int PossibilityFreeJelly::RemoteFrequency(int levelIndex) const {
    const auto& frequencies = _remoteParams.frequencies;
    const int i = levelIndex - 1;
    if (i < 0 || i >= int(frequencies.size())) {
        Engine::Log::Warning("The free-jelly offer has no time for leveling index " +
                             std::to_string(levelIndex) + "; it stays " +
                             std::to_string(kFallbackFrequency) + " seconds");
        return kFallbackFrequency;
    }
    return frequencies[size_t(i)];
}

}  // namespace Game

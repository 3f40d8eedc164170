/*
 * Turns the remote settings of the free-jelly offer into rows of chances and answers two questions
 * from them: which leveling index to offer, and for how many seconds. InstanceAwake does all the
 * preparation once; the lookups then only read its result. If rewarded ads or the offer are off,
 * it stops early, IsInitialized stays false and the button does not show itself at its start.
 */
#include "game/economy/buttons/possibility_free_jelly.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/extensions/utils.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/offers/ads/ad_manager.h"
#include "platform/engine/log.h"

namespace Game {

void PossibilityFreeJelly::InstanceAwake() {
    const auto* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedEnabled()) return;
    namespace Remote = KelvraCore::Remote;
    _remoteParams = Remote::RemoteManager::GetPossibilityFreeJellyParams();
    if (!_remoteParams.enabled) return;
    // Seconds the offer stays; at zero it would be replaced every frame.
    _remoteParams.frequencies = Remote::Ranges::PiecesOrDefault(
        std::move(_remoteParams.frequencies),
        Remote::PossibilityFreeJellyRemoteParams::Default().frequencies, {1},
        Remote::Keys::POSSIBILITY_FREE_JELLY_PARAMS, "frequencies");
    int clampedRows = 0;
    for (auto& [row] : _remoteParams.possibilitiesByLevels) {
        // Percentages: a negative chance is none, and none is more than certain.
        bool clamped = false;
        for (int32_t& entry : row) {
            const int32_t kept = std::clamp(entry, 0, 100);
            clamped = clamped || kept != entry;
            entry = kept;
        }
        // Rows are counted here so that a bad list gives one warning after the loop, not one for
        // each row.
        clampedRows += clamped ? 1 : 0;
        int64_t sum = 0;
        for (int entry : row) sum += entry;
        // Each chance becomes its share of the row's sum, so the percentages need not add up to
        // 100. A row {150, 50} is first clamped to {100, 50} and then becomes about {0.67, 0.33}.
        std::vector<float> normalised(row.size(), 0.f);
        // A row of zeros stays all zero (the offer falls back to the first kind), not 0 / 0.
        if (sum != 0)
            for (size_t k = 0; k < normalised.size(); ++k)
                normalised[k] = float(row[k]) / float(sum);
        _remotePossibilities.push_back(std::move(normalised));
    }
    if (clampedRows > 0)
        Engine::Log::Warning(fmt::format(
            "Remote value of \"{0}\" (possibilitiesByLevels) holds chances outside 0 to 100 in {1} "
            "of its rows; they are clamped.",
            Remote::Keys::POSSIBILITY_FREE_JELLY_PARAMS, clampedRows));
    _isInitialized = true;
}

int PossibilityFreeJelly::GetIndex() const {
    // There are no rows when InstanceAwake stopped early or the remote list is empty; the first
    // kind is the answer then.
    if (_remotePossibilities.empty()) return 1;
    const auto* area = AreaExpandingManager::Instance();
    int step = area ? area->CurrentIndex() : 0;
    if (step < 0 || step >= int(_remotePossibilities.size())) {
        Engine::Log::Warning("The free-jelly chances have no row for area step " +
                             std::to_string(step) + "; the nearest row is used");
        // With three rows, step 5 uses row 2 and step -1 uses row 0.
        step = std::clamp(step, 0, int(_remotePossibilities.size()) - 1);
    }
    const int k =
        KelvraCore::Utilities::Utils::PossibilityControl(_remotePossibilities[size_t(step)]);
    // The pick is a 0-based position in the row and leveling indexes start at 1, so position 2
    // means index 3. A negative pick means that nothing was chosen.
    return k < 0 ? 1 : k + 1;
}

int PossibilityFreeJelly::RemoteFrequency(int levelIndex) const {
    const auto& frequencies = _remoteParams.frequencies;
    // Leveling index 1 reads entry 0. Index 0 and indexes past the length of the list get the
    // fallback time.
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

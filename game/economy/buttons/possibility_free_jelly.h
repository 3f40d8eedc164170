#pragma once

#include <vector>

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"

namespace Game {

// Which higher-level jelly the free-jelly offer proposes: a weighted pick from the row of the
// current area-expansion step, and how long each kind stays on offer.
class PossibilityFreeJelly : public Singleton<PossibilityFreeJelly> {
public:
    static constexpr int kFallbackFrequency = 30;  // seconds, for kinds the remote list misses

    bool IsInitialized() const { return _isInitialized; }
    // A leveling index, 1 or more.
    int GetIndex() const;
    // Seconds a jelly of this leveling index stays on offer.
    int RemoteFrequency(int levelIndex) const;
    const std::vector<std::vector<float>>& RemotePossibilities() const {
        return _remotePossibilities;
    }

protected:
    void InstanceAwake() override;

private:
    KelvraCore::Remote::PossibilityFreeJellyRemoteParams _remoteParams;
    std::vector<std::vector<float>> _remotePossibilities;
    bool _isInitialized = false;
};

}  // namespace Game

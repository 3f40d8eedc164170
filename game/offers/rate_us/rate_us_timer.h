#pragma once

#include "core/remote/remote_params.h"
#include "platform/engine/object.h"

namespace Game {

// Asks for a store review once per installation, when the player has spent the configured
// play time in a level.
class RateUsTimer : public Engine::Component {
public:
    // The stored preference that remembers the prompt was shown.
    static constexpr const char* SAVE_KEY = "RateUsTimer_Showed";

    static bool WasShown();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnLevelTimeInSeconds(int seconds);
    void Show();
    void StopListening();

    KelvraCore::Remote::RateUsRemoteParams _remoteParams;
    bool listening_ = false;
};

}  // namespace Game

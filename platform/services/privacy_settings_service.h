#pragma once

// The publisher's privacy-settings view, where a player reviews the consent choices the
// analytics and advertising partners use. The desktop has no such view: each request is counted
// and logged, and the caller learns that nothing was shown so it can tell the player.
namespace Engine::Services {

class PrivacySettingsService {
public:
    static PrivacySettingsService& Instance();

    // True when the device showed the view; the desktop never does.
    bool ShowPrivacySettings();

    int RequestCount() const { return requests_; }
    // Forgets the count (tests).
    void ResetState() { requests_ = 0; }

private:
    PrivacySettingsService() = default;
    int requests_ = 0;
};

}  // namespace Engine::Services

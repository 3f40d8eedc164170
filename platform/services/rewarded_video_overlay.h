#pragma once

#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/services/rewarded_video_service.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Engine::Services {

// What a rewarded video looks like on the desktop: a dark full-screen canvas above everything,
// the title, what the video earns in the player's words, a big countdown and a close button in
// the top-right corner. The backdrop catches every pointer, so nothing below can be touched while
// it is up. Closing before the countdown ends is a skip; reaching zero ends the video as the mode
// says (Finished, or Skipped in skip mode). Either way the overlay then removes itself.
class RewardedVideoOverlay : public Component {
public:
    static constexpr int kSortingOrder = 32000;
    static constexpr const char* kObjectName = "RewardedVideoOverlay";
    static constexpr const char* kCloseButtonName = "RewardedVideoClose";

    // Builds the overlay in the runtime; it survives scene loads until the video ends.
    static RewardedVideoOverlay& Open(Runtime& runtime, const std::string& caption,
                                      RewardedVideoMode mode, float countdownSeconds);

    std::function<void()> onShown;
    std::function<void(RewardedVideoResult)> onEnded;

    // The close button: ends the video, as a skip unless the countdown is already over.
    void Close();
    float SecondsLeft() const { return secondsLeft_; }
    bool Ended() const { return ended_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build(const std::string& caption);
    void End(RewardedVideoResult result);
    void Refresh();

    RewardedVideoMode mode_ = RewardedVideoMode::Finish;
    float duration_ = 5.f;
    float secondsLeft_ = 5.f;
    bool ended_ = false;
    UI::Text* countdown_ = nullptr;
    UI::Image* progress_ = nullptr;
};

}  // namespace Engine::Services

#pragma once

#include <string>

#include "core/singleton/singleton.h"
#include "platform/engine/math.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// The notice that tells the player why no rewarded video can be shown: a message on a solid
// plate in the middle of the screen that stays for long enough to be read, then rises and fades.
// It sits on a canvas above every other one and lives for the whole run; it builds its own UI
// when created.
class GlobalCanvas : public PersistentSingleton<GlobalCanvas> {
public:
    static constexpr int kSortingOrder = 1000;
    static constexpr float kRiseTo = 350.f;       // anchored y the notice ends at
    static constexpr float kHoldSeconds = 2.f;    // fully shown, still
    static constexpr float kNoticeSeconds = 1.f;  // then rising and fading

    std::string noInternetText = "No internet connection.";
    std::string noAdsText = "No video available right now.\nTry again later.";
    Engine::Color noInternetColor = Engine::Color::FromBytes(255, 120, 110);
    Engine::Color noAdsColor = Engine::Color::FromBytes(255, 214, 90);

    void ShowNoAds();
    void ShowNoInternet();

    // The notice's text and plate (null before the creation step) and whether it shows.
    Engine::UI::Text* infoText() const { return infoText_; }
    Engine::UI::Image* infoPlate() const { return plate_; }
    bool IsInfoShown() const;

protected:
    void InstanceAwake() override;
    void InstanceDestroy() override;

private:
    void Build();
    void ShowInfo(const std::string& text, Engine::Color color);
    // The plate follows the notice's place and fade.
    void FollowNotice();

    Engine::UI::Text* infoText_ = nullptr;
    Engine::UI::Image* plate_ = nullptr;
    Engine::GameObject* _infoGo = nullptr;
    Engine::UI::RectTransform* _infoRect = nullptr;
    Engine::TweenSequence _infoSeq;
};

}  // namespace Game

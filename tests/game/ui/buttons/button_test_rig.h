#pragma once

#include <cstdint>

#include "core/prefs/save_prefs.h"
#include "core/vibrations/vibration_system.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/buttons/free_button.h"
#include "game/ui/buttons/rewarded_extended_button.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "platform/engine/log.h"
#include "platform/services/haptics_service.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_scene.h"

namespace ButtonTests {

using Engine::PointerAction;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;

// A 1080 x 1920 screen at canvas scale 1 with an event system, tweens and the game's haptics
// (the shipped configurations, vibration on). Buttons are centred on the screen.
class ButtonScene {
public:
    static constexpr Vector2 kCentre{540.f, 960.f};
    static constexpr Vector2 kFarAway{100.f, 100.f};

    ButtonScene() {
        Engine::Log::SetConsoleEnabled(false);
        KelvraCore::Prefs::SavePrefs::DeleteAll();
        KelvraCore::Vibrations::VibrationSystem::ResetState();
        KelvraCore::Vibrations::VibrationSystem::InitializeSystem();
        Engine::Services::HapticsService::Instance().Clear();
        scene.input();
        Engine::TweenSystem::Of(scene.runtime());
        canvas = &scene.AddCanvas();
        scene.runtime().CreateObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
    }
    ~ButtonScene() {
        KelvraCore::Vibrations::VibrationSystem::ResetState();
        KelvraCore::Prefs::SavePrefs::DeleteAll();
        Engine::Log::SetConsoleEnabled(true);
    }

    Engine::Runtime& runtime() { return scene.runtime(); }
    Engine::GameObject& canvasObject() { return canvas->gameObject(); }
    uint64_t Haptics() const { return Engine::Services::HapticsService::Instance().TotalPlayed(); }

    void Step(int frames = 1) { scene.Step(frames); }
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }
    void Pointer(PointerAction action, Vector2 at) {
        scene.input().Queue({action, at, 0});
        Step();
    }
    // Down and up on the same point, with the press animation played out in between.
    void Tap(Vector2 at = kCentre) {
        Pointer(PointerAction::Down, at);
        Step(5);
        Pointer(PointerAction::Up, at);
        Step(5);
    }

    // A rect under parent: anchored at the bottom (stretching across) or hung from the top.
    RectTransform& Band(Engine::GameObject& parent, const char* name, bool top, float height,
                        float y = 0.f, float inset = 0.f) {
        auto& rect = scene.AddRect(parent, name, {0.f, top ? 1.f : 0.f}, {1.f, top ? 1.f : 0.f},
                                   {0.5f, top ? 1.f : 0.f}, {0.f, y}, {-2.f * inset, height});
        return rect;
    }

    TestSupport::UIScene scene;
    Engine::UI::Canvas* canvas = nullptr;
};

// The layers of an action button of the given size, centred on the screen: a root (built
// inactive), a holder over it, the slab standing on the bottom and the face hung from the
// slab's top.
struct PressableLayers {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* holder = nullptr;
    RectTransform* shadow = nullptr;
    RectTransform* front = nullptr;
    Image* shadowImage = nullptr;
    Image* frontImage = nullptr;

    PressableLayers(ButtonScene& s, const char* name, Vector2 size) {
        root = &s.scene
                    .AddRect(s.canvasObject(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                             size)
                    .gameObject();
        root->SetActive(false);
        holder =
            &s.scene.AddRect(*root, "Holder", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {0.f, 0.f})
                 .gameObject();
        shadow = &s.Band(*holder, "Shadow", false, size.y);
        shadowImage = &shadow->gameObject().AddComponent<Image>();
        front =
            &s.Band(shadow->gameObject(), "Front", true, size.y - Game::ExtendedButtonBase::DEEP);
        frontImage = &front->gameObject().AddComponent<Image>();
    }
    void Wire(Game::ExtendedButtonBase& button) const {
        button.buttonHolderGo = holder;
        button.shadowRect = shadow;
        button.frontRect = front;
        button.shadowImage = shadowImage;
        button.frontImage = frontImage;
    }
};

// A costly button as the HUD lays it out: 300 x 230, an icon and a cost label on the face and,
// when asked, the free twin as a sibling of the holder. Components wake once all is wired.
struct CostlyRig {
    static constexpr Vector2 kSize{300.f, 230.f};
    static constexpr Engine::TextureId kNormalIcon = 11;
    static constexpr Engine::TextureId kDisabledIcon = 12;

    PressableLayers layers;
    Engine::GameObject* root = layers.root;
    RectTransform* shadow = layers.shadow;
    RectTransform* front = layers.front;
    Image* shadowImage = layers.shadowImage;
    Image* frontImage = layers.frontImage;
    Image* icon = nullptr;
    Engine::UI::Text* cost = nullptr;
    RectTransform* freeRect = nullptr;
    Game::FreeButton* free = nullptr;
    RectTransform* freeHolder = nullptr;
    Game::CostlyExtendedButton* button = nullptr;

    CostlyRig(ButtonScene& s, bool withFree) : layers(s, "Costly", kSize) {
        icon = &s.scene.AddImage(front->gameObject(), "Icon", {}, {100.f, 100.f});
        icon->raycastTarget = false;
        cost = &s.Band(front->gameObject(), "Cost", false, 60.f)
                    .gameObject()
                    .AddComponent<Engine::UI::Text>();
        cost->raycastTarget = false;

        button = &root->AddComponent<Game::CostlyExtendedButton>();
        layers.Wire(*button);
        button->iconImage = icon;
        button->normalIcon = kNormalIcon;
        button->disabledIcon = kDisabledIcon;
        button->costText = cost;
        button->drovakEventParams.item = "free_add_jelly";
        button->canUseFreeButton = withFree;
        if (withFree) {
            // Over the lower part of the face; the badge catches its own taps.
            freeRect = &s.scene.AddRect(*root, "FreeButton", {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f},
                                        {0.f, 22.f}, {260.f, 80.f});
            free = &freeRect->gameObject().AddComponent<Game::FreeButton>();
            freeHolder = &s.scene.AddRect(freeRect->gameObject(), "Badge", {0.f, 0.f}, {1.f, 1.f},
                                          {0.5f, 0.5f}, {}, {0.f, 0.f});
            freeHolder->gameObject().AddComponent<Image>();
            freeHolder->gameObject().SetActive(false);
            auto& multiplier = s.scene.AddImage(freeHolder->gameObject(), "Multiplier",
                                                {120.f, 30.f}, {50.f, 50.f});
            multiplier.gameObject().SetActive(false);
            free->holder = &freeHolder->gameObject();
            free->holderRect = freeHolder;
            free->multiplierHolder = &multiplier.gameObject();
            free->multiplierText = &multiplier.gameObject().AddComponent<Engine::UI::Text>();
            Game::FreeButton* target = free;
            freeHolder->gameObject().AddComponent<Engine::UI::EventTrigger>().AddListener(
                Engine::UI::PointerEventType::Click,
                [target](const Engine::UI::PointerEventData&) { target->RewardedTapped(); });
            button->freeButton = free;
            button->freeButtonRect = freeRect;
        }
        root->SetActive(true);
    }

    // Where a tap lands on the free badge (its lower half, clear of the multiplier sticker).
    static constexpr Vector2 kBadge{540.f, 960.f - 115.f + 40.f};
};

// A rewarded button of the same size.
struct RewardedRig {
    PressableLayers layers;
    Game::RewardedExtendedButton* button = nullptr;

    explicit RewardedRig(ButtonScene& s, const char* callSource)
        : layers(s, "Rewarded", CostlyRig::kSize) {
        button = &layers.root->AddComponent<Game::RewardedExtendedButton>();
        layers.Wire(*button);
        button->callSource = callSource;
        button->drovakEventParams.item = "claim_gift";
        layers.root->SetActive(true);
    }
};

}  // namespace ButtonTests

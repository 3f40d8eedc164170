/*
 * Builds a pop-up scene for tests: four trace pop-ups share one root with a PopUpManager, and they
 * all write to a single vector, so a test can assert the order of events across pop-ups. Tests
 * drive it by label through Open and Done, then read Waiting, TakeTrace and the hud record. The
 * constructor adds a listener to a static event and the destructor removes it, so each scene hears
 * on/off events only while it lives.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/events/event_handler.h"
#include "game/events/game_events.h"
#include "game/offers/popups/ad_pop_up.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/ui/buttons/button_test_rig.h"
#include "game/ui/buttons/rewarded_services.h"

namespace PopUpTests {

using Game::PopUp::PopUpKeys;

// A pop-up that writes what happens to it into a shared trace ("open A", "close A", "reward A").
class TracePopUp : public Game::PopUp::OfferPopUp {
public:
    // Points at the scene's trace. Open, Close and GiveReward use it unchecked, so it must be set
    // before the pop-up is first used.
    std::vector<std::string>* trace = nullptr;
    std::string label;

    void Open() override {
        trace->push_back("open " + label);
        OfferPopUp::Open();
    }
    void Close() override {
        trace->push_back("close " + label);
        OfferPopUp::Close();
    }
    void GiveReward() override { trace->push_back("reward " + label); }
    // The base call comes first here, unlike in Open and Close, so whatever it traces stands
    // before the "fallback" entry.
    void RewardedFailed() override {
        OfferPopUp::RewardedFailed();
        trace->push_back("fallback " + label);
    }
};

// A button scene with the ad services, a pop-up manager over four trace pop-ups (A, B, C and F,
// the one forced ahead) and a record of the HUD on/off events.
class PopUpScene {
public:
    PopUpScene() {
        auto& root = Full(s.canvasObject(), "PopUps");
        // The root stays inactive until the pop-ups have their keys, labels and trace and the
        // manager is attached, so the manager becomes active with four finished children.
        root.SetActive(false);
        const std::pair<const char*, PopUpKeys> keys[] = {
            {"A", PopUpKeys::ElevatorFeature},
            {"B", PopUpKeys::BoxWithStickFeature},
            {"C", PopUpKeys::PropellerFeature},
            {"F", PopUpKeys::SellMultiplierSingle},
        };
        for (const auto& [label, key] : keys) {
            auto& object = Full(root, label);
            object.SetActive(false);
            auto& popUp = object.AddComponent<TracePopUp>();
            popUp.key = key;
            popUp.label = label;
            popUp.trace = &trace;
            popUp.drovakEventParams.item = std::string("gift_") + label;
            popUps[label] = &popUp;
        }
        manager = &root.AddComponent<Game::PopUp::PopUpManager>();
        root.SetActive(true);
        Game::Events::GameEvents::OnUIOnOffEvent.AddListener(onOff_);
    }
    ~PopUpScene() { Game::Events::GameEvents::OnUIOnOffEvent.RemoveListener(onOff_); }

    PopUpKeys Key(const std::string& label) { return popUps.at(label)->key; }
    void Open(const std::string& label, bool force = false) {
        manager->OpenPopUp(Key(label), force);
    }
    void Done(const std::string& label) { popUps.at(label)->PopUpDone(); }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> out;
        // The manager's keys drive the outer loop, so the labels come out in waiting order and not
        // in the map's alphabetical order.
        for (PopUpKeys key : manager->WaitingKeys())
            for (const auto& [label, popUp] : popUps)
                if (popUp->key == key) out.push_back(label);
        return out;
    }
    // Hands over the trace and leaves it empty, so the next check sees only what happened since.
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    ButtonTests::ButtonScene s;
    ButtonTests::RewardedServices services{s};
    std::vector<std::string> trace;
    std::vector<std::string> hud;  // "hide" / "show", one per pop-up on/off event
    std::map<std::string, TracePopUp*> popUps;
    Game::PopUp::PopUpManager* manager = nullptr;

private:
    Engine::GameObject& Full(Engine::GameObject& parent, const char* name) {
        return s.scene.AddRect(parent, name, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {}, {})
            .gameObject();
    }
    using OnOff = KelvraCore::EventSystem::Callback<Game::UIOnOffParams>;
    // Captures this, which is why the destructor must take the listener off. Events for other keys
    // are dropped.
    OnOff onOff_ = OnOff::Closure([this](Game::UIOnOffParams p) {
        if (p.Keys == Game::UIOnOffKeys::PopUp) hud.push_back(p.IsUIOn ? "hide" : "show");
    });
};

}  // namespace PopUpTests

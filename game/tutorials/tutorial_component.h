#pragma once

#include <string>

#include "game/tutorials/i_tutorial.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Game::TutorialSystem {

class TutorialManager;
class TwoPointTutorialHand;

// The template path of the pointing hand the tutorials make when they point.
inline constexpr const char* kTwoPointTutorialHandTemplate = "Game/Tutorials/TwoPointTutorialHand";

// What the four tutorials share: they start when the scene starts (never in creative mode),
// take their turn from the manager, make and remove their pointing hand, and drop every
// listener when they become inactive.
class TutorialComponent : public Engine::Component, public ITutorial {
public:
    std::string twoPointTutorialHandPrefab = kTwoPointTutorialHandTemplate;

    // The hand shown now, if any.
    TwoPointTutorialHand* Hand() const { return _twoPointTutorialHand; }

protected:
    // Cyan, for the developer log lines.
    static constexpr Engine::Color _logColor{0.f, 1.f, 1.f, 1.f};

    // Waits for the tutorial's condition; only called outside creative mode, with the manager
    // there.
    virtual void Init() = 0;
    virtual void RemoveAllListeners() = 0;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    TutorialManager& Manager() const { return *_manager; }
    // A new hand, a child of the tutorial; none (logged) when its template is missing.
    TwoPointTutorialHand* CreateHand();
    void RemoveHand();
    // Where sold groups go; the area's centre when the level has no sell area.
    static Engine::Vector2 SellAreaPosition();

private:
    TutorialManager* _manager = nullptr;
    TwoPointTutorialHand* _twoPointTutorialHand = nullptr;
};

}  // namespace Game::TutorialSystem

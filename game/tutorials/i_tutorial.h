#pragma once

namespace Game::TutorialSystem {

// A tutorial the manager can give its turn to. Activate is called once the tutorial may show
// itself; a tutorial that finds it cannot run any more gives its turn back to the manager.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual void Activate() = 0;
};

}  // namespace Game::TutorialSystem

/*
 * Passes the turn between tutorials and records the completed ones. A tutorial that asks while
 * none is active starts at once, others wait in order of arrival, and TutorialEnd or NextControl
 * activates the next.
 */
#include "game/tutorials/tutorial_manager.h"

#include <algorithm>

#include "core/leveling/level_system.h"
#include "game/tutorials/i_tutorial.h"

namespace Game::TutorialSystem {

void TutorialManager::InstanceAwake() {
    Save();
}

TutorialSave& TutorialManager::Save() {
    if (!_tutorialSave)
        _tutorialSave =
            std::make_unique<TutorialSave>(KelvraCore::Leveling::LevelSystem::Level(), VARIANT);
    return *_tutorialSave;
}

bool TutorialManager::IsTutorialCompleted(const std::string& tutorialKey) const {
    return _tutorialSave && _tutorialSave->IsTutorialCompleted(tutorialKey);
}

void TutorialManager::AddToQueue(ITutorial& tutorial) {
    if (_hasActiveTutorial) {
        _pendingTutorials.push_back(&tutorial);
        return;
    }
    tutorial.Activate();
    _hasActiveTutorial = true;
}

void TutorialManager::TutorialEnd(const std::string& tutorialKey) {
    Save().SetTutorialCompleted(tutorialKey);
    NextControl();
}

void TutorialManager::NextControl() {
    // Set before Activate, since a tutorial that cannot run calls NextControl from inside it. With
    // one tutorial waiting, the flag becomes true, the nested call finds the line empty and its
    // false stands.
    _hasActiveTutorial = !_pendingTutorials.empty();
    if (_pendingTutorials.empty()) return;
    ITutorial* next = _pendingTutorials.front();
    _pendingTutorials.pop_front();
    next->Activate();
}

void TutorialManager::Forget(const ITutorial& tutorial) {
    std::erase(_pendingTutorials, &tutorial);
}

}  // namespace Game::TutorialSystem

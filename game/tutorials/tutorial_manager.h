#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/singleton/singleton.h"
#include "game/tutorials/tutorial_save.h"

namespace Game::TutorialSystem {

class ITutorial;

// Lets one tutorial run at a time: a tutorial that reaches its condition while another is shown
// waits in line and gets its turn when the one before ends or gives way. The line is not saved:
// after a restart every unfinished tutorial waits for its condition again.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* VARIANT = "Main";

    bool IsTutorialCompleted(const std::string& tutorialKey) const;
    // Runs the tutorial now when none is active, else queues it. Its Activate comes before the
    // active mark is set, so it must not end or give way from inside that call.
    void AddToQueue(ITutorial& tutorial);
    // The tutorial is done: recorded at once, and the next in line gets its turn.
    void TutorialEnd(const std::string& tutorialKey);
    // The active tutorial gave way: the next in line gets its turn, or none is active.
    void NextControl();
    void TutorialCanceled() { NextControl(); }
    // A tutorial that goes away leaves the line.
    void Forget(const ITutorial& tutorial);

    bool HasActiveTutorial() const { return _hasActiveTutorial; }
    int PendingCount() const { return static_cast<int>(_pendingTutorials.size()); }

protected:
    void InstanceAwake() override;

private:
    TutorialSave& Save();

    std::unique_ptr<TutorialSave> _tutorialSave;
    std::deque<ITutorial*> _pendingTutorials;
    bool _hasActiveTutorial = false;
};

}  // namespace Game::TutorialSystem

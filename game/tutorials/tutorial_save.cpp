/*
 * Answers and records tutorial completion through a key-to-bool map held in the feature save's
 * data.
 */
#include "game/tutorials/tutorial_save.h"

#include "core/save/feature_save_impl.h"

template class KelvraCore::Save::FeatureSave<Game::TutorialSystem::TutorialSaveData,
                                             KelvraCore::Save::SaveKeys::Tutorial>;

namespace Game::TutorialSystem {

TutorialSave::TutorialSave(int32_t level, std::string variant)
    : FeatureSave(TutorialSaveData{}, KelvraCore::Save::SaveParams(level, std::move(variant))) {}

bool TutorialSave::IsTutorialCompleted(const std::string& tutorialKey) const {
    // Null for a key that was never recorded, which then counts as not completed, just as a stored
    // false does.
    const bool* completed = _saveData.completedTutorials.Find(tutorialKey);
    return completed && *completed;
}

void TutorialSave::SetTutorialCompleted(const std::string& tutorialKey) {
    _saveData.completedTutorials.Set(tutorialKey, true);
    Save();
}

}  // namespace Game::TutorialSystem

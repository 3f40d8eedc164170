#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/helpers/serializable_dictionary.h"
#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/json/fields.h"

namespace Game::TutorialSystem {

// The tutorials a level has seen to the end, by their keys.
struct TutorialSaveData {
    KelvraCore::Helpers::SerializableDictionary<std::string, bool> completedTutorials;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"completedTutorials", &TutorialSaveData::completedTutorials}};
    }
};

// The completed tutorials in the save store, filed under one level and variant: a tutorial
// finished on one level is offered again on the next.
class TutorialSave
    : public KelvraCore::Save::FeatureSave<TutorialSaveData, KelvraCore::Save::SaveKeys::Tutorial> {
public:
    TutorialSave(int32_t level, std::string variant);

    bool IsTutorialCompleted(const std::string& tutorialKey) const;
    // Records the key as completed and stores the record at once.
    void SetTutorialCompleted(const std::string& tutorialKey);
};

}  // namespace Game::TutorialSystem

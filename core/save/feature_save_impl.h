#pragma once

// The members of FeatureSave; included by the .cpp of each feature save class only.
#include "core/save/feature_save.h"
#include "core/save/save_system.h"

namespace KelvraCore::Save {

template <class Record, SaveKeys KEY>
FeatureSave<Record, KEY>::FeatureSave(const Record& defaults, SaveParams params)
    : _saveParams(std::move(params)), _saveData(SaveSystem::Load(KEY, defaults, _saveParams)) {}

template <class Record, SaveKeys KEY>
void FeatureSave<Record, KEY>::Save() const {
    SaveSystem::Save(KEY, _saveData, _saveParams);
}

}  // namespace KelvraCore::Save

#pragma once

#include <utility>

#include "core/save/save_keys.h"
#include "core/save/save_params.h"

namespace KelvraCore::Save {

// The shape every feature's save record shares: the record in memory, loaded from the save store
// when the feature is made, and stored whole under its key (with the feature's level and variant
// when the key has them) by Save(). The file follows at the store's own moments.
//
// The members are defined in feature_save_impl.h, which only the feature's .cpp includes, with
// an explicit instantiation there (`template class FeatureSave<MyRecord, SaveKeys::Mine>;`), so
// this header stays free of the JSON library.
template <class Record, SaveKeys KEY>
class FeatureSave {
public:
    static constexpr SaveKeys SAVE_KEY = KEY;

    // Stores the whole record.
    void Save() const;
    const Record& Data() const { return _saveData; }

protected:
    // Loads the record, or takes defaults when none is stored or it cannot be read.
    explicit FeatureSave(const Record& defaults, SaveParams params = {});

    SaveParams _saveParams;
    Record _saveData;
};

}  // namespace KelvraCore::Save

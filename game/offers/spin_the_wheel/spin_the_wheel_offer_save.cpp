/*
 * Holds the wheel offer's stored record and keeps it within the bounds its readers rely on. The
 * constructor starts from defaults, repairs what was loaded and writes it back only if something
 * changed. After that each setter changes the record in memory and saves it in the same call.
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_save.h"

#include <fmt/format.h>

#include "core/save/feature_save_impl.h"
#include "platform/engine/log.h"

template class KelvraCore::Save::FeatureSave<Game::SpinTheWheel::SpinTheWheelOfferSaveData,
                                             KelvraCore::Save::SaveKeys::SpinTheWheelOffer>;

namespace Game::SpinTheWheel {

namespace {

SpinTheWheelOfferSaveData Defaults(int32_t firstShowTime) {
    SpinTheWheelOfferSaveData data;
    // Only the timer differs from the struct's own defaults, so a fresh record begins its
    // countdown at the first show time.
    data.timerEndsAt = firstShowTime;
    return data;
}

}  // namespace

SpinTheWheelOfferSave::SpinTheWheelOfferSave(int32_t firstShowTime)
    : FeatureSave(Defaults(firstShowTime)) {
    // A record from a damaged or older file: ten levels, none below zero, a known state.
    bool repaired = false;
    if (_saveData.levelIndexes.size() != size_t(SpinTheWheelOfferSaveData::PIECE_COUNT)) {
        // Levels already present are kept: a list of 7 gains three zeros, a list of 12 loses its
        // last two.
        _saveData.levelIndexes.resize(SpinTheWheelOfferSaveData::PIECE_COUNT, 0);
        repaired = true;
    }
    // Only the lower bound is checked here; the wheel piece clamps a level that is too high when
    // it reads it.
    for (int32_t& level : _saveData.levelIndexes) {
        if (level < 0) {
            level = 0;
            repaired = true;
        }
    }
    if (_saveData.offerState < 0 || _saveData.offerState > 2) {
        _saveData.offerState = 1;  // the button with its countdown: nothing is lost
        repaired = true;
    }
    if (repaired) {
        Engine::Log::Warning("SpinTheWheelOfferSave: the saved wheel was damaged and is repaired");
        Save();
    }
}

void SpinTheWheelOfferSave::SetTimer(int32_t timerEndsAt) {
    _saveData.timerEndsAt = timerEndsAt;
    Save();
}

void SpinTheWheelOfferSave::SetOfferState(int32_t state) {
    _saveData.offerState = state;
    Save();
}

void SpinTheWheelOfferSave::SetIsTimeEnd(bool isTimeEnd, int32_t state) {
    _saveData.isTimeEnd = isTimeEnd;
    // Both fields go into one save, so the file never holds the new flag beside the old state.
    _saveData.offerState = state;
    Save();
}

void SpinTheWheelOfferSave::SetLevelIndex(int index) {
    if (index < 0 || index >= int(_saveData.levelIndexes.size())) {
        Engine::Log::Error(
            fmt::format("SpinTheWheelOfferSave: no wheel piece {0} to upgrade", index));
        return;
    }
    // Adds one rather than setting a value, so calling it twice raises the piece two levels.
    ++_saveData.levelIndexes[size_t(index)];
    Save();
}

int32_t SpinTheWheelOfferSave::GetLevelIndex(int index) const {
    if (index < 0 || index >= int(_saveData.levelIndexes.size())) return 0;
    return _saveData.levelIndexes[size_t(index)];
}

}  // namespace Game::SpinTheWheel

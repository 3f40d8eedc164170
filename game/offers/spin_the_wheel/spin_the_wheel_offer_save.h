#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "platform/json/fields.h"

namespace Game::SpinTheWheel {

// The wheel offer across runs: where its state machine stands, when the countdown ends, whether
// a free spin is due and how far each piece has been upgraded.
struct SpinTheWheelOfferSaveData {
    static constexpr int PIECE_COUNT = 10;

    int32_t offerState = 0;   // a SpinTheWheelOffer::OfferState
    int32_t timerEndsAt = 0;  // game seconds
    std::vector<int32_t> levelIndexes = std::vector<int32_t>(PIECE_COUNT, 0);
    bool isTimeEnd = false;  // a free spin is due

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using R = SpinTheWheelOfferSaveData;
        return std::tuple{
            Field{"offerState", &R::offerState}, Field{"timerEndsAt", &R::timerEndsAt},
            Field{"levelIndexes", &R::levelIndexes}, Field{"isTimeEnd", &R::isTimeEnd}};
    }
};

// The record under its key, one for the whole game. Every change is stored at once.
class SpinTheWheelOfferSave
    : public KelvraCore::Save::FeatureSave<SpinTheWheelOfferSaveData,
                                           KelvraCore::Save::SaveKeys::SpinTheWheelOffer> {
public:
    // firstShowTime: the game time of the first automatic opening in a fresh record.
    explicit SpinTheWheelOfferSave(int32_t firstShowTime);

    void SetTimer(int32_t timerEndsAt);
    void SetOfferState(int32_t state);
    void SetIsTimeEnd(bool isTimeEnd, int32_t state);
    // One upgrade level more for piece index; an index off the wheel is logged and ignored.
    void SetLevelIndex(int index);

    int32_t GetTimer() const { return _saveData.timerEndsAt; }
    int32_t GetOfferState() const { return _saveData.offerState; }
    bool GetIsTimeEnd() const { return _saveData.isTimeEnd; }
    int32_t GetLevelIndex(int index) const;
};

}  // namespace Game::SpinTheWheel

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/resources.h"

namespace Game::SpinTheWheel {

enum class SpinTheWheelOfferDataType : int32_t { Money = 0, Jelly = 1, Diamond = 2 };

// One prize at one upgrade level.
struct SpinTheWheelOfferDataPiece {
    SpinTheWheelOfferDataType dataType = SpinTheWheelOfferDataType::Money;
    int32_t diamondAmount = 0;  // diamonds of a Diamond prize; the money base of a Money prize
    int32_t levelingIndex = 0;  // the jelly level of a Jelly prize
    bool operator==(const SpinTheWheelOfferDataPiece&) const = default;
};

// The upgrade ladder of one wheel piece: entry L is its prize at upgrade level L. The last entry
// is never offered; it only marks the top, so a ladder of N entries climbs to level N - 2.
struct SpinTheWheelOfferData {
    std::vector<SpinTheWheelOfferDataPiece> offerDataList;

    // The highest level the piece reaches (0 for a ladder of one or two entries).
    int TopLevel() const;
    // A level read from the save, kept on the ladder (a shortened ladder keeps its top).
    int ClampLevel(int level) const;
    bool CanUpgrade(int level) const;
    const SpinTheWheelOfferDataPiece& CurrentDataPiece(int level) const;
    // The prize one level up, or the current one where the ladder stops.
    const SpinTheWheelOfferDataPiece& NextDataPiece(int level) const;
};

// One segment of the wheel: its ladder and its background colour.
struct WheelPieceDefinition {
    SpinTheWheelOfferData data;
    Engine::Color backgroundColor;
};

// The wheel's pieces, authored as a data asset: {"pieces": [{"color": [r, g, b] (bytes),
// "offerDataList": [{"dataType": 0|1|2, "diamondAmount": n, "levelingIndex": l}, ...]}, ...]}.
struct SpinTheWheelOfferWheel {
    static constexpr const char* kResourcePath = "_Kelvra/SpinTheWheel/WheelPieces";
    static constexpr int MAX_PIECES = 10;  // the save keeps ten levels

    static std::vector<WheelPieceDefinition> BuiltIn();
    // The usable pieces of the asset, in order, at most ten. A piece with a damaged colour gets a
    // built-in colour; a piece with no usable prize is left out; each fault is logged with its
    // place. With fewer than two usable pieces the built-in wheel is used, logged too.
    static std::vector<WheelPieceDefinition> FromJson(const Engine::Resources::Json& json,
                                                      const std::string& path = kResourcePath);
    static std::vector<WheelPieceDefinition> Load(const Engine::Resources& resources,
                                                  const std::string& path = kResourcePath);
};

}  // namespace Game::SpinTheWheel

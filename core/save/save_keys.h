#pragma once

#include <cstdint>
#include <string>

namespace KelvraCore::Save {

// What a saved value is, one key per record or value. The numbers are stored in the save file and
// never change; 6 and 8 belonged to offers that are gone and stay unused.
enum class SaveKeys : int32_t {
    CurrentLevelIndex = 0,
    AgentGroups = 1,
    AgentLeveling = 2,
    Money = 3,  // the single balance of older saves, read only to move it per level
    AreaExpanding = 4,
    Tutorial = 5,
    DoubleIncomeOffer = 6,
    GameTimer = 7,
    JellyOffer = 8,
    AdManager = 9,
    SellArea = 10,
    SellMultiplier = 11,
    LevelMoney = 13,
    ElevatorFeature = 12,
    BoxWithStickFeature = 14,
    SpinTheWheelOffer = 16,
    MajorUpgrades = 18,
    Diamond = 19,
};

// The type of value a key holds; stored in the save file as the innermost map key. 0 to 11 are
// the numbers of SerializableObject::DataType.
enum class SaveDataType : int32_t {
    Int = 0,
    Float = 1,
    String = 2,
    Bool = 3,
    Long = 4,
    Double = 5,
    Vector2 = 6,
    Vector2Int = 7,
    Vector3 = 8,
    Vector3Int = 9,
    Quaternion = 10,
    Color = 11,
    DateTime = 12,
    Struct = 13,
};

// The names as the code spells them, for messages; a number without a name is written as the
// number.
std::string ToString(SaveKeys key);
std::string ToString(SaveDataType type);

bool IsKnown(SaveKeys key);
bool IsKnown(SaveDataType type);

}  // namespace KelvraCore::Save

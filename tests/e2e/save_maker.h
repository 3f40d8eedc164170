#pragma once

#include <string>
#include <vector>

// Writes a save file as the game lays it out, so a run can start from any point of the game:
// a level far on, a full play area, a pending offer.
namespace E2E {

struct SaveRecord {
    int key = 0;
    int level = -1;  // -1: a record shared by every level
    std::string variant = "DEFAULT_VARIANT";
    int dataType = 2;  // 0 int, 2 string (JSON text)
    std::string value;
};

void WriteSave(const std::string& saveFile, const std::vector<SaveRecord>& records);

// A player on level levelIndex + 1 with this much money and the play area expanded to the
// given step (the game clamps it to the level's last step).
std::vector<SaveRecord> LevelSave(int levelIndex, double money, int expandStep);

}  // namespace E2E

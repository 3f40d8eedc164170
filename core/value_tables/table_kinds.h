#pragma once

#include <vector>

#include "core/value_tables/table_settings.h"

// The four ways a table turns a level index (from 0) into a number. With useWholeNumbers each
// rounds its result to the nearest integer, halves going to the even one.
namespace KelvraCore::ValueTables {

// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, whatever the processor's rounding mode.
double RoundHalfToEven(double value);

// Where the index lies along a graph of levelCount levels: 0 at the first, 1 at the last and
// beyond, in single precision as the curves take it.
float GraphPosition(int index, int levelCount);

struct EaseGraph {
    // The eased position, 0 at the first level and 1 at the last. An ease the game does not know
    // follows the straight line.
    static float GetNormalizedValue(const EaseGraphSettings& settings, int index);
    static double GetValue(const EaseGraphSettings& settings, int index, bool useWholeNumbers);
};

struct CustomGraph {
    static float GetNormalizedValue(const CustomGraphSettings& settings, int index);
    static double GetValue(const CustomGraphSettings& settings, int index, bool useWholeNumbers);
};

struct Mathematical {
    static double GetValue(const MathematicalSettings& settings, int index, bool useWholeNumbers);
};

struct ManualTable {
    // An index outside the list is logged and gives 0.
    static double GetValue(const std::vector<double>& values, int index, bool useWholeNumbers);
};

}  // namespace KelvraCore::ValueTables

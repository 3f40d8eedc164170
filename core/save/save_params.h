#pragma once

#include <cstdint>
#include <string>

namespace KelvraCore::Save {

// Where a value is filed besides its key: a level number and a variant name, each only when the
// key's configuration asks for it. An empty one (or none at all) means neither.
class SaveParams {
public:
    int32_t level = 0;
    std::string variant;
    bool levelUsed = false;
    bool variantUsed = false;

    SaveParams() = default;
    explicit SaveParams(int32_t levelValue);
    explicit SaveParams(std::string variantValue);
    SaveParams(int32_t levelValue, std::string variantValue);

    static SaveParams New() { return {}; }

    // -1 is where keys without a level are filed, so it cannot be given: it is logged and the
    // level stays unset.
    SaveParams& SetLevel(int32_t value);
    // Likewise "DEFAULT_VARIANT".
    SaveParams& SetVariant(std::string value);
};

}  // namespace KelvraCore::Save

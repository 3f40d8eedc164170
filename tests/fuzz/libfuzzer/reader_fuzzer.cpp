// One reader's check as a libFuzzer target; JM_FUZZ_CHECK names the check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fuzz::ReaderChecks checks;  // one scratch folder for the whole run
    checks.SetFullRoundTripEvery(1);   // speed matters less here than reaching the disk
    const std::string fault =
        checks.JM_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

#include "app/report/process_memory.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#endif

namespace App::Report {

namespace {
struct Statm {
    long resident = 0;  // KiB
    long shared = 0;    // KiB of it backed by files
};

Statm ReadStatm() {
#if defined(__linux__)
    // Sizes in pages: total, resident, shared (file-backed), ...
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0, shared = 0;
    if (!(statm >> size >> resident >> shared)) return {};
    const long kb = sysconf(_SC_PAGESIZE) / 1024;
    return {resident * kb, shared * kb};
#else
    return {};
#endif
}
}  // namespace

long ResidentKilobytes() {
    return ReadStatm().resident;
}

long AnonymousResidentKilobytes() {
    const Statm m = ReadStatm();
    return m.resident - m.shared;
}

long PeakResidentKilobytes() {
#if defined(__linux__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // already KiB on Linux
#else
    return 0;
#endif
}

}  // namespace App::Report

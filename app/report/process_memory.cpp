#include "app/report/process_memory.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#endif

namespace App::Report {

long ResidentKilobytes() {
#if defined(__linux__)
    // The second field of statm is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
#else
    return 0;
#endif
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

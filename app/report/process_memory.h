#pragma once

// The memory this process holds, for the run report and the soak samples.
namespace App::Report {

// Resident set size now, in KiB; 0 where the platform does not tell.
long ResidentKilobytes();

// The largest resident set size so far, in KiB; 0 where the platform does not tell.
long PeakResidentKilobytes();

}  // namespace App::Report

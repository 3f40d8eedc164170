#pragma once

// The memory this process holds, for the run report and the soak samples.
namespace App::Report {

// Resident set size now, in KiB; 0 where the platform does not tell.
long ResidentKilobytes();

// The part of it that is the process's own memory (heap, stacks), in KiB: the rest are pages of
// the program and its libraries, which the system drops and reloads as it needs room, so a leak
// shows here first. 0 where the platform does not tell.
long AnonymousResidentKilobytes();

// The largest resident set size so far, in KiB; 0 where the platform does not tell.
long PeakResidentKilobytes();

}  // namespace App::Report

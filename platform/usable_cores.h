// The number of processor cores this process may run on.
#pragma once

namespace humix::platform {

// The cores of the process's affinity mask (Linux: sched_getaffinity, so that a container or
// taskset limit counts; Windows: GetProcessAffinityMask, the process's processor group), else
// std::thread::hardware_concurrency(), else 1. Never 0.
unsigned UsableCores();

}  // namespace humix::platform

#pragma once

#include <chrono>
#include <ctime>

#include <sys/resource.h>

// What the tool's measures read: the clock on the wall, the processor time, and what the kernel did meanwhile.

namespace sl {

/// By the clock on the wall.
template <class Fn>
float Milliseconds(const Fn& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Unlike the clock on the wall, these leave out the time that a busy machine gives to other programs: the calling
/// thread alone (CLOCK_THREAD_CPUTIME_ID), or every thread, the rasteriser's among them (CLOCK_PROCESS_CPUTIME_ID).
inline double CpuMilliseconds(clockid_t clock) {
    timespec used;
    clock_gettime(clock, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

/// What the kernel did for a thread or the process: minor faults are first touches of fresh memory, whose kernel time
/// counts in the processor time; major faults read from the disk; a voluntary switch is a wait off the processor (on
/// a lock or the disk), an involuntary one a turn taken by another program.
struct KernelCounts {
    long minorFaults = 0, majorFaults = 0, waits = 0, preemptions = 0;

    /// RUSAGE_THREAD or RUSAGE_SELF.
    static KernelCounts Now(int who) {
        rusage usage{};
        getrusage(who, &usage);
        return {usage.ru_minflt, usage.ru_majflt, usage.ru_nvcsw, usage.ru_nivcsw};
    }
    KernelCounts operator-(const KernelCounts& before) const {
        return {minorFaults - before.minorFaults, majorFaults - before.majorFaults, waits - before.waits,
                preemptions - before.preemptions};
    }
};

}  // namespace sl

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <numeric>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Recycler.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"
#include "playtest/Allocations.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

template <class Fn>
float Milliseconds(const Fn& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Unlike the clock on the wall, these leave out the time that a busy machine gives to other programs: the game's
/// thread alone, or every thread, the rasteriser's among them.
double CpuMilliseconds(clockid_t clock) {
    timespec used;
    clock_gettime(clock, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

template <class T>
T Percentile(std::vector<T>& samples, size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

/// The median says how a frame usually goes; the 99th percentile and the worst say whether it hitches.
template <class T>
Json Spread(std::vector<T>& samples) {
    return Json::Object()
        .Set("p50", Percentile(samples, 50))
        .Set("p99", Percentile(samples, 99))
        .Set("max", Percentile(samples, 100));
}

/// What a frame cost and when in the day it came, so that a hitch can be traced to what happened then.
struct FrameRecord {
    long frame;
    float hour, stepMs, stepCpuMs, drawMs = 0, drawCpuMs = 0;
    uint64_t allocations;
    long stepPageFaults;
    uint64_t drawAllocations = 0;
    DrawStats drawn;

    float Ms() const { return stepMs + drawMs; }
    /// Unlike the clock, this leaves out the time that other programs took.
    float CpuMs() const { return stepCpuMs + drawCpuMs; }
    Json ToJson() const {
        const int minutes = int(hour * 60);
        return Json::Object()
            .Set("frame", int64_t(frame))
            .Set("clock", fmt::format("{:02}:{:02}", minutes / 60, minutes % 60))
            .Set("frameMs", Ms())
            .Set("stepMs", stepMs)
            .Set("stepCpuMs", stepCpuMs)
            .Set("drawMs", drawMs)
            .Set("drawCpuMs", drawCpuMs)
            .Set("allocations", allocations)
            .Set("stepPageFaults", int64_t(stepPageFaults))
            .Set("drawAllocations", drawAllocations)
            .Set("drawCalls", drawn.drawCalls)
            .Set("triangles", drawn.triangles);
    }
};

/// The few frames that cost the most, in the order they came.
template <class Cost>
Json Slowest(std::vector<FrameRecord> records, Cost cost) {
    constexpr size_t kShown = 8;
    const size_t shown = std::min(kShown, records.size());
    std::ranges::partial_sort(records, records.begin() + long(shown), std::ranges::greater{}, cost);
    records.resize(shown);
    std::ranges::sort(records, {}, &FrameRecord::frame);
    Json list = Json::Array();
    for (const FrameRecord& record : records) list.Push(record.ToJson());
    return list;
}

/// The first touches of fresh memory on this thread: the kernel's time for them is in the thread's processor time.
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

float ResidentMegabytes() {
    size_t allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return float(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A count of nothing would pass for a frame that allocates nothing: one allocation planted here has to be seen once.
void CheckCounting() {
    const uint64_t before = allocationCount;
    void* volatile planted = ::operator new(1);
    ::operator delete(planted);
    if (allocationCount - before != 1) FailCommand("this build does not count allocations: measure with playtest");
}

void Measure(Playtest& test, Arguments& args, Json& answer) {
    const long frames = std::lround(args.Real() * Playtest::kFrameRate);
    if (frames < 1) FailCommand("that is less than a frame");
    CheckCounting();
    // What the stage made in the covered world came after the loading screen had stocked the recycler.
    Recycler::Stock();
    const bool draws = args.More() && args.OneOf({"draw"}) == 0;
    // The first picture pays for whatever a covered world does not prepare: it is reported on its own.
    if (draws) {
        // As behind the loading screen, until nothing is left to prepare.
        constexpr int kMostWarming = 600;
        int covered = 0;
        for (bool warming = true; warming && covered < kMostWarming; ++covered) {
            Renderer& renderer = test.Draw(Renderer::Subject::Covered);
            // As the window's swap does: what is left of it is not the next picture's cost.
            renderer.Finish();
            warming = renderer.Warming();
        }
        const uint64_t before = allocationCount;
        const char* drawTrace = std::getenv("SHELFLIFE_TRACE_DRAW");
        allocationTrace = drawTrace && std::string_view(drawTrace) == "first";
        int uploads = 0;
        const double cpuBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const float firstTime = Milliseconds([&] {
            Renderer& renderer = test.Draw();
            renderer.Finish();
            uploads = renderer.Stats().uploads;
        });
        const auto firstCpuTime = float(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore);
        allocationTrace = false;
        answer.Set("firstDraw", Json::Object()
                                    .Set("coveredFrames", covered)
                                    .Set("ms", firstTime)
                                    .Set("cpuMs", firstCpuTime)
                                    .Set("allocations", allocationCount - before)
                                    .Set("uploads", uploads));
    }

    std::vector<float> stepTimes, stepCpuTimes, drawTimes, drawCpuTimes, frameTimes;
    std::vector<uint64_t> allocations, drawAllocations;
    DrawStats most;
    std::vector<FrameRecord> records;
    const bool traces = std::getenv("SHELFLIFE_TRACE_ALLOCATIONS") != nullptr;
    // A drawing allocates thousands of times in the driver, so only the one frame asked for is traced.
    const char* drawTrace = std::getenv("SHELFLIFE_TRACE_DRAW");
    const long tracedDraw = drawTrace ? std::atol(drawTrace) : -1;
    for (long frame = 0; frame < frames; ++frame) {
        const uint64_t before = allocationCount;
        const double cpuBefore = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const long faultsBefore = PageFaults();
        if (traces) std::cerr << "frame " << frame << std::endl;
        allocationTrace = traces;
        const float stepTime = Milliseconds([&] { test.Step(); });
        allocationTrace = false;
        const long stepPageFaults = PageFaults() - faultsBefore;
        allocations.push_back(allocationCount - before);
        stepTimes.push_back(stepTime);
        stepCpuTimes.push_back(float(CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore));
        FrameRecord& record =
            records.emplace_back(FrameRecord{.frame = frame,
                                             .hour = Refs().daynightManager->dayNightCycleVipPro->hour,
                                             .stepMs = stepTime,
                                             .stepCpuMs = stepCpuTimes.back(),
                                             .allocations = allocations.back(),
                                             .stepPageFaults = stepPageFaults});
        test.Watch();
        if (!draws) continue;
        const double drawCpuBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const uint64_t drawBefore = allocationCount;
        allocationTrace = frame == tracedDraw;
        drawTimes.push_back(Milliseconds([&] {
            Renderer& renderer = test.Draw();
            renderer.Finish();
            record.drawn = renderer.Stats();
            most.drawCalls = std::max(most.drawCalls, record.drawn.drawCalls);
            most.triangles = std::max(most.triangles, record.drawn.triangles);
        }));
        allocationTrace = false;
        drawCpuTimes.push_back(float(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - drawCpuBefore));
        drawAllocations.push_back(allocationCount - drawBefore);
        record.drawMs = drawTimes.back();
        record.drawCpuMs = drawCpuTimes.back();
        record.drawAllocations = drawAllocations.back();
        frameTimes.push_back(stepTime + drawTimes.back());
    }
    answer.Set("stepMs", Spread(stepTimes))
        .Set("stepCpuMs", Spread(stepCpuTimes))
        .Set("allocationsPerFrame", Percentile(allocations, 50))
        .Set("allocatingFrames", int64_t(std::ranges::count_if(allocations, [](uint64_t count) { return count > 0; })))
        .Set("allocationsTotal", std::accumulate(allocations.begin(), allocations.end(), uint64_t(0)))
        .Set("allocations", Spread(allocations))
        .Set("rssMb", ResidentMegabytes())
        .Set("slowest", Slowest(records, &FrameRecord::Ms))
        .Set("costliest", Slowest(records, &FrameRecord::CpuMs));
    if (draws)
        answer.Set("drawMs", Spread(drawTimes))
            .Set("drawCpuMs", Spread(drawCpuTimes))
            .Set("drawAllocations", Spread(drawAllocations))
            .Set("frameMs", Spread(frameTimes))
            .Set("drawCalls", most.drawCalls)
            .Set("triangles", most.triangles);
}

const Command kStats{"stats", "SECONDS [draw]", Measure};

}  // namespace
}  // namespace sl

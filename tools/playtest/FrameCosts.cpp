/*
 * Runs the game frame by frame, measures the step and, if asked, the drawing, and sums the costs
 * up in a Json answer. Each cost is the difference between readings taken before and after the
 * work, so what stands between them decides what is counted. A measured frame is kept as a Record,
 * and the call that completes the count throws Done; Report then works from the records alone.
 * Legend is for an answer already filled in, as it explains only the figures that it finds there.
 */
#include "playtest/FrameCosts.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numeric>
#include <set>

#include <unistd.h>

#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"
#include "game/world/Player.h"
#include "playtest/Allocations.h"
#include "playtest/Clocks.h"
#include "playtest/Roaming.h"

namespace sl {
namespace {

/// What the tool lets loading take before it gives up, in frames.
constexpr long kMostLoadingFrames = 120 * Playtest::kFrameRate;
/// The frames right after loading, given one by one.
constexpr size_t kFirstFramesShown = 5;

/// What each figure is, in what unit, and whether by the clock or in processor time.
constexpr std::pair<const char*, const char*> kLegend[] = {
    {"p50, p99, max", "the median, the 99th percentile and the worst of the measured frames"},
    {"frame", "the frame's number, from 0 for the first measured"},
    {"clock", "the game's time of day, hh:mm"},
    {"where", "the part of the level that the player stands in"},
    {"frameMs", "milliseconds by the clock: the step and the drawing together"},
    {"stepMs", "milliseconds by the clock: the game's step"},
    {"stepCpuMs", "milliseconds of the game thread's processor time in the step"},
    {"drawMs", "milliseconds by the clock: drawing, until the picture is finished"},
    {"drawCpuMs", "milliseconds of processor time of every thread, the rasteriser's included, while drawing"},
    {"allocations", "heap allocations on the game's thread in the step"},
    {"allocationsPerFrame", "heap allocations in the step, the median frame"},
    {"allocatingFrames", "measured frames whose step allocates at all"},
    {"allocationsTotal", "heap allocations in all the measured steps"},
    {"drawAllocations", "heap allocations while drawing, the driver's included"},
    {"stepPageFaults", "page faults on the game's thread in the step, minor and major together"},
    {"stepMinorFaults", "page faults in the step that first touch fresh memory: kernel time, inside stepCpuMs"},
    {"stepMajorFaults", "page faults in the step that read from the disk"},
    {"stepWaits", "voluntary context switches in the step: the game's thread waited off the processor"},
    {"stepPreemptions", "involuntary context switches in the step: another program took the processor"},
    {"drawMinorFaults", "page faults of every thread while drawing that first touch fresh memory"},
    {"drawMajorFaults", "page faults of every thread while drawing that read from the disk"},
    {"minorFaults", "minor page faults a frame, the step's and the drawing's"},
    {"majorFaults", "major page faults a frame, the step's and the drawing's"},
    {"firstVariants", "shaders that drew for the first time in the frame, whose code the driver built then"},
    {"drawCalls", "draw calls in a frame; among the spreads, the most in any measured frame"},
    {"triangles", "triangles sent in a frame; among the spreads, the most in any measured frame"},
    {"rssMb", "resident memory of the whole process at the end, MiB"},
    {"parts", "every part of the level that the player stood in"},
    {"slowest", "the eight frames longest by the clock, in the order they came; of views, the worst first"},
    {"costliest", "the eight frames, or views, that took the most processor time, of the step and the drawing"},
    {"mostTriangles", "the eight views that send the most triangles, the worst first"},
    {"views", "how many views were drawn, each twice: the quicker drawing counts"},
    {"camera", "where the view's eye is, X Y Z in metres, and its yaw and pitch in degrees, as `camera` takes them"},
    {"firstDraw",
     "the first picture after warming: coveredFrames drawn before it, ms by the clock, cpuMs of every "
     "thread, allocations, and uploads, the meshes and textures it was the first to send"},
    {"loading", "frames, and seconds of the game's clock, before the game had loaded"},
    {"firstFrames", "the first frames after loading, as in slowest"},
};

template <class T>
T Percentile(std::vector<T> samples, size_t percent) {
    // Sorts its own copy, so the caller's samples keep the order of the frames. The rank is
    // rounded down: of 200 samples, the 99th percentile is at index 199 * 99 / 100 = 197 and the
    // 100th at 199. There must be at least one sample, or size() - 1 wraps round.
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

/// The median says how a frame usually goes; the 99th percentile and the worst say whether it hitches.
template <class T>
Json Spread(const std::vector<T>& samples) {
    return Json::Object()
        .Set("p50", Percentile(samples, 50))
        .Set("p99", Percentile(samples, 99))
        .Set("max", Percentile(samples, 100));
}

float ResidentMegabytes() {
    size_t allPages = 0, residentPages = 0;
    // The first two numbers of statm are the total and the resident size, both in pages: 25600
    // resident pages of 4096 bytes make 100 MiB.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return float(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A panel that is not there counts as not loaded yet.
bool Loaded() {
    return Refs().loadingPanel && Refs().loadingPanel->loaded;
}

}  // namespace

Json Legend(const Json& answer) {
    // A field of a row counts as shown when the first row of any list has it.
    std::vector<Json> rows;
    bool spreads = false;
    for (const auto& [key, value] : answer.Members()) {
        // Lists of plain values, such as `parts`, have no fields to explain and are passed over.
        if (value.IsArray() && !value.Items().empty() && value.Items().front().IsObject()) {
            rows.push_back(value.Items().front());
        }
        spreads = spreads || value.Find("p50");
    }
    Json legend = Json::Object();
    for (const auto& [field, meaning] : kLegend) {
        // The entry for p50, p99 and max names three figures in one key, so no field matches it.
        // It is shown when some member of the answer is a spread.
        const bool shown = std::string_view(field).starts_with("p50")
                               ? spreads
                               : answer.Find(field) ||
                                     std::ranges::any_of(rows, [&](const Json& row) { return bool(row.Find(field)); });
        if (shown) legend.Set(field, meaning);
    }
    return legend;
}

/// What a frame cost, when in the day and where in the shop it came, so that a hitch can be traced to what happened.
struct FrameCosts::Record {
    long frame;
    // The drawing's times stay 0 when nothing is drawn, so the sums below are then the step's
    // alone.
    float hour, stepMs, stepCpuMs, drawMs = 0, drawCpuMs = 0;
    uint64_t allocations;
    /// The game's thread in the step; every thread while drawing.
    KernelCounts step, draw;
    uint64_t drawAllocations = 0;
    DrawStats drawn;
    std::string where;

    float Ms() const { return stepMs + drawMs; }
    /// Unlike the clock, this leaves out the time that other programs took.
    float CpuMs() const { return stepCpuMs + drawCpuMs; }
    long MinorFaults() const { return step.minorFaults + draw.minorFaults; }
    long MajorFaults() const { return step.majorFaults + draw.majorFaults; }
    Json ToJson(bool draws) const {
        // The hour has a fraction: 13.75 gives 825 minutes, shown as 13:45. Seconds are cut off,
        // not rounded.
        const int minutes = int(hour * 60);
        Json row = Json::Object()
                       .Set("frame", int64_t(frame))
                       .Set("clock", fmt::format("{:02}:{:02}", minutes / 60, minutes % 60))
                       .Set("where", where)
                       .Set("frameMs", Ms())
                       .Set("stepMs", stepMs)
                       .Set("stepCpuMs", stepCpuMs)
                       .Set("drawMs", drawMs)
                       .Set("drawCpuMs", drawCpuMs)
                       .Set("allocations", allocations)
                       .Set("stepPageFaults", int64_t(step.minorFaults + step.majorFaults))
                       .Set("stepMinorFaults", int64_t(step.minorFaults))
                       .Set("stepMajorFaults", int64_t(step.majorFaults))
                       .Set("stepWaits", int64_t(step.waits))
                       .Set("stepPreemptions", int64_t(step.preemptions));
        // Without drawing, these three are left out, and so Legend does not explain them; drawMs,
        // drawCpuMs and drawAllocations stay in the row as 0.
        if (draws) {
            row.Set("drawMinorFaults", int64_t(draw.minorFaults))
                .Set("drawMajorFaults", int64_t(draw.majorFaults))
                .Set("firstVariants", drawn.firstVariants);
        }
        return row.Set("drawAllocations", drawAllocations)
            .Set("drawCalls", drawn.drawCalls)
            .Set("triangles", drawn.triangles);
    }
};

// Records are only appended, so a record's place in the list is also its frame number. The set
// holds each part once, sorted by name.
struct FrameCosts::Samples {
    std::vector<Record> records;
    std::set<std::string> parts;

    // std::invoke takes a pointer to a field, a pointer to a method or a lambda alike, so Report
    // can ask for stepMs and Ms in the same way.
    template <class Fn>
    auto Each(const Fn& field) const {
        // records.front() only names a type here and is never evaluated, so an empty list gives an
        // empty result.
        std::vector<std::decay_t<decltype(std::invoke(field, records.front()))>> values;
        for (const Record& record : records) values.push_back(std::invoke(field, record));
        return values;
    }
    /// The few frames that cost the most, in the order they came.
    template <class Cost>
    Json Slowest(Cost cost, bool draws) const {
        constexpr size_t kShown = 8;
        // Works on a copy, because the order of `records` must stay that of the frames.
        std::vector<Record> worst = records;
        const size_t shown = std::min(kShown, worst.size());
        // Only the front needs to be in order, so the rest is left unsorted. With fewer than eight
        // records, all of them are shown.
        std::ranges::partial_sort(worst, worst.begin() + long(shown), std::ranges::greater{}, cost);
        worst.resize(shown);
        // Back from order of cost to order of time: if frame 9 took 40 ms and frame 3 took 20 ms,
        // they were picked as 9, 3 and are listed as 3, 9.
        std::ranges::sort(worst, {}, &Record::frame);
        Json list = Json::Array();
        for (const Record& record : worst) list.Push(record.ToJson(draws));
        return list;
    }
};

FrameCosts::FrameCosts(Playtest& playtest, long count, bool drawing, bool loadingFirst)
    : test(playtest),
      frames(count),
      draws(drawing),
      afterLoading(loadingFirst),
      loading(loadingFirst),
      samples(std::make_unique<Samples>()) {
    // Once the game has loaded, there are no loading frames left to count, and the first frames
    // measured would not be the first after loading.
    if (loadingFirst && Loaded()) FailCommand("the game has loaded already: relaunch just before");
    // Room for the whole count is taken at once, so the list does not have to grow and move its
    // records between frames.
    samples->records.reserve(size_t(frames));
}

// Defaulted here rather than in the header, because unique_ptr can delete Samples only where the
// type is complete.
FrameCosts::~FrameCosts() = default;

void FrameCosts::Frame() {
    // The variable only has to exist: any value, even an empty one, turns the tracing of steps on.
    const bool traces = std::getenv("SHELFLIFE_TRACE_ALLOCATIONS") != nullptr;
    // A drawing allocates thousands of times in the driver, so only the one frame asked for is traced.
    const char* drawTrace = std::getenv("SHELFLIFE_TRACE_DRAW");
    // Loading frames leave no record, so this stays 0 until the first measured frame has been
    // stored.
    const long frame = long(samples->records.size());
    const uint64_t before = allocationCount;
    const double cpuBefore = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const KernelCounts kernelBefore = KernelCounts::Now(RUSAGE_THREAD);
    if (traces) std::cerr << "frame " << frame << std::endl;
    allocationTrace = traces;
    // Only the step is inside the timing. The trace is switched off straight after it, so that the
    // measuring code below is not traced.
    const float stepTime = Milliseconds([&] { test.Step(); });
    allocationTrace = false;
    const KernelCounts kernel = KernelCounts::Now(RUSAGE_THREAD) - kernelBefore;
    const float stepCpuTime = float(CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore);
    const uint64_t allocations = allocationCount - before;
    // Comes after the step's last reading, so its own time and allocations are not charged to the
    // step.
    test.Watch();
    // Asked after the step, so the step in which the game finishes loading is already measured, as
    // frame 0. The steps before it are run and counted, but their readings are dropped.
    if (loading && !Loaded()) {
        if (++loadingFrames > kMostLoadingFrames) FailCommand("the game never finished loading");
        if (draws) test.Draw().Finish();
        return;
    }
    // From here on the loading panel is not asked again, whatever becomes of it.
    loading = false;
    Record record{.frame = frame,
                  .hour = Refs().daynightManager->dayNightCycleVipPro->hour,
                  .stepMs = stepTime,
                  .stepCpuMs = stepCpuTime,
                  .allocations = allocations,
                  .step = kernel};
    if (draws) {
        const double drawCpuBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const KernelCounts drawKernelBefore = KernelCounts::Now(RUSAGE_SELF);
        const uint64_t drawBefore = allocationCount;
        // The variable holds a frame number, counted as in the records. If it is unset, no drawing
        // is traced; text that is not a number reads as 0 and so picks the first measured frame.
        allocationTrace = drawTrace && std::atol(drawTrace) == frame;
        // Finish belongs inside the timing, because drawMs runs until the picture is finished. The
        // drawing's counters are read outside it, around the whole.
        record.drawMs = Milliseconds([&] {
            Renderer& renderer = test.Draw();
            renderer.Finish();
            record.drawn = renderer.Stats();
        });
        allocationTrace = false;
        record.drawCpuMs = float(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - drawCpuBefore);
        record.draw = KernelCounts::Now(RUSAGE_SELF) - drawKernelBefore;
        record.drawAllocations = allocationCount - drawBefore;
    }
    // With no player, `where` stays empty, and the empty name is entered among the parts too.
    if (Refs().player) record.where = PartOf(Refs().player->transform->Position());
    // Has to come before the record is moved into the list, as the move takes `where` along.
    samples->parts.insert(record.where);
    samples->records.push_back(std::move(record));
    // Thrown only after the record is stored, so Report sees the full count. The test is for
    // equality right after a push, so the count must be at least 1.
    if (long(samples->records.size()) == frames) throw Done{};
}

// Needs at least one record, since neither a percentile nor a maximum exists for an empty list. It
// changes nothing in the object, and adds the loading and drawing figures only when those were
// asked for.
void FrameCosts::Report(Json& answer) const {
    const Samples& all = *samples;
    const std::vector<uint64_t> allocations = all.Each(&Record::allocations);
    Json parts = Json::Array();
    for (const std::string& part : all.parts) parts.Push(part);
    answer.Set("stepMs", Spread(all.Each(&Record::stepMs)))
        .Set("stepCpuMs", Spread(all.Each(&Record::stepCpuMs)))
        .Set("allocationsPerFrame", Percentile(allocations, 50))
        .Set("allocatingFrames", int64_t(std::ranges::count_if(allocations, [](uint64_t count) { return count > 0; })))
        .Set("allocationsTotal", std::accumulate(allocations.begin(), allocations.end(), uint64_t(0)))
        .Set("allocations", Spread(allocations))
        .Set("minorFaults", Spread(all.Each(&Record::MinorFaults)))
        .Set("majorFaults", Spread(all.Each(&Record::MajorFaults)))
        .Set("stepWaits", Spread(all.Each([](const Record& record) { return record.step.waits; })))
        .Set("rssMb", ResidentMegabytes())
        .Set("parts", std::move(parts))
        .Set("slowest", all.Slowest(&Record::Ms, draws))
        .Set("costliest", all.Slowest(&Record::CpuMs, draws));
    if (afterLoading) {
        Json first = Json::Array();
        // A count below five gives fewer rows. These frames are also among the spreads, so a hitch
        // right after loading shows in both places.
        for (size_t i = 0; i < std::min(kFirstFramesShown, all.records.size()); ++i) {
            first.Push(all.records[i].ToJson(draws));
        }
        // The seconds are game time, not time by the clock: 90 loading frames at 1/60 s each give
        // 1.5, however long they took to run.
        answer
            .Set("loading", Json::Object()
                                .Set("frames", int64_t(loadingFrames))
                                .Set("seconds", float(loadingFrames) * test.FrameSeconds()))
            .Set("firstFrames", std::move(first));
    }
    if (draws) {
        // Takes a pointer to a DrawStats field, so that one lambda serves both counts. They are
        // given as a maximum alone, not as a spread.
        const auto most = [&](int DrawStats::*field) {
            return std::ranges::max(all.Each([&](const Record& record) { return record.drawn.*field; }));
        };
        answer.Set("drawMs", Spread(all.Each(&Record::drawMs)))
            .Set("drawCpuMs", Spread(all.Each(&Record::drawCpuMs)))
            .Set("drawAllocations", Spread(all.Each(&Record::drawAllocations)))
            .Set("frameMs", Spread(all.Each(&Record::Ms)))
            .Set("drawCalls", most(&DrawStats::drawCalls))
            .Set("triangles", most(&DrawStats::triangles));
    }
}

}  // namespace sl

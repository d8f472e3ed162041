#include "playtest/Measuring.h"

#include <cstdlib>

#include "engine/core/Recycler.h"
#include "playtest/Allocations.h"
#include "playtest/Clocks.h"
#include "playtest/FrameCosts.h"
#include "playtest/Roaming.h"

namespace sl {
namespace {

/// Draws as behind the loading screen until nothing is left to prepare, then the first picture after that, which pays
/// for whatever a covered world does not prepare: it is reported on its own.
void WarmUp(Playtest& test, Json& answer) {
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
    const auto cpuTime = float(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore);
    allocationTrace = false;
    answer.Set("firstDraw", Json::Object()
                                .Set("coveredFrames", covered)
                                .Set("ms", firstTime)
                                .Set("cpuMs", cpuTime)
                                .Set("allocations", allocationCount - before)
                                .Set("uploads", uploads));
}

}  // namespace

void MeasureFrames(Playtest& test, const Measure& measure, Json& answer) {
    FrameCosts costs(test, measure.frames, measure.draws, measure.afterLoading);
    if (measure.afterLoading) {
        // The game's own window leaves a picture still being painted for a later frame.
        if (measure.draws) test.OpenRenderer(Renderer::LatePictures::LeaveOut);
    } else {
        // What the stage made in the covered world came after the loading screen had stocked the recycler.
        Recycler::Stock();
        if (measure.draws) WarmUp(test, answer);
    }
    // Whoever runs frames, the roaming player or the loop below, runs measured ones, until the last ends it.
    test.SetFraming([&] { costs.Frame(); });
    try {
        if (measure.roams) Roam(test);
        for (;;) test.Frames();
    } catch (const FrameCosts::Done&) {
    } catch (...) {
        test.SetFraming({});
        throw;
    }
    test.SetFraming({});
    costs.Report(answer);
    answer.Set("legend", Legend(answer));
}

}  // namespace sl

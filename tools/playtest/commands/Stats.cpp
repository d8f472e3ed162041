#include "playtest/Allocations.h"
#include "playtest/Measuring.h"

namespace sl {
namespace {

/// A count of nothing would pass for a frame that allocates nothing: one allocation planted here has to be seen once.
void CheckCounting() {
    const uint64_t before = allocationCount;
    void* volatile planted = ::operator new(1);
    ::operator delete(planted);
    if (allocationCount - before != 1) FailCommand("this build does not count allocations: measure with playtest");
}

void Stats(Playtest& test, Arguments& args, Json& answer) {
    Measure measure{.frames = std::lround(args.Real() * Playtest::kFrameRate)};
    if (measure.frames < 1) FailCommand("that is less than a frame");
    while (args.More()) {
        const int option = args.OneOf({"draw", "after-loading", "roam"});
        (option == 0 ? measure.draws : option == 1 ? measure.afterLoading : measure.roams) = true;
    }
    CheckCounting();
    MeasureFrames(test, measure, answer);
}

const Command kStats{"stats", "SECONDS [draw] [after-loading] [roam]", Stats};

}  // namespace
}  // namespace sl

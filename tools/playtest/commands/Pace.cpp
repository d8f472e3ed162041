/*
 * Sets the frame rate of the playtest, with zero jitter unless one is given.
 */
#include "playtest/Playtest.h"

namespace sl {
namespace {

void SetPace(Playtest& test, Arguments& args, Json&) {
    const float rate = args.Real();
    test.SetPace(rate, args.More() ? args.Real() : 0);
}

const Command kPace{"pace", "FPS [JITTER]", SetPace};

}  // namespace
}  // namespace sl

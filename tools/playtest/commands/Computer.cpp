/*
 * Registers a hurdle that taps the computer's Close button.
 */
#include "playtest/Fingers.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

const Hurdle kComputer{[](Playtest& test) { return TryTap(test, "Computer/Close"); }};

}  // namespace
}  // namespace sl

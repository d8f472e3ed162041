#pragma once

#include "playtest/Playtest.h"

namespace sl::bot {

// Each does one piece of its job, and answers false when there is nothing to do.

/// Takes what is in the hands to where it belongs.
bool PutAwayCarried(Playtest& test);
/// Picks up a delivered carton or piece of furniture that there is room for, or an empty carton.
bool FetchDelivery(Playtest& test);
bool PriceSomething(Playtest& test);
/// Picks up an extinguisher.
bool StartFirefighting(Playtest& test);

}  // namespace sl::bot

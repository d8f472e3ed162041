#pragma once

// What a relaunch must bring back, taken from the objects themselves rather than from the save.

namespace sl {

/// Takes stock of everything that is saved, for the next launch to be held to once it has loaded.
void ExpectAfterRelaunch();

}  // namespace sl

#pragma once

#include "playtest/Playtest.h"

namespace sl {

/// Takes the greeting and the lessons out of this launch, and counts the screens' own tutorials as seen.
void RemoveLessons();
/// Gets to the first goal, or stays on a later one, with the player free to move and none of the tutorial's props.
void StartPastTutorial(Playtest& test);

}  // namespace sl

#pragma once

#include "engine/ui/Inspection.h"
#include "playtest/Playtest.h"

// What of the words on the screen something drawn after them hides, taken from the frame as drawn.

namespace sl {

struct Cover {
    /// The share of the letters that it hides, from 0 to 1.
    float share = 0;
    /// What hides most of them. Null if nothing does.
    Ref<GameObject> by;
};

struct Covering {
    /// By what stays there.
    Cover lasting;
    /// By what passes over for a moment, as a toast does.
    Cover fleeting;
};

/// Compares `frame`, the frame as it is, with the frame drawn without what is drawn over each text's letters. One
/// result for each text; one that a panel covers whole is out of play and not measured.
std::vector<Covering> MeasureCovering(Playtest& test, const Bitmap& frame, const std::vector<VisibleText>& texts);

}  // namespace sl

#pragma once

#include <functional>
#include <string>

#include "engine/core/Rng.h"

namespace sl {

/// Damages a text a little. Most changes keep its syntax, so that they reach the code behind the parser.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng(seed) {}

    /// Makes from one to `mostChanges` changes.
    std::string Mutate(std::string text, int mostChanges = 3);
    /// A count, index or position at the edge of what its type can hold.
    std::string AbsurdNumber();

    Rng rng;

private:
    void Change(std::string& text);
};

/// Calls `round` with the mutators of the seeds 0 to `rounds` - 1. SHELFLIFE_FUZZ=FIRST-LAST in the environment runs
/// those seeds instead, and names each before it runs, so that a crash can be repeated.
void Fuzz(int rounds, const std::function<void(Mutator&)>& round);

}  // namespace sl

#pragma once

#include <cstdint>
#include <iterator>

namespace sl {

/// A stream of random numbers that is the same on every machine for one seed.
/// Rules draw from the scene's stream, Random(); drawing, sound and content make their own.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) : state(seed) {}

    uint32_t Next() {
        uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return uint32_t((z ^ z >> 31) >> 32);
    }
    /// From `low` to `high` - 1; `low` when that range is empty.
    int Range(int low, int high) {
        if (high <= low) return low;
        return int(low + int64_t(Next() * uint64_t(int64_t(high) - low) >> 32));
    }
    /// From `low` to `high`, both included.
    float Range(float low, float high) { return low + (high - low) * (float(Next() >> 8) / 0xFFFFFF); }
    /// One entry of a list. Throws when the list is empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, int(std::size(list))));
    }
    uint64_t State() const { return state; }

private:
    uint64_t state;
};

}  // namespace sl

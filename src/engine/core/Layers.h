#pragma once

#include <cstdint>
#include <initializer_list>

namespace sl {

/// One of 32 layers. The game names the others, with the collision matrix between them.
enum class Layer : uint8_t { Default = 0 };

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << unsigned(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= LayerMask(layer).bits;
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Has(Layer layer) const { return bits & LayerMask(layer).bits; }
    constexpr uint32_t Bits() const { return bits; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator~() const { return FromBits(~bits); }

private:
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    uint32_t bits = 0;
};

/// A mark that rules can test an object for. The game names the others.
enum class Tag : uint8_t { None = 0 };

}  // namespace sl

#pragma once

#include <compare>
#include <cstdint>

namespace sl {

enum class Build : uint8_t { Slim, Average, Broad, Round };
enum class Hair : uint8_t { Bald, Fringe, Buzz, Short, Quiff, Mohawk, Curly, Afro, Bob, Long, Ponytail, Pigtails, Bun };
enum class Top : uint8_t { Tee, Striped, Sweater, Hoodie, Jacket, Suit, Dungarees, Apron, Waistcoat, HiVis };
enum class Bottom : uint8_t { Trousers, Shorts, Skirt, Leggings };
enum class Hat : uint8_t { None, Cap, Beanie, Brimmed, Beret, Headscarf, Headphones, Visor, Paper };

/// Bits of Look::features.
namespace feature {
inline constexpr int kLashes = 1, kGlasses = 2, kShades = 4, kMoustache = 8, kBeard = 16, kFreckles = 32,
                     kWrinkles = 64, kEarrings = 128;
}

/// Everything that tells one person from another. Colours are 0xRRGGBB.
struct Look {
    Build build;
    /// In percent of the rig's.
    int height;
    uint32_t skin;
    Hair hair;
    uint32_t hairColor;
    Top top;
    uint32_t topColor;
    /// The second colour of the top (stripes, shirt, apron), and that of a hat.
    uint32_t accent;
    Bottom bottom;
    uint32_t bottomColor;
    uint32_t shoes;
    int features = 0;
    Hat hat = Hat::None;

    auto operator<=>(const Look&) const = default;
};

inline constexpr int kLookPacks = 4;
inline constexpr int kLooksPerPack = 12;
inline constexpr int kUniforms = 4;

const Look& CustomerLook(int pack, int variant);
/// The same person in a cashier's uniform: green apron; red diner stripes; blue waistcoat; yellow dungarees and cap.
Look InUniform(Look look, int uniform);
const Look& DriverLook();

}  // namespace sl

#pragma once

#include <compare>
#include <cstdint>

namespace sl {

enum class Physique : uint8_t { Slim, Average, Broad, Round };
enum class Hair : uint8_t { Bald, Fringe, Buzz, Short, Quiff, Mohawk, Curly, Afro, Bob, Long, Ponytail, Pigtails, Bun };
enum class Garment : uint8_t { Tee, Striped, Sweater, Hoodie, Jacket, Suit, Dungarees, Apron, Waistcoat, HiVis };
enum class Legwear : uint8_t { Trousers, Shorts, Skirt, Leggings };
enum class Hat : uint8_t { None, Cap, Beanie, Brimmed, Beret, Headscarf, Headphones, Visor, Paper };

/// Bits of PersonLook::features.
namespace feature {
inline constexpr int kLashes = 1, kGlasses = 2, kShades = 4, kMoustache = 8, kBeard = 16, kFreckles = 32,
                     kWrinkles = 64, kEarrings = 128;
}

/// Everything that tells one person from another. Colours are 0xRRGGBB.
struct PersonLook {
    Physique build;
    /// In percent of the rig's.
    int height;
    uint32_t skin;
    Hair hair;
    uint32_t hairColor;
    Garment top;
    uint32_t topColor;
    /// The second colour of the top (stripes, shirt, apron), and that of a hat.
    uint32_t accent;
    Legwear bottom;
    uint32_t bottomColor;
    uint32_t shoes;
    int features = 0;
    Hat hat = Hat::None;

    float Scale() const { return float(height) / 100; }
    auto operator<=>(const PersonLook&) const = default;
};

inline constexpr int kLookPacks = 4;
inline constexpr int kLooksPerPack = 12;
inline constexpr int kUniforms = 4;

const PersonLook& CustomerLook(int pack, int variant);
/// The same person in a cashier's uniform: green apron; red diner stripes; blue waistcoat; yellow dungarees and cap.
PersonLook InUniform(PersonLook look, int uniform);
const PersonLook& DriverLook();

}  // namespace sl

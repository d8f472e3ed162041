/*
 * Holds a fixed wardrobe: a table of customers by pack and variant, four uniforms that can be laid
 * over a look, and the driver. CustomerLook hands out a reference into the constant table, while
 * InUniform works on a copy, so dressing a customer never alters the table. Rows are filled by
 * position, in the order of PersonLook's members, and since the colours are all plain uint32_t,
 * two swapped ones still compile. A row that gives a hat but no features needs the explicit 0
 * between them. The five enums are opened side by side, so no two of them may share an enumerator
 * name.
 */
#include "content/models/people/PersonLook.h"

#include <array>

namespace sl {
namespace {

using namespace feature;
using enum Physique;
using enum Hair;
using enum Garment;
using enum Legwear;
using enum Hat;

// Skin.
constexpr uint32_t kFair = 0xFBD9C0, kPeach = 0xF5C5A0, kOlive = 0xE3B083, kTan = 0xCE9566, kAmber = 0xB57A4E,
                   kUmber = 0x96603C, kEbony = 0x75492F;
// Hair.
constexpr uint32_t kJet = 0x2A2530, kBrown = 0x5C3B26, kAuburn = 0x9A4526, kGinger = 0xDB7330, kBlond = 0xEDC465,
                   kGrey = 0xA9ACB5, kSnow = 0xECEAE6;
// Cloth.
constexpr uint32_t kRed = 0xE5484D, kCoral = 0xFF7F66, kOrange = 0xF58A2E, kYellow = 0xFFC83D, kLime = 0xA3CF4B,
                   kGreen = 0x3FA35F, kTeal = 0x12877A, kMint = 0x86DBC0, kSky = 0x6DBDF5, kBlue = 0x3D7BE0,
                   kDenim = 0x456A9E, kNavy = 0x2C3E66, kLilac = 0xB79AEB, kPlum = 0x7D4A96, kPink = 0xF78FB8,
                   kWine = 0x993450, kCream = 0xFFF4DF, kSand = 0xD9BB8A, kTweed = 0x94704C, kSlate = 0x697586,
                   kCoal = 0x383C48;

// clang-format off
constexpr std::array<std::array<PersonLook, kLooksPerPack>, kLookPacks> kCustomers{{
    {{  // Neighbours.
        {Average, 100, kPeach, Short,    kBrown,  Tee,       kRed,    kCream,  Trousers, kDenim, kCoal},
        {Slim,     97, kUmber, Afro,     kJet,    Sweater,   kYellow, kCream,  Skirt,    kTeal,  kRed,    kLashes | kEarrings},
        {Round,   100, kFair,  Short,    kGinger, Dungarees, kCream,  kDenim,  Trousers, kDenim, kTweed,  kBeard | kMoustache},
        {Average,  97, kOlive, Bob,      kJet,    Striped,   kCream,  kNavy,   Trousers, kRed,   kNavy,   kLashes},
        {Broad,   104, kEbony, Buzz,     kJet,    Jacket,    kOrange, kCream,  Trousers, kNavy,  kTweed,  kBeard},
        {Slim,     98, kFair,  Long,     kBlond,  Tee,       kPink,   kCream,  Trousers, kDenim, kCream,  kLashes},
        {Average,  98, kTan,   Bald,     kJet,    Sweater,   kPlum,   kMint,   Leggings, kNavy,  kCoal,   kLashes, Headscarf},
        {Round,    96, kAmber, Bun,      kBrown,  Jacket,    kCoral,  kCream,  Skirt,    kNavy,  kWine,   kLashes | kGlasses},
        {Slim,    103, kOlive, Quiff,    kJet,    Sweater,   kGreen,  kCream,  Trousers, kSand,  kTweed,  kGlasses},
        {Broad,   101, kTan,   Short,    kJet,    Tee,       kSky,    kRed,    Shorts,   kSand,  kNavy,   kMoustache, Cap},
        {Average,  98, kFair,  Curly,    kAuburn, Dungarees, kYellow, kGreen,  Shorts,   kGreen, kRed,    kLashes | kFreckles},
        {Round,   102, kUmber, Bald,     kJet,    Striped,   kTeal,   kCream,  Trousers, kCoal,  kCream,  kGlasses | kBeard},
    }},
    {{  // Students.
        {Slim,     94, kTan,   Short,    kJet,    Hoodie,    kBlue,   kYellow, Trousers, kCoal,  kRed,    0, Headphones},
        {Slim,     91, kFair,  Pigtails, kGinger, Striped,   kMint,   kCream,  Skirt,    kPlum,  kYellow, kLashes | kFreckles},
        {Average,  96, kEbony, Curly,    kJet,    Hoodie,    kRed,    kCream,  Shorts,   kNavy,  kCream},
        {Slim,     95, kPeach, Bob,      kLilac,  Jacket,    kCoal,   kPink,   Leggings, kWine,  kCoal,   kLashes | kEarrings},
        {Slim,     99, kFair,  Mohawk,   kGreen,  Jacket,    kCoal,   kYellow, Trousers, kRed,   kCoal,   kEarrings},
        {Average,  94, kAmber, Ponytail, kJet,    Tee,       kLime,   kCream,  Shorts,   kPlum,  kPink,   kLashes},
        {Round,    95, kOlive, Short,    kBrown,  Hoodie,    kOrange, kTeal,   Trousers, kDenim, kCream,  kGlasses, Beanie},
        {Slim,     92, kUmber, Pigtails, kJet,    Dungarees, kCream,  kPink,   Trousers, kPink,  kSky,    kLashes},
        {Average,  97, kPeach, Quiff,    kBlond,  Tee,       kTeal,   kYellow, Shorts,   kCoral, kCream,  kShades},
        {Slim,     93, kOlive, Long,     kJet,    Hoodie,    kLilac,  kCream,  Skirt,    kSlate, kCream,  kLashes | kGlasses},
        {Broad,    99, kAmber, Buzz,     kJet,    Striped,   kYellow, kBlue,   Trousers, kSlate, kBlue,   0, Cap},
        {Average,  94, kFair,  Long,     kBrown,  Sweater,   kSky,    kCoral,  Trousers, kNavy,  kCoral,  kLashes, Beanie},
    }},
    {{  // On the way to work.
        {Average, 103, kUmber, Buzz,     kJet,    Suit,      kSlate,  kYellow, Trousers, kSlate, kTweed,  kGlasses},
        {Slim,    100, kPeach, Bun,      kAuburn, Jacket,    kTeal,   kCream,  Skirt,    kTeal,  kCoal,   kLashes | kEarrings},
        {Round,   101, kFair,  Fringe,   kBrown,  Suit,      kNavy,   kRed,    Trousers, kNavy,  kCoal,   kMoustache},
        {Average,  99, kEbony, Bun,      kJet,    Jacket,    kYellow, kCream,  Trousers, kPlum,  kCream,  kLashes | kEarrings},
        {Broad,   104, kPeach, Short,    kBrown,  Dungarees, kRed,    kTweed,  Trousers, kTweed, kCoal,   kBeard | kMoustache, Beanie},
        {Slim,     98, kOlive, Bob,      kBrown,  Striped,   kCream,  kRed,    Leggings, kCoal,  kRed,    kLashes, Beret},
        {Slim,    104, kTan,   Quiff,    kJet,    Suit,      kWine,   kNavy,   Trousers, kCoal,  kTweed,  kBeard},
        {Average,  98, kAmber, Bald,     kJet,    Sweater,   kNavy,   kCoral,  Trousers, kSand,  kTweed,  kLashes | kGlasses, Headscarf},
        {Broad,   100, kFair,  Ponytail, kBlond,  Hoodie,    kGreen,  kCream,  Trousers, kCoal,  kOrange, kLashes},
        {Average, 101, kOlive, Short,    kJet,    Sweater,   kSky,    kCream,  Trousers, kSlate, kCoal,   kGlasses},
        {Round,    98, kTan,   Long,     kBrown,  Tee,       kOrange, kCream,  Skirt,    kDenim, kTweed,  kLashes | kShades},
        {Broad,   105, kEbony, Bald,     kJet,    Suit,      kSand,   kTeal,   Trousers, kSand,  kWine,   kShades | kBeard},
    }},
    {{  // Retired.
        {Round,    93, kFair,  Bun,      kSnow,   Jacket,    kLilac,  kCream,  Skirt,    kPlum,  kWine,   kLashes | kGlasses | kWrinkles},
        {Slim,     99, kPeach, Fringe,   kSnow,   Sweater,   kWine,   kCream,  Trousers, kTweed, kCoal,   kMoustache | kWrinkles},
        {Average,  98, kEbony, Buzz,     kGrey,   Jacket,    kTweed,  kMint,   Trousers, kNavy,  kTweed,  kBeard | kWrinkles, Brimmed},
        {Average,  93, kAmber, Curly,    kGrey,   Sweater,   kPink,   kCream,  Leggings, kSlate, kCream,  kLashes | kEarrings | kWrinkles},
        {Round,    99, kFair,  Short,    kSnow,   Striped,   kCream,  kNavy,   Trousers, kNavy,  kYellow, kBeard | kMoustache, Cap},
        {Slim,     94, kOlive, Bob,      kGrey,   Tee,       kMint,   kYellow, Skirt,    kCoral, kCream,  kLashes | kWrinkles, Brimmed},
        {Broad,    98, kTan,   Fringe,   kGrey,   Tee,       kCoral,  kCream,  Shorts,   kCream, kTweed,  kShades | kMoustache},
        {Round,    95, kUmber, Afro,     kGrey,   Jacket,    kGreen,  kYellow, Skirt,    kCoal,  kRed,    kLashes | kGlasses | kEarrings},
        {Slim,     97, kOlive, Short,    kGrey,   Suit,      kTweed,  kGreen,  Trousers, kSlate, kCoal,   kGlasses | kWrinkles, Beret},
        {Average,  94, kPeach, Bob,      kSnow,   Hoodie,    kTeal,   kPink,   Trousers, kTeal,  kPink,   kLashes | kWrinkles, Visor},
        {Round,    97, kAmber, Bald,     kSnow,   Sweater,   kBlue,   kCream,  Trousers, kSand,  kTweed,  kBeard | kMoustache | kGlasses},
        {Slim,     95, kTan,   Ponytail, kSnow,   Dungarees, kSky,    kOrange, Trousers, kOrange, kGreen, kLashes | kWrinkles},
    }},
}};
// clang-format on

}  // namespace

// Both indices go through at(), which throws std::out_of_range instead of reading past a row; a
// negative one turns into a huge unsigned number and throws as well. pack runs from 0 to 3 and
// variant from 0 to 11, so (1, 4) is the student with the green mohawk and a height of 99. The
// reference points into constant data and stays valid for the whole run.
const PersonLook& CustomerLook(int pack, int variant) {
    // The arrays are sized by kLookPacks and kLooksPerPack, not by the rows written. Raising a
    // count without adding rows still compiles and leaves zeroed looks, whose height of 0 gives a
    // Scale() of 0.
    return kCustomers.at(pack).at(variant);
}

// Overwrites the clothes and keeps the person: build, height, skin, hair, features and shoes pass
// through. Customer (0, 0) in uniform 1 swaps the red tee and denim trousers for cream with red
// stripes and red trousers and gains a Paper hat, but keeps the brown hair and the coal shoes.
// Putting on a second uniform replaces the first without a trace, as the same members are set each
// time.
PersonLook InUniform(PersonLook look, int uniform) {
    struct Uniform {
        Garment top;
        // The accent also colours the hat. Dungarees draw their bib in the accent, so it has to
        // equal the trousers for the two to look like one piece; the customers in dungarees keep
        // to this too.
        uint32_t topColor, accent, trousers;
        Hat hat;
    };
    // The position in this table is the uniform's number, so a new row belongs at the end,
    // together with a higher kUniforms. None takes a hat away: customer (0, 9) loses the cap in
    // uniform 2.
    constexpr std::array<Uniform, kUniforms> kDresses{{{Apron, kCream, kTeal, kCoal, Visor},
                                                       {Striped, kCream, kRed, kRed, Paper},
                                                       {Waistcoat, kCream, kNavy, kNavy, None},
                                                       {Dungarees, kPlum, kYellow, kYellow, Cap}}};
    // Throws std::out_of_range for a number outside 0 to 3.
    const Uniform& dress = kDresses.at(uniform);
    look.top = dress.top;
    look.topColor = dress.topColor;
    look.accent = dress.accent;
    // Skirts, shorts and leggings give way to trousers in every uniform, which is why the table
    // has no column for the legwear.
    look.bottom = Trousers;
    look.bottomColor = dress.trousers;
    // A headscarf stays on, whatever the uniform. The customers who wear one have Bald hair, so
    // another hat would leave the head bare. It still follows the new accent: for customer (0, 6)
    // that goes from mint to teal in uniform 0.
    if (look.hat != Headscarf) look.hat = dress.hat;
    return look;
}

const PersonLook& DriverLook() {
    // Filled by position like the customers. The accent makes the vest and the cap orange, over a
    // navy shirt and navy shorts, and the height of 103 gives a Scale() of 1.03. The object has to
    // be static, because the function returns a reference to it.
    static constexpr PersonLook kDriver{Broad,   103,    kTan,  Short,  kBrown,     HiVis, kNavy,
                                        kOrange, Shorts, kNavy, kTweed, kMoustache, Cap};
    return kDriver;
}

}  // namespace sl

/*
 * Models the skull and the face on it. Skull is the reference shape: the face parts here, and the
 * hair and hats, take sections of it and stand off by a small lift, so changing a ring moves them
 * all. Head builds the skull and then calls the face methods in an order that matters, because
 * each part lands on the builder's current joint. Detail falls with distance through `near` and
 * `distant`.
 */
#include "content/models/people/Rig.h"
#include "content/models/people/Sculptor.h"

namespace sl {
namespace {

constexpr uint32_t kInk = 0x2B1E22;
constexpr Vec2 kEye{0.072f, rig::kEyes.y};
constexpr float kBeardThickness = 0.009f;

}  // namespace

// The rings must stay listed from the top down, since Section searches them that way and Scalp
// uses their indices as its rows. The first and last have no size and close the shape. It is built
// on the first call and shared from then on.
const Sculptor::Rings& Sculptor::Skull() {
    static const Rings skull{{1.775f, 0, 0},
                             {1.75f, 0.1f, 0.096f},
                             {1.685f, 0.166f, 0.157f},
                             {1.59f, 0.19f, 0.178f},
                             {1.495f, 0.19f, 0.178f},
                             {1.42f, 0.158f, 0.153f, 0.007f},
                             {1.378f, 0.095f, 0.1f, 0.018f},
                             {1.365f, 0, 0, 0.02f}};
    return skull;
}

void Sculptor::Head() {
    m.Joint(rig::Head).Paint(Skin());
    // From afar, nobody sees a skull under its hair, whose top rows always cover the skull's top two; and a distant
    // chin is a point.
    const bool covered = !near && look.hair > Hair::Fringe && look.hair != Hair::Mohawk;
    // Starts one ring lower when covered from far and two when covered from afar, which leaves the
    // top open under the hair.
    Rings skull(Skull().begin() + (covered ? 1 + distant : 0), Skull().end());
    // Removes the ring at 1.378 and keeps the closing point, so the jaw runs straight from 1.42 to
    // the chin.
    if (distant) skull.erase(skull.end() - 2);
    // The same number of sides as Scalp uses, so that the columns of hair and skull line up.
    Column(skull, Sides(16));
    const Color rosy = Skin() * Color{1, 0.86f, 0.84f};
    const bool earsShow = look.hat != Hat::Headscarf && look.hair != Hair::Bob && look.hair != Hair::Long;
    if (near) {
        m.Paint(Lerp(Skin(), rosy, 0.7f)).Ellipsoid({0, 1.508f, 0.178f}, {0.028f, 0.023f, 0.027f}, 6);
        m.Mirror([&] {
            if (earsShow) m.Ellipsoid({0.192f, 1.535f, 0}, {0.026f, 0.04f, 0.026f}, 5);
            m.Paint(rosy);
            Oval(Skull(), {0.118f, 1.497f}, {0.027f, 0.017f}, 0.002f, 8);
            m.Paint(Skin().Shaded(0.7f));
            if (Has(feature::kFreckles)) {
                for (Vec2 spot : {Vec2{0.085f, 1.503f}, {0.105f, 1.492f}, {0.122f, 1.506f}})
                    Oval(Skull(), spot, Vec2(0.0045f), 0.004f, 4);
            }
            if (Has(feature::kWrinkles)) {
                for (float fan : {-0.014f, 0.012f}) {
                    // Each crease is a sliver that widens from a point near the eye, and `fan / 3`
                    // against `fan` makes the two spread apart outwards.
                    Decal(
                        Skull(),
                        {{0.113f, kEye.y + fan / 3}, {0.138f, kEye.y + fan - 0.003f}, {0.138f, kEye.y + fan + 0.003f}},
                        0.002f);
                }
            }
            if (Has(feature::kEarrings)) m.Paint(0xFFCF4A).Gloss(1).Sphere({0.2f, 1.482f, 0.008f}, 0.018f, 4);
        });
    }
    // Whiskers and Glasses rely on the head joint set above, so they come before Eyes and Mouths,
    // which switch joints.
    Whiskers();
    Glasses();
    Eyes();
    Mouths();
}

void Sculptor::Eyes() {
    // A loop rather than Mirror, because each brow goes to a joint of its own.
    for (float side : {-1.f, 1.f}) {
        const Vec2 eye{kEye.x * side, kEye.y};
        // From afar, the brows are a pixel and the face reads as well without them.
        if (!distant) {
            m.Push({}, {}, {side, 1, 1}).Joint(side < 0 ? rig::LeftBrow : rig::RightBrow);
            m.Paint(HairColor().Shaded(0.72f));
            const float y = rig::kBrow.y - 0.008f, weight = Has(feature::kLashes) ? 0.009f : 0.015f;
            Decal(Skull(),
                  {{0.108f, y - 0.006f},
                   {0.08f, y + weight},
                   {0.044f, y + weight - 0.003f},
                   {0.042f, y - 0.003f},
                   {0.078f, y}},
                  0.007f);
            m.Pop();
        }
        // Shades hide the eyes, but the brows above are still made.
        if (Has(feature::kShades)) continue;

        m.Joint(rig::Eyes).Paint(kInk);
        if (!near) {
            Oval(Skull(), eye, {0.024f, 0.033f}, 0.003f, distant ? 4 : 6);
            continue;
        }
        // The layers of a near eye rise in steps of 0.002 so that each covers the one below. This
        // dark one sits 0.005 higher than the white, so it shows as a lid line: its top is at
        // 0.041 above the eye's centre, the white's at 0.035.
        Oval(Skull(), eye + Vec2(0, 0.005f), {0.032f, 0.036f}, 0.002f, 10);
        if (Has(feature::kLashes)) {
            m.Push({}, {}, {side, 1, 1});
            Decal(Skull(), {kEye + Vec2(0.047f, 0.032f), kEye + Vec2(0.012f, 0.034f), kEye + Vec2(0.028f, 0.008f)},
                  0.003f);
            m.Pop();
        }
        m.Paint(kWhite);
        Oval(Skull(), eye, {0.031f, 0.035f}, 0.004f, 10);
        m.Paint(kInk);
        // `side` shifts both pupils towards the nose. The highlight below sits a further 0.007
        // along x for both eyes alike, as if lit from one place.
        Oval(Skull(), eye - Vec2(0.004f * side, 0), {0.022f, 0.028f}, 0.006f, 10);
        m.Paint(kWhite).Glow(0.8f);
        Oval(Skull(), eye + Vec2(0.007f - 0.004f * side, 0.011f), Vec2(0.0075f), 0.008f, 5);
        m.Glow(0);
    }
}

void Sculptor::Mouths() {
    // Upright, so that they stay clear of the chin at any size.
    const Ring lips =
        Section(Skull(), rig::kMouth.y + 0.006f, Has(feature::kBeard) ? kBeardThickness + 0.003f : 0.002f);
    // Two rings of the same size make an upright tube, so Section returns the same width and depth
    // at any height.
    const Rings muzzle{lips, {0, lips.halfWidth, lips.halfDepth, lips.z}};
    const auto shape = [&](std::vector<Vec2> outline, float lift) {
        for (Vec2& corner : outline) corner.y += rig::kMouth.y;
        Decal(muzzle, outline, lift);
    };
    const Color inside = Color::Hex(0x6E2430);
    m.Joint(rig::Smile).Paint(inside);
    // The second corner dips, so this outline is not quite convex. It works because Decal's cuts,
    // 0-5-6, 0-1-5, 1-4-5, 1-2-4 and 2-3-4, stay clear of the dip; check them again after adding
    // or moving a corner.
    shape({{0.048f, 0.012f},
           {0, 0.006f},
           {-0.048f, 0.012f},
           {-0.036f, -0.01f},
           {-0.015f, -0.021f},
           {0.015f, -0.021f},
           {0.036f, -0.01f}},
          0.002f);
    if (near) {
        m.Paint(kWhite);
        shape({{0.038f, 0.0085f}, {0, 0.004f}, {0, -0.003f}, {0.03f, 0.001f}}, 0.004f);
        shape({{0, 0.004f}, {-0.038f, 0.0085f}, {-0.03f, 0.001f}, {0, -0.003f}}, 0.004f);
    }
    m.Joint(rig::Frown).Paint(inside);
    // A frown bends too far for one convex patch, so it is made of two halves that meet at the
    // middle.
    shape({{0.036f, -0.016f}, {0.02f, 0.003f}, {0, 0.008f}, {0, -0.005f}}, 0.002f);
    shape({{0, 0.008f}, {-0.02f, 0.003f}, {-0.036f, -0.016f}, {0, -0.005f}}, 0.002f);
    m.Joint(rig::Gasp);
    Oval(muzzle, {0, rig::kMouth.y - 0.008f}, {0.025f, 0.028f}, 0.002f, Sides(8));
    // Hairdo and Headwear follow without choosing a joint, and would otherwise hang on the gasping
    // mouth.
    m.Joint(rig::Head);
}

void Sculptor::Glasses() {
    if (!Has(feature::kGlasses | feature::kShades)) return;
    constexpr float kLift = 0.016f;
    const int sides = near ? 10 : distant ? 4 : 6;
    m.Mirror([&] {
        m.Paint(Has(feature::kLashes) ? 0xB8324B : 0x33384A);
        m.Loft(2, sides, true, [&](int row, int column) {
            // The angle runs backwards because the rows go outwards here, not down as in Column;
            // this keeps the frame facing forward.
            const float angle = -2 * kPi * column / sides, radius = row ? 0.055f : 0.045f;
            return OnFront(Skull(), kEye + radius * Vec2(-std::sin(angle), 0.92f * std::cos(angle)), kLift);
        });
        Decal(Skull(),
              {{0.024f, kEye.y + 0.012f}, {0, kEye.y + 0.016f}, {0, kEye.y + 0.006f}, {0.024f, kEye.y + 0.002f}},
              kLift);
        // The arm of the glasses, from the side of the head at a quarter turn to the frame. Only
        // its last column takes the frame's lift.
        m.Loft(2, 3, false, [&](int row, int column) {
            return Around(Section(Skull(), kEye.y + 0.016f - row * 0.011f, column == 2 ? kLift : 0.008f),
                          -0.25f + column * 0.0725f);
        });
        if (!Has(feature::kShades)) return;
        m.Paint(0x30405C).Gloss(1);
        // Wider than the frame's inner rim of 0.045 and slightly behind it, so no gap shows
        // between them.
        Oval(Skull(), kEye, {0.048f, 0.045f}, kLift - 0.002f, sides);
    });
}

void Sculptor::Whiskers() {
    m.Paint(HairColor());
    if (Has(feature::kBeard)) {
        constexpr float kEdge[] = {1.473f, 1.468f, 1.478f, 1.52f, 1.58f};
        // The 2 is above every edge, so row 0 always takes the edge height. There is no fifth
        // entry: row 4 has to return before this is read.
        constexpr float kRows[] = {2, 1.495f, 1.42f, 1.378f};
        const int step = near ? 1 : distant ? 4 : 2;
        // The steps 1, 2 and 4 all divide 8, giving 9, 5 or 3 columns that always include both
        // ends and the middle of the chin.
        m.Loft(5, 8 / step + 1, false, [&](int row, int column) {
            const int sixteenths = column * step - 4;
            if (row == 4) return Vec3(0, 1.33f, 0.07f);
            const Ring ring = Section(Skull(), std::min(kRows[row], kEdge[std::abs(sixteenths)]), kBeardThickness);
            return Around(ring, sixteenths / 16.f) + (row == 3 ? Vec3(0, -0.02f, 0.025f) : Vec3{});
        });
    }
    if (!Has(feature::kMoustache)) return;
    const int sides = near ? 5 : distant ? 3 : 4;
    m.Paint(HairColor().Shaded(0.9f)).Mirror([&] {
        m.Push({0.03f, 1.478f, 0.178f}, {0, 14, -12}).Ellipsoid({}, {0.038f, 0.016f, 0.016f}, sides).Pop();
    });
}

}  // namespace sl

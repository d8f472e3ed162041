/*
 * Builds an extinguisher tank and the rack that holds two of them, each made once in a static
 * local and shared by later callers. Both draw their emblems with Flame. Nozzle, dial, shelf and
 * slot are taken from the header's constants, so the mesh moves along when those change.
 */
#include "content/models/upkeep/ExtinguisherModels.h"

namespace sl {
namespace {

constexpr Color kRed = Color::Hex(0xE0282E), kInk = Color::Hex(0x22262E), kSteel = Color::Hex(0xC9D0D8);
constexpr Color kPaper = Color::Hex(0xFFF8EC), kBrass = Color::Hex(0xE3B23C);

void Flame(Joinery& m, Color color, Vec3 foot, float height) {
    const std::vector<Vec2> outline = {{0, 0},          {0.2f, 0.05f},  {0.34f, 0.22f}, {0.35f, 0.42f},
                                       {0.24f, 0.66f},  {0.17f, 0.53f}, {0.1f, 0.78f},  {-0.08f, 1},
                                       {-0.11f, 0.76f}, {-0.3f, 0.52f}, {-0.35f, 0.3f}, {-0.23f, 0.07f}};
    // The outline is 1 high and 0.7 wide with its foot at the origin, so a height of 0.25 gives a
    // width of 0.175. Z is not scaled, which keeps the thickness at 0.004 for any size.
    m.Push(foot, {}, {height, height, 1}).Paint(color).Extrude({}, outline, 0.004f).Pop();
}

}  // namespace

const DetailedMesh& TankMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        const int sides = m.detailed ? 16 : 7;
        m.Paint(kInk).Cylinder({}, 0.09f, 0.035f, sides);
        m.Paint(kRed).Gloss(0.75f).Lathe(
            {}, {{0.086f, 0.035f}, {0.086f, 0.37f}, {0.078f, 0.41f}, {0.056f, 0.445f}, {0.024f, 0.465f}}, sides);
        // The label is 0.0015 wider in radius than the tank, so that the two surfaces do not
        // flicker through each other.
        m.Paint(kPaper).Gloss(0.2f).Lathe({}, {{0.0875f, 0.14f}, {0.0875f, 0.3f}}, sides);
        // The turn points the profile along +Z. It widens up to the nozzle and then runs back to
        // the axis, which makes the mouth of the horn hollow.
        m.Paint(kInk)
            .Push({0, kTankNozzle.y, 0.11f}, {90, 0, 0})
            .Lathe({}, {{0.014f, 0}, {0.04f, kTankNozzle.z - 0.11f}, {0, 0.06f}}, m.detailed ? 10 : 5)
            .Pop();
        m.Paint(kBrass)
            .Gloss(0.8f)
            .Cylinder({0, 0.46f, 0}, 0.022f, 0.075f, 8)
            .Tube({0, kTankNozzle.y, 0}, {0, kTankNozzle.y, 0.115f}, 0.012f);
        // The coarse tank ends here, so a part that must show in both versions belongs above.
        if (!m.detailed) return;
        m.Paint(kSteel).Push({0, 0.56f, -0.04f}, {16, 0, 0}).BevelBox({}, {0.03f, 0.012f, 0.14f}, 0.004f).Pop();
        m.Paint(kInk).BevelBox({0, 0.52f, -0.06f}, {0.03f, 0.012f, 0.1f}, 0.004f);
        m.Push(kTankDial + kForward * 0.003f, {90, 0, 0}).Paint(kSteel).Cylinder({}, 0.046f, 0.04f, 16).Pop();
        // Turned round to face -Z, 0.001 before the steel casing.
        m.Push(kTankDial + kForward * 0.002f, {0, 180, 0}).Gloss(0);
        m.Dot(kPaper, {}, 0.039f, 16).Pop();
        // The flames are on opposite sides. A tank turned by the 40 degrees of kTankRackTurn shows
        // the first one straight ahead, as -40 + 40 = 0.
        for (const float yaw : {-40.f, 140.f}) {
            m.Push({}, {0, yaw, 0});
            Flame(m, kRed, {0, 0.175f, 0.088f}, 0.09f);
            m.Pop();
        }
    });
    return mesh;
}

const DetailedMesh& TankRackMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        const Vec3 low = kTankRackExtent.min, high = kTankRackExtent.max;
        // With the present extent, the back panel's face is at z = -0.14 and the sign starts at a
        // height of 1.16.
        const float face = low.z + kTankRackBack, signFoot = high.y - 0.34f;
        m.Gloss(0.4f);
        m.Block(kInk, {low.x + 0.02f, 0, low.z}, {high.x - 0.02f, 0.06f, high.z - 0.03f});
        m.Block(kRed, {low.x, 0.06f, low.z}, {high.x, kTankRackShelf, high.z}, 0.02f);
        m.Block(kRed, {low.x, kTankRackShelf, low.z}, {high.x, high.y, face}, 0.02f);
        m.Backdrop(kPaper, {low.x + 0.04f, kTankRackShelf}, {high.x - 0.04f, signFoot}, face + 0.002f, 0.85f);
        Flame(m, kPaper, {0, signFoot + 0.04f, face + 0.002f}, 0.25f);
        // Lies 0.004 further out than the pale flame, a whole thickness of it, so the small one
        // stays visible on top.
        Flame(m, Color::Hex(0xFFB020), {0, signFoot + 0.06f, face + 0.006f}, 0.12f);
        m.Mirror([&] {
            m.Paint(kInk).Disc(kTankRackSlot + kUp * 0.002f, 0.11f, 12);
            // Leaves just this lambda; the shading after the mirror still runs for the coarse
            // rack.
            if (!m.detailed) return;
            m.Block(kSteel, {kTankRackSlot.x - 0.05f, 0.84f, face}, {kTankRackSlot.x + 0.05f, 0.87f, -0.06f}, 0.005f);
            // Each door starts 0.012 from the middle, which leaves a gap of 0.024 between the two.
            m.Block(kRed.Shaded(0.86f), {0.012f, 0.11f, high.z - 0.01f},
                    {high.x - 0.05f, kTankRackShelf - 0.05f, high.z + 0.006f}, 0.005f);
            m.Block(kSteel, {0.04f, 0.24f, high.z}, {0.06f, 0.34f, high.z + 0.02f}, 0.005f);
        });
        m.ShadeByHeight(0, 0.35f);
    });
    return mesh;
}

}  // namespace sl

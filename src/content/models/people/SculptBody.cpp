/*
 * Builds the body from the neck down out of stacked rings: the trunk and its clothes, the seat or
 * skirt, the arms and the legs, with less detail the less near the level is. Torso has to run
 * first, as it fills trunk, the outline from which Band, Panel, Collar and Skirt take their shape;
 * Arm and Leg need only the look and do one side per call. Paint, glow, gloss and joint are
 * settings of the builder that last until changed, so a part must not leave one on for the next.
 * Pieces tuck into each other rather than share an edge.
 */
#include "content/models/people/Rig.h"
#include "content/models/people/Sculptor.h"

namespace sl {
namespace {

constexpr float kCollar = 1.355f;
constexpr float kWaist = 0.93f;
constexpr float kHem = 0.82f;
constexpr int kTrunkSides = 12;
constexpr uint32_t kLinen = 0xFFF8EC;

// chest and belly are added to the trunk's half-widths, so 0 is average; limbs is a factor, so 1
// is.
struct Girth {
    float chest, belly, limbs;
};

Girth GirthOf(Physique build) {
    // In the order of Physique, whose value is the index; a new build needs a row here.
    constexpr Girth kGirths[] = {{-0.012f, -0.018f, 0.9f}, {0, 0, 1}, {0.022f, 0.012f, 1.16f}, {0.018f, 0.055f, 1.14f}};
    return kGirths[int(build)];
}

// A garment left out of this list gets short sleeves and bare arms.
bool HasLongSleeves(Garment top) {
    return top == Garment::Sweater || top == Garment::Hoodie || top == Garment::Jacket || top == Garment::Suit ||
           top == Garment::Waistcoat;
}

}  // namespace

void Sculptor::Torso() {
    const auto [chest, belly, limbs] = GirthOf(look.build);
    // Each ring is a height, a half-width, a half-depth and a shift forward. The shift lets a
    // belly grow mostly to the front: Round adds 0.055 at 0.99, which takes the front from 0.125
    // to 0.2075 but the back only from 0.125 to 0.1525.
    trunk = {{kCollar, 0.065f, 0.06f},
             {1.3f, 0.165f + chest, 0.098f + chest / 2},
             {1.18f, 0.183f + chest, 0.128f + chest, chest / 3},
             {0.99f, 0.168f + belly, 0.125f + belly, belly / 2},
             {kHem, 0.185f + belly / 2, 0.13f + belly / 2, belly / 4}};
    const size_t mark = m.Mark();
    m.Joint(rig::Chest).Paint(Skin().Shaded(0.85f));
    // Reaches down to 1.33, below the collar at 1.355, so that no gap opens around the neck.
    Column({{1.41f, 0.06f, 0.056f}, {1.33f, 0.064f, 0.058f}}, BodySides(8));
    Dress();
    // Has to follow Dress, so that the clothes below the waist move with the hips, as the trunk
    // there does.
    JointBelow(kWaist, rig::Hips, mark);

    m.Joint(rig::Hips).Paint(look.bottomColor);
    // Leggings come with a short skirt, so neither of these needs a seat.
    if (look.bottom == Legwear::Skirt || look.bottom == Legwear::Leggings) return Skirt();
    const size_t seat = m.Mark();
    // Starts 0.01 above the hem and slightly inside it, hidden by the top, and closes to a point
    // between the legs.
    Column({Section(trunk, kHem + 0.01f, -0.007f), {0.73f, 0.09f + 0.08f * limbs, 0.09f * limbs}, {0.67f, 0, 0}},
           BodySides(kTrunkSides));
    // Lit like the legs, so that no seam shows between them.
    m.Edit([](Vertex& vertex) { vertex.normal = Normalized(Flat(vertex.normal) - kUp * 0.1f); }, seat);
}

// A strip of cloth right round the trunk, held off it by grow. It takes over the trunk's own rings
// between its edges, so that it bends where the trunk does and never sinks into it. Rings level
// with an edge are skipped, since that edge adds its own.
void Sculptor::Band(float top, float bottom, float grow) {
    Rings rings{Section(trunk, top, grow)};
    for (const Ring& ring : trunk) {
        if (ring.y < top && ring.y > bottom) rings.push_back(Section(trunk, ring.y, grow));
    }
    rings.push_back(Section(trunk, bottom, grow));
    Column(rings, BodySides(kTrunkSides));
}

// A strip that covers part of the way round. Widths and center are shares of a full turn, counted
// from the front: 0.5 is the middle of the back, and a width of 0.25 is a quarter of the trunk.
// Like Band, it stops at each of the trunk's rings on the way down.
void Sculptor::Panel(float top, float bottom, float topWidth, float bottomWidth, float center, float grow) {
    std::vector<float> heights{top};
    for (const Ring& ring : trunk) {
        if (ring.y < top && ring.y > bottom) heights.push_back(ring.y);
    }
    heights.push_back(bottom);
    const float widest = std::max(topWidth, bottomWidth);
    // Wide panels need more columns to follow the curve. At least two are required, as the step
    // below divides by columns - 1. The apron, 0.36 at its widest, gets five when near, which puts
    // its lower corners and columns at -0.18, -0.09, 0, 0.09 and 0.18 of a turn.
    const int columns = widest < (distant ? 0.08f : 0.06f) ? 2 : widest < 0.16f || !near ? 3 : 5;
    m.Loft(int(heights.size()), columns, false, [&](int row, int column) {
        const float width = Lerp(topWidth, bottomWidth, InverseLerp(top, bottom, heights[row]));
        return Around(Section(trunk, heights[row], grow), center + width * (column / (columns - 1.f) - 0.5f));
    });
}

void Sculptor::Dress() {
    const Color cloth = Color::Hex(look.topColor);
    const auto buttons = [&](std::initializer_list<Vec2> places) {
        if (!near) return;
        m.Paint(0xFFD76A);
        for (Vec2 place : places) Oval(trunk, place, Vec2(0.014f), 0.014f, 6);
    };
    // Two straps in front and two behind. They are twice as wide at the top because widths are
    // shares of a turn, and the trunk is far thinner at the collar.
    const auto straps = [&](float bottom, float width) {
        for (float center : {-0.08f, 0.08f, -0.42f, 0.42f}) Panel(kCollar - 0.01f, bottom, width * 2, width, center);
    };
    if (look.top == Garment::Striped) {
        // Eight edges make seven stripes. Even ones have the colour of the cloth, so it is at both
        // the collar and the hem.
        constexpr float kEdges[] = {kCollar, 1.24f, 1.18f, 1.115f, 1.055f, 0.99f, 0.925f, kHem};
        for (int i = 0; i < 7; ++i) {
            m.Paint(i % 2 ? Accent() : cloth);
            Band(kEdges[i], kEdges[i + 1]);
        }
        // The stripes already cover the whole trunk, so the plain layer below is not needed.
        return;
    }
    m.Paint(cloth);
    Band(kCollar, kHem);
    // The cases start with the accent set and change the paint only where they need another
    // colour. Where layers overlap, the one with the larger grow shows.
    m.Paint(Accent());
    switch (look.top) {
        case Garment::Tee:
            Oval(trunk, {0, 1.13f}, Vec2(0.058f), 0.008f, BodySides(10));
            m.Paint(cloth);
            // Turns the disc into a ring by covering its middle, 0.004 further out.
            if (near) Oval(trunk, {0, 1.13f}, Vec2(0.03f), 0.012f, 4);
            break;
        case Garment::Sweater:
            Collar(Accent());
            m.Paint(cloth.Shaded(0.82f));
            Band(kHem + 0.05f, kHem, 0.004f);
            break;
        case Garment::Hoodie:
            if (!distant) {
                for (float center : {-0.035f, 0.035f}) Panel(1.32f, 1.17f, 0.012f, 0.009f, center);
            }
            m.Paint(cloth.Shaded(0.84f));
            Panel(1.02f, 0.87f, 0.14f, 0.22f);
            m.Push({0, 1.335f, -0.055f}, {-18, 0, 0}).Ellipsoid({}, {0.15f, 0.065f, 0.135f}, BodySides(8)).Pop();
            break;
        case Garment::Jacket:
            Panel(kCollar, kHem, 0.15f, 0.09f);
            m.Paint(cloth.Shaded(0.8f));
            for (float center : {-0.085f, 0.085f}) Panel(kCollar, 1.14f, 0.11f, 0.01f, center, 0.011f);
            break;
        case Garment::Suit:
            // The tie stands 0.012 off the trunk so that it lies over the shirt front, which is
            // drawn after it.
            Panel(1.335f, 1.1f, 0.022f, 0.045f, 0, 0.012f);
            m.Paint(kLinen);
            Panel(kCollar, 1.04f, 0.21f, 0.02f);
            Collar(Color::Hex(kLinen));
            buttons({{0, 0.98f}});
            break;
        case Garment::Dungarees:
            Band(0.99f, kHem, 0.004f);
            Panel(1.18f, 0.99f, 0.2f, 0.22f);
            straps(0.99f, 0.035f);
            buttons({{-0.085f, 1.16f}, {0.085f, 1.16f}});
            break;
        case Garment::Apron:
            Band(1.01f, 0.98f, 0.004f);
            // Runs on below the hem, over the top of the legs. Its lower part follows the hips, as
            // Torso hands everything below the waist to them.
            Panel(1.22f, 0.7f, 0.17f, 0.36f, 0, 0.009f);
            straps(1.0f, 0.025f);
            m.Paint(0xFFB020);
            Oval(trunk, {0, 1.12f}, Vec2(0.038f), 0.017f, 8);
            break;
        case Garment::Waistcoat:
            Band(1.1f, kHem, 0.004f);
            // Half a turn wide and centred behind, this is the whole back. The two front panels
            // start at 0.075 to 0.175 of a turn on either side and widen to 0 to 0.25, so they
            // meet in the middle at 1.1 and leave a V-shaped neck above.
            Panel(kCollar - 0.02f, 1.1f, 0.5f, 0.5f, 0.5f, 0.012f);
            for (float center : {-0.125f, 0.125f}) Panel(kCollar - 0.02f, 1.1f, 0.1f, 0.25f, center, 0.009f);
            buttons({{0, 1.05f}, {0, 0.97f}});
            if (distant) break;
            m.Paint(0xE5484D).Mirror([&] { m.Taper({0, 1.31f, 0.112f}, {0.055f, 1.31f, 0.112f}, 0.008f, 0.028f, 4); });
            break;
        case Garment::HiVis:
            Band(1.31f, kHem + 0.02f, 0.005f);
            m.Paint(0xF2F5D8).Glow(0.3f);
            Band(1.05f, 0.99f, 0.009f);
            for (float center : {-0.09f, 0.09f, -0.41f, 0.41f}) Panel(1.31f, 1.05f, 0.05f, 0.05f, center, 0.011f);
            m.Glow(0);
            // Without this, whatever is sculpted next would glow too.
            break;
        // Dealt with before the switch; listed so that the switch names every garment.
        case Garment::Striped: break;
    }
}

void Sculptor::Collar(Color color) {
    if (!near) return;
    m.Paint(color);
    Column({{kCollar + 0.022f, 0.066f, 0.062f}, Section(trunk, kCollar - 0.022f, 0.01f)}, Sides(8));
}

// Relies on Torso having set the joint to the hips and the paint to the colour of the legwear. The
// last ring closes the skirt from below, a little above its edge.
void Sculptor::Skirt() {
    const size_t mark = m.Mark();
    const float hem = look.bottom == Legwear::Skirt ? 0.5f : 0.6f;
    const Ring top = Section(trunk, kHem + 0.01f, -0.004f);
    Column({top, {hem, top.halfWidth + 0.06f, top.halfDepth + 0.065f}, {hem + 0.02f, 0, 0}}, BodySides(kTrunkSides));
    // The hem swings with the legs.
    m.Edit(
        [](Vertex& vertex) {
            // The ring at the waist stays with the hips. The rest is split between the thighs by
            // side; on the centre line, where x may be off zero by rounding, the front goes to the
            // right and the back to the left.
            if (vertex.position.y > kHem) return;
            vertex.joint = vertex.position.x > 1e-4f || (vertex.position.x > -1e-4f && vertex.position.z > 0)
                               ? rig::RightThigh
                               : rig::LeftThigh;
        },
        mark);
}

// side is -1 or 1. The build thickens the sleeve and the arm but not the hand, whose rings do not
// go through ring().
void Sculptor::Arm(float side) {
    const int arm = side < 0 ? rig::LeftArm : rig::RightArm, sides = near ? 7 : distant ? 3 : 4;
    const float x = rig::kShoulder.x * side, girth = GirthOf(look.build).limbs * LimbGirth(sides);
    const auto ring = [&](float y, float radius) { return Ring{y, radius * girth, radius * girth}; };
    const float elbow = rig::kElbow.y, wrist = rig::kWrist.y;

    const size_t mark = m.Mark();
    m.Joint(arm).Paint(look.topColor);

    Rings sleeve = distant ? Rings{ring(1.32f, 0), ring(1.205f, 0.066f)}
                           : Rings{ring(1.32f, 0), ring(1.275f, 0.06f), ring(1.205f, 0.066f)};
    if (HasLongSleeves(look.top)) {
        // Two rings around the elbow give the bend some length; from afar a single one will do.
        const Rings bend =
            distant ? Rings{ring(elbow, 0.055f)} : Rings{ring(elbow + 0.03f, 0.055f), ring(elbow - 0.03f, 0.055f)};
        sleeve.insert(sleeve.end(), bend.begin(), bend.end());
        // The last ring turns back inside, which closes the cuff around the wrist.
        sleeve.insert(sleeve.end(), {ring(wrist + 0.005f, 0.047f), ring(wrist + 0.01f, 0)});
        Column(sleeve, sides, x);
    } else {
        // A distant sleeve is left open at the elbow: the arm fills it.
        sleeve.push_back(ring(1.1f, 0.063f));
        if (!distant) sleeve.push_back(ring(1.105f, 0.04f));
        Column(sleeve, sides, x);
        m.Paint(Skin());
        Column(distant ? Rings{ring(1.11f, 0.047f), ring(elbow, 0.045f), ring(wrist - 0.01f, 0.034f)}
                       : Rings{ring(1.11f, 0.047f), ring(elbow + 0.025f, 0.045f), ring(elbow - 0.025f, 0.045f),
                               ring(wrist - 0.01f, 0.034f)},
               sides, x);
    }
    // Counts on forearm and hand following the arm in Joint. The mark was taken before the sleeve,
    // so sleeve and skin bend together.
    JointBelow(elbow, arm + 1, mark);
    // The top of the sleeve leans in, to carry on the slope of the shoulder.
    const auto lean = [=](Vertex& vertex) {
        // Only the rings above the shoulder joint move. The tip at 1.32 shifts by 0.085, from
        // 0.205 to 0.12, and is handed to the chest, so it stays put when the arm swings.
        if (vertex.position.y < rig::kShoulder.y) return;
        const bool tip = vertex.position.y > 1.3f;
        vertex.position.x -= side * (tip ? 0.085f : 0.014f);
        if (tip) vertex.joint = rig::Chest;
    };
    m.Edit(lean, mark);

    m.Joint(arm + 2).Paint(Skin());
    const Ring cuff{wrist + 0.025f, 0.022f, 0.027f}, fingertips{wrist - 0.125f, 0, 0};
    if (distant) return Column({{wrist - 0.02f, 0.05f, 0.06f}, fingertips}, sides, x);
    if (!near) return Column({cuff, {wrist - 0.06f, 0.05f, 0.06f}, fingertips}, sides, x);
    Column({cuff, {wrist - 0.04f, 0.046f, 0.058f}, {wrist - 0.1f, 0.038f, 0.05f}, fingertips}, 6, x);
    m.Taper({x - side * 0.012f, wrist - 0.025f, 0.03f}, {x - side * 0.025f, wrist - 0.062f, 0.068f}, 0.021f, 0.014f, 4);
    // Only the near right hand goes on to the cigarette, which has a joint of its own so that it
    // can be hidden.
    if (side < 0) return;
    const Vec3 filter = rig::kGrip + Vec3(-0.03f, 0, 0), ember = filter + Vec3(0, -0.03f, 0.12f);
    m.Joint(rig::Cigarette).Paint(kWhite).Tube(filter, ember, 0.009f, 3);
    // Lerp goes past its end here: the glowing tip continues the cigarette by 15 % of its length.
    m.Paint(0xFF6A2B).Glow(1).Tube(ember, Lerp(filter, ember, 1.15f), 0.01f, 3).Glow(0);
}

void Sculptor::Leg(float side) {
    const int thigh = side < 0 ? rig::LeftThigh : rig::RightThigh, sides = near ? 7 : 4;
    const float x = rig::kHip.x * side, girth = GirthOf(look.build).limbs * LimbGirth(sides), knee = rig::kKnee.y;
    const auto ring = [&](float y, float radius) { return Ring{y, radius * girth, radius * girth}; };

    const size_t mark = m.Mark();
    m.Joint(thigh).Paint(look.bottomColor);
    if (look.bottom == Legwear::Trousers) {
        Column(distant ? Rings{ring(0.82f, 0.082f), ring(knee, 0.071f), ring(0.1f, 0.06f)}
                       : Rings{ring(0.82f, 0.075f), ring(0.72f, 0.086f), ring(knee + 0.035f, 0.072f),
                               ring(knee - 0.035f, 0.07f), ring(0.1f, 0.06f)},
               sides, x);
    } else {
        // The last ring goes back up inside the shorts, so they look closed from below. Skin or
        // leggings start at 0.66, well within the shorts or the skirt, so no gap shows at the hem.
        if (look.bottom == Legwear::Shorts) {
            Column(distant ? Rings{ring(0.82f, 0.082f), ring(0.5f, 0.082f), ring(0.51f, 0.04f)}
                           : Rings{ring(0.82f, 0.075f), ring(0.72f, 0.086f), ring(0.5f, 0.082f), ring(0.51f, 0.04f)},
                   sides, x);
        }
        // Leggings have a fixed dark colour, as the look's own colour went to the skirt above
        // them.
        m.Paint(look.bottom == Legwear::Leggings ? Color::Hex(0x3B3546) : Skin());
        Column(distant ? Rings{ring(0.66f, 0.066f), ring(knee, 0.057f), ring(0.08f, 0.04f)}
                       : Rings{ring(0.66f, 0.066f), ring(knee + 0.03f, 0.057f), ring(knee - 0.03f, 0.057f),
                               ring(0.08f, 0.04f)},
               sides, x);
    }
    JointBelow(knee, thigh + 1, mark);

    // Both rings are shifted forward by 0.042, so that the shoe reaches further before the ankle
    // than behind it.
    const Ring welt{0.028f, 0.068f, 0.125f, 0.042f}, sole{0, 0.064f, 0.118f, 0.042f};
    m.Joint(thigh + 2).Paint(look.shoes).Gloss(0.3f);
    const Ring collar{0.125f, 0.04f, 0.045f};
    const int shoeSides = near ? 8 : distant ? 4 : 6;
    // Near, the upper stops at 0.028 and leaves room for the pale sole below; otherwise it goes
    // down to the ground and there is no separate sole.
    Column(near ? Rings{collar, {0.078f, 0.058f, 0.105f, 0.036f}, welt} : Rings{collar, sole}, shoeSides, x);
    // Takes the gloss off again at every level of detail, even where no sole follows.
    m.Gloss(0).Paint(0xF4EFE6);
    if (near) Column({welt, sole, {0, 0, 0}}, 8, x);
}

}  // namespace sl

/*
 * Builds the carton's body, closed or open, and its flaps, each made on first request and kept in
 * a function-local static. Both bodies call AddMarkings for the print and tape on their sides,
 * then add what differs: tape across the top, or a lining inside. Whatever is printed or stuck on
 * sits kLift above the cardboard, since faces in the same plane would flicker.
 */
#include "content/models/furniture/CartonModel.h"

namespace sl {

namespace {

constexpr Color kKraft = Color::Hex(0xD3A269);
constexpr Color kLining = Color::Hex(0xBE8C55);
constexpr Color kTape = Color::Hex(0xF1DDB0);
constexpr Color kStamp = Color::Hex(0x6B4A2B);
constexpr float kTapeWidth = 0.06f;
/// Keeps print clear of what it is printed on.
constexpr float kLift = 0.0008f;
constexpr Vec3 kHalf = kModelCarton * 0.5f;

void AddThisWayUp(MeshBuilder& m, Vec3 at) {
    m.Push(at).Paint(kStamp).Panel({0, -0.026f, 0}, {0.05f, 0.005f}).Mirror([&] {
        m.Panel({0.013f, -0.006f, 0}, {0.007f, 0.026f})
            .Triangle({0.013f, 0.026f, 0}, {0.002f, 0.007f, 0}, {0.024f, 0.007f, 0});
    });
    m.Pop();
}

void AddBarcode(MeshBuilder& m, Vec3 at) {
    m.Push(at).Paint(0xFFFCF4).Panel({}, {0.085f, 0.055f}).Paint(0x2A2F38);
    float x = -0.032f;
    // The six bars add up to 0.035 and the five gaps between them to 0.029, 0.064 in all, so
    // starting at -0.032 centres the code on its patch.
    for (const float bar : {0.004f, 0.008f, 0.003f, 0.009f, 0.004f, 0.007f}) {
        m.Panel({x + bar / 2, 0, kLift}, {bar, 0.036f});
        x += bar + 0.0058f;
    }
    m.Pop();
}

/// What is stuck and stamped on the four sides.
void AddMarkings(Joinery& m) {
    for (const float yaw : {0.f, 180.f}) {
        m.Push({}, {0, yaw, 0});
        if (m.detailed) AddThisWayUp(m, {0.17f, 0.065f, kHalf.z + kLift});
        // Turned within the first frame, so each pass covers a long side and the short side next
        // to it; both frames are popped at the end of the pass.
        m.Push({kHalf.x + kLift, 0, 0}, {0, 90, 0});
        if (m.detailed) AddBarcode(m, {0.09f, 0.065f, 0});
        m.Paint(kTape).Gloss(0.6f).Panel({0, kModelCarton.y - 0.045f, 0}, {kTapeWidth, 0.09f}).Pop().Pop();
    }
}

}  // namespace

const DetailedMesh& ClosedCartonMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        m.Paint(kKraft);
        if (m.detailed) {
            m.BevelBox({0, kHalf.y, 0}, kModelCarton, kCardboard);
        } else {
            m.Box({0, kHalf.y, 0}, kModelCarton);
        }
        m.ShadeByHeight(0, kModelCarton.y, 0.86f);
        AddMarkings(m);
        const Vec3 top{0, kModelCarton.y + kLift, 0};
        m.Paint(kTape).Gloss(0.6f).Plane(top, {kModelCarton.x + 2 * kLift, kTapeWidth});
        if (m.detailed) m.Paint(kTape.Shaded(0.82f)).Plane(top + kUp * kLift, {kModelCarton.x, 0.004f});
    });
    return mesh;
}

const MeshPtr& OpenCartonMesh() {
    static const MeshPtr mesh = [] {
        Joinery m;
        m.Paint(kKraft).Box({0, kHalf.y, 0}, kModelCarton, face::kTop).ShadeByHeight(0, kModelCarton.y, 0.86f);
        AddMarkings(m);
        // Marks where the lining starts, so that the darker 0.6 shading at the end leaves the
        // kraft outside as it is.
        const size_t inside = m.Mark();
        m.Paint(kLining).Plane({0, kCardboard, 0}, {kModelCarton.x, kModelCarton.z});
        for (int wall = 0; wall < 4; ++wall) {
            const Vec2 half = wall % 2 ? Vec2(kHalf.z, kHalf.x) : Vec2(kHalf.x, kHalf.z);
            m.Push({}, {0, wall * 90.f, 0}).Panel({0, kHalf.y, kLift - half.y}, {2 * half.x, kModelCarton.y}).Pop();
        }
        return m.ShadeByHeight(0, kModelCarton.y, 0.6f, inside).Build();
    }();
    return mesh;
}

const MeshPtr& CartonFlapMesh(bool taped) {
    static const auto flap = [](bool withTape) {
        MeshBuilder m;
        m.Paint(kKraft).Span({-0.5f, -kCardboard / 2, -1}, {0.5f, 0, 0});
        m.Edit([](Vertex& v) {
            // The underside runs from the lining's colour at the hinge, z = 0, to plain kraft at
            // the free edge, z = -1.
            if (v.normal.y < 0) v.color = Lerp(kKraft, kLining, 1 + v.position.z);
        });
        if (withTape) m.Paint(kTape).Gloss(0.6f).Plane({0, kLift, -0.915f}, {1, 0.17f});
        return m.Build();
    };
    static const MeshPtr plain = flap(false), withTape = flap(true);
    return taped ? withTape : plain;
}

}  // namespace sl

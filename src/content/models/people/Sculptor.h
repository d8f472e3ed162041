#pragma once

#include <array>

#include "content/models/kit/MeshBuilder.h"
#include "content/models/people/PersonLook.h"

namespace sl {

/// From near to far off, each coarser than the last.
enum class MeshDetail { Near, Far, Distant };

/// Models one look on the rig.
class Sculptor {
public:
    static MeshPtr Sculpt(const PersonLook& look, MeshDetail detail);

private:
    /// A level ellipse; `z` moves it forward.
    struct Ring {
        float y, halfWidth, halfDepth, z = 0;
    };
    using Rings = std::vector<Ring>;

    Sculptor(const PersonLook& person, MeshDetail detail)
        : look(person), near(detail == MeshDetail::Near), distant(detail == MeshDetail::Distant) {}

    bool Has(int feature) const { return look.features & feature; }
    Color Skin() const { return Color::Hex(look.skin); }
    Color HairColor() const { return Color::Hex(look.hairColor); }
    Color Accent() const { return Color::Hex(look.accent); }
    /// A far mesh makes do with about half. A distant one keeps as many on the head, its hair and hats, where the eye
    /// goes first, but makes do with four on the body (`BodySides`).
    int Sides(int nearSides) const { return near ? nearSides : std::max(4, nearSides / 4 * 2); }
    int BodySides(int nearSides) const { return distant ? 4 : Sides(nearSides); }
    /// How much thicker a limb of so many sides is made, so that it looks as wide as a round one from any side.
    static float LimbGirth(int sides) { return sides > 4 ? 1 : sides == 4 ? 1.15f : 1.25f; }

    /// `turns` from the front, round by the left.
    static Vec3 Around(const Ring& ring, float turns);
    /// The section at height `y` of a shape whose rings are listed from the top down.
    static Ring Section(const Rings& shape, float y, float grow = 0);
    /// The point of a shape's front at `x` and `y`.
    static Vec3 OnFront(const Rings& shape, Vec2 at, float lift);
    void Column(const Rings& rings, int sides, float x = 0);
    /// A convex patch of paint on a shape's front.
    void Decal(const Rings& shape, const std::vector<Vec2>& clockwise, float lift);
    void Oval(const Rings& shape, Vec2 center, Vec2 radii, float lift, int sides);
    /// Hands what has been added since `mark`, from height `y` down, to another joint.
    void JointBelow(float y, int joint, size_t mark);

    void Torso();
    /// Clothes the trunk between two heights.
    void Band(float top, float bottom, float grow = 0);
    /// A strip down the trunk, `center` turns from the front, that is so many turns wide at each end.
    void Panel(float top, float bottom, float topWidth, float bottomWidth, float center = 0, float grow = 0.006f);
    void Dress();
    void Collar(Color color);
    void Arm(float side);
    void Leg(float side);
    void Skirt();

    static const Rings& Skull();
    void Head();
    void Eyes();
    void Mouths();
    void Glasses();
    void Whiskers();

    void Hairdo();
    /// Covers the skull down to an edge, whose height is given from the front to the back in eighths of a half turn.
    void Scalp(const std::array<float, 9>& edge, float thickness, float parting = 0);
    void Curtain(float bottom);
    void Headwear();
    void Dome(float bottom, float top);
    void Peak();

    const PersonLook& look;
    /// Near leaves nothing out; distant leaves out what is a pixel or two from afar, and rounds with fewer sides.
    const bool near, distant;
    Rings trunk;
    MeshBuilder m;
};

}  // namespace sl

/*
 * Models the street side of the shop into one SetPiece, drawing boxes, panes and colliders
 * straight into its shared builders. ModelShopFront lays the fixed parts and leaves bays between
 * piers open; ModelSectionWindows or ModelSectionHoarding fills such a bay, inset by the same pier
 * half width, so the piers and sections must agree. The street lies toward -Z, so props that face
 * +Z are modelled in a frame turned by 180.
 */
#include "content/level/ShopFront.h"

#include "content/level/Facades.h"
#include "content/level/Palette.h"
#include "content/level/StreetProps.h"

namespace sl {
namespace {

using namespace layout;
using namespace palette;
using facade::kGroundFloor;

constexpr float kInnerZ = kShop.south;
constexpr float kGlassZ = kFrontZ + 0.05f;
constexpr float kSill = 0.5f;
// Half the width of a pier, which spans x - 0.2 to x + 0.2. Glazing and hoardings that meet a pier
// start this far from its centre.
constexpr float kPier = 0.2f;
/// The entrance stands in a taller portal, which carries the sign.
constexpr float kPortalHalf = 3;

void Pier(SetPiece& s, float x) {
    MeshBuilder& m = s.plain.Paint(kDeepBrand);
    m.Span({x - kPier, 0, kFrontZ - 0.14f}, {x + kPier, kGroundFloor, kInnerZ - 0.01f}, face::kBottom);
    m.Paint(kCream).Span({x - kPier, 0, kInnerZ - 0.01f}, {x + kPier, kCeiling, kInnerZ + 0.04f}, face::kBack);
    m.Paint(kStone).BevelBox({x, 0.24f, kFrontZ - 0.02f}, {2 * kPier + 0.08f, 0.52f, 0.34f}, 0.02f);
    m.Paint(kAmber).Box({x, kWindowTop, kFrontZ - 0.04f}, {2 * kPier + 0.04f, 0.06f, 0.26f});
    // One box stands for the whole pier. The stone foot and the cream trim indoors stand up to
    // 0.04 proud of it.
    s.Solid({x - kPier, 0, kFrontZ - 0.15f}, {x + kPier, kCeiling, kInnerZ});
}

// Fills a run from `west` to `east` with panes near 1.8 wide, stretched so that a whole number
// fits. A run of 5 gives 5 / 1.8 = 2.78, rounded to 3 panes of 1.67. A very short run still gets
// one pane, which keeps the division below from dividing by zero.
void Glazing(SetPiece& s, float west, float east) {
    MeshBuilder& m = s.plain;
    const int panes = std::max(1, int(std::lround((east - west) / 1.8f)));
    const float pane = (east - west) / panes, back = kGlassZ + 0.04f;
    m.Paint(kBrand).Span({west, 0, kFrontZ - 0.02f}, {east, kSill, back}, face::kBottom);
    m.Paint(kCream).Span({west, kSill, kFrontZ - 0.08f}, {east, kSill + 0.05f, back});
    m.Paint(kDeepBrand).Span({west, 2.3f, kFrontZ + 0.01f}, {east, 2.35f, back - 0.005f});
    for (int i = 0; i <= panes; ++i) {
        const float x = west + pane * i;
        m.Paint(kDeepBrand).Span({x - 0.035f, kSill, kFrontZ}, {x + 0.035f, kWindowTop, back});
        // There is one more post than there are panes, so the last turn of the loop draws its post
        // and stops before the pane's details.
        if (i == panes) break;
        m.Paint(kDeepBrand).Span({x + 0.15f, 0.12f, kFrontZ - 0.03f}, {x + pane - 0.15f, 0.4f, kFrontZ}, face::kFront);
        // Places a point on the pane by its fraction of the width, 0.02 on the street side of the
        // glass so that the streaks do not share its plane. Both streaks move 0.4 of a pane
        // sideways on their way down, which makes them parallel.
        const auto glint = [&](float along, float y) { return Vec3{x + pane * along, y, kGlassZ - 0.02f}; };
        s.glass.Paint(kWhite.WithAlpha(0.1f));
        s.glass.Quad(glint(0.5f, 2.3f), glint(0.72f, 2.3f), glint(0.32f, kSill), glint(0.1f, kSill));
        s.glass.Quad(glint(0.78f, 2.3f), glint(0.84f, 2.3f), glint(0.44f, kSill), glint(0.38f, kSill));
    }
    s.glass.Paint(kGlass).Span({west, kSill, kGlassZ}, {east, kWindowTop, kGlassZ + 0.01f}, ~face::kBack);
    // The collider runs on past the window top to the ceiling and back to the inner wall face, so
    // the opening is closed at any height.
    s.Solid({west, 0, kFrontZ - 0.1f}, {east, kCeiling, kInnerZ});
    s.Light({(west + east) / 2, 2.4f, kFrontZ - 0.8f}, 4.5f, 0);
}

void AwningOver(SetPiece& s, float west, float east) {
    s.At({(west + east) / 2, 0, kFrontZ - 0.05f}, 180, [&] { facade::Awning(s, east - west, 3.25f, 1.3f, kBrand); });
}

void Portal(SetPiece& s, Rng& rng) {
    MeshBuilder& m = s.plain;
    // The face is taken from the sign's position, 0.06 behind it, so moving the sign in the layout
    // moves the portal with it.
    constexpr float kTop = 4.5f, kFace = kNameSign.z + 0.06f, kHalfDoor = kEntranceWidth / 2;
    m.Paint(kDeepBrand).Span({-kPortalHalf - kPier, kWindowTop + 0.03f, kFace}, {kPortalHalf + kPier, kTop, kFrontZ});
    m.Paint(kCream).BevelBox({0, kTop + 0.06f, kFrontZ - 0.16f}, {2 * kPortalHalf + 0.7f, 0.16f, 0.6f}, 0.03f);

    m.Paint(kDeepBrand).Span({-kHalfDoor, kDoorHeight, kFrontZ - 0.02f}, {kHalfDoor, kWindowTop, kInnerZ - 0.02f});
    m.Paint(kSteel).BevelBox({0, kDoorHeight + 0.1f, kInnerZ + 0.02f}, {2 * kEntranceWidth, 0.2f, 0.16f}, 0.02f);
    m.Paint(kInk).BevelBox({0, kDoorHeight + 0.16f, kFrontZ - 0.04f}, {0.24f, 0.07f, 0.07f}, 0.02f);
    // Closes the wall above the doorway. It starts at the door's height, which leaves the way
    // through open below.
    s.Solid({-kHalfDoor, kDoorHeight, kFrontZ}, {kHalfDoor, kCeiling, kInnerZ});
    m.Mirror([&] {
        m.Paint(kDeepBrand).Box({kHalfDoor, kDoorHeight / 2, kFrontZ + 0.03f}, {0.12f, kDoorHeight, 0.12f});
    });
    // One mat outside and one inside. The smaller outline is 0.018 thick against 0.012, both about
    // the same middle, so it shows 0.003 above the border instead of flickering in its plane.
    for (const float z : {kFrontZ - 0.6f, kInnerZ + 0.6f}) {
        m.Push({0, 0.006f, z}, {90, 0, 0}).Paint(kDeepBrand).Extrude({}, RoundedOutline({2, 0.95f}, 0.1f), 0.012f);
        m.Paint(kBrand).Extrude({}, RoundedOutline({1.84f, 0.79f}, 0.05f), 0.018f).Pop();
    }
    for (const float x : {-1.9f, 0.f, 1.9f}) {
        const Vec3 shade{x, kTop + 0.08f, kFace - 0.55f};
        m.Paint(kIron).Pipe({{x, kTop + 0.1f, kFace}, {x, kTop + 0.34f, kFace - 0.25f}, shade + kUp * 0.14f}, 0.018f,
                            4);
        m.Lathe(shade, {{0.17f, 0}, {0.11f, 0.1f}, {0, 0.16f}}, 8);
        // Turned over, the shallow glowing cone closes the shade from below.
        m.Push(shade, {180, 0, 0}).Paint(kLamplight).NightGlow(1).Lathe({}, {{0.16f, 0}, {0, 0.04f}}, 8).Pop();
    }
    s.At({-2.05f, 0, kFrontZ - 0.4f}, 180, [&] { props::Planter(s, 1.3f, rng); });
}

void StockRoomFront(SetPiece& s) {
    MeshBuilder& m = s.plain;
    // The brick ends where the shop's westmost pier begins, as that pier reaches kPier beyond
    // kShop.west.
    const float west = kStockRoom.west - kWallThickness, east = kShop.west - kPier;
    const float x = kDeliveryDoor.position.x, left = x - kDeliveryDoorWidth / 2, right = x + kDeliveryDoorWidth / 2;
    // The wall is cut round the delivery door: a piece to its left, one above it and one to its
    // right. Each becomes both brick and collider, so the opening stays the same for the eye and
    // for the walker.
    const Bounds pieces[] = {{{west, 0, kFrontZ}, {left, kGroundFloor, kInnerZ}},
                             {{left, kDoorHeight, kFrontZ}, {right, kGroundFloor, kInnerZ}},
                             {{right, 0, kFrontZ}, {east, kGroundFloor, kInnerZ}}};
    // Taken before the pieces are drawn, so that the shading below touches this wall and not brick
    // already in the builder.
    const size_t first = s.brick.Mark();
    for (const Bounds& piece : pieces) {
        s.brick.Paint(0xC4765A).Span(piece.min, piece.max, face::kFront);
        s.Solid(piece.min, piece.max);
    }
    s.brick.ShadeByHeight(0, kGroundFloor, 0.82f, first);
    s.At({x, 0, kFrontZ}, 180, [&] {
        m.Paint(kDeepBrand).Push({0, 2.75f, 0.3f}, {14, 0, 0}).BevelBox({}, {1.9f, 0.07f, 0.7f}, 0.02f).Pop();
        m.Paint(kLamplight).NightGlow(1).BevelBox({0, 2.55f, 0.05f}, {0.3f, 0.12f, 0.1f}, 0.03f).NightGlow(0);
        s.Light({0, 2.55f, 0.3f}, 3, 0.7f);
        props::Poster(s, {1.7f, 1.7f, 0}, 1.3f, 2, kCream);
    });
}

}  // namespace

void ModelShopFront(SetPiece& s) {
    // The fixed seed gives the same front on each run. Portal draws from the same generator before
    // the flats do, so a change in its draws also changes them.
    Rng rng(3);
    MeshBuilder& m = s.plain;
    m.Paint(kBrand).Span({kShop.west, kWindowTop, kFrontZ - 0.06f}, {kShop.east, kGroundFloor, kInnerZ - 0.01f});
    m.Paint(kSteel).Span({kShop.west, 0, kFrontZ}, {kShop.east, 0.008f, kInnerZ}, face::kBottom);
    m.Paint(kAmber).Span({kShop.west, 3.72f, kFrontZ - 0.08f}, {kShop.east, 3.8f, kFrontZ}, face::kFront);
    for (const float x : {kShop.west, -kPortalHalf, kPortalHalf, kSections[0].east, kShop.east}) Pier(s, x);
    Glazing(s, kShop.west + kPier, -kPortalHalf - kPier);
    Glazing(s, -kPortalHalf + kPier, -kEntranceWidth / 2);
    Glazing(s, kEntranceWidth / 2, kPortalHalf - kPier);

    AwningOver(s, kShop.west + kPier, -kPortalHalf - kPier);
    // These awnings belong to the fixed front, so they hang over the two sections whether windows
    // or a hoarding fill them.
    for (const Room& section : {kSections[0], kSections[2]}) AwningOver(s, section.west + kPier, section.east - kPier);
    Portal(s, rng);
    StockRoomFront(s);

    const facade::House flats[] = {{6.2f, 1, 0xC4765A, true, facade::Roof::Flat},
                                   {12.4f, 2, 0xFBE3B0, false, facade::Roof::Mansard},
                                   {10, 2, 0xF0B9A2, false, facade::Roof::Flat}};
    // Carries the west edge of the next house, while each is placed by its middle. From the start,
    // the widths 6.2, 12.4 and 10 put the middles at 3.1, 12.4 and 23.6, and leave `x` at 28.6 as
    // the east end of the collider below.
    float x = kStockRoom.west - kWallThickness;
    for (const facade::House& house : flats) {
        s.At({x + house.width / 2, 0, kFrontZ}, 180, [&] { facade::UpperFloors(s, house, true, rng); });
        x += house.width;
    }
    s.Solid({kStockRoom.west - kWallThickness, kCeiling, kFrontZ}, {x, 12, kShop.north});
}

void ModelSectionWindows(SetPiece& s, const Room& section) {
    Glazing(s, section.west + kPier, section.east - kPier);
}

void ModelSectionHoarding(SetPiece& s, const Room& section) {
    const float width = section.Size().x - 2 * kPier;
    s.At({section.Center().x, 0, kFrontZ}, 180, [&] {
        constexpr int kBoards = 14;
        const size_t first = s.plain.Mark();
        for (int i = 0; i < kBoards; ++i) {
            s.plain.Paint(Color::Hex(0xCFE6DC).Shaded(i % 2 ? 1 : 0.95f));
            // Centres the boards on the frame: the first of 14 sits at 0.5 / 14 - 0.5 = -0.46 of
            // the width, and the last at +0.46.
            s.plain.Panel({width * ((i + 0.5f) / kBoards - 0.5f), kWindowTop / 2, 0}, {width / kBoards, kWindowTop});
        }
        // Darkens the vertices above 1, which are the boards' top edges, so the tone fades down
        // each board.
        s.plain.Shade([](const Vertex& v) { return v.position.y > 1 ? 0.8f : 1; }, first);
        s.plain.Paint(kBrand).Box({0, kSill / 2, 0.01f}, {width, kSill, 0.04f}, face::kBack);
        // The picture number follows the section's west edge, so sections in different places can
        // show different posters: a west edge of 3 gives 4, 5 and 6.
        for (int i = -1; i <= 1; ++i) props::Poster(s, {i * 1.7f, 1.55f, 0}, 1.4f, int(section.west) + i + 2, kCream);
        s.Solid({-width / 2, 0, -kWallThickness}, {width / 2, kCeiling, 0.05f});
    });
}

}  // namespace sl

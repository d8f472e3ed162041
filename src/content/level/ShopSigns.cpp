/*
 * Builds the open and closed board and the shop's two name signs, and connects them to the game's
 * state. Meshes are kept in function statics, so later calls share them. Tappable parts go through
 * MakeTappable and lettering through Lettered, whose canvases work in units of 0.005 metres. The
 * board changes its faces when the store reports opening or closing, while the name labels start
 * empty and are handed to MapGeometry.
 */
#include "content/level/DecorArt.h"
#include "content/level/Layout.h"
#include "content/level/Palette.h"
#include "content/level/ShopFixtures.h"
#include "content/models/kit/MeshBuilder.h"
#include "content/screens/kit/Boxes.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/world/Decorations.h"
#include "game/world/MapGeometry.h"
#include "game/world/StoreBoard.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

using namespace palette;

constexpr Vec2 kPlate{0.86f, 0.44f};
constexpr float kPlateHeight = 1.42f;
// The wait between the store's signal and the change of faces. It has to match the moment when the
// plate is edge on, or the change is seen.
constexpr float kEdgeOnSeconds = 0.15f;
constexpr float kSignReach = 6.5f;
constexpr float kReadingDistance = 45;
constexpr float kSignMetresPerUnit = 0.005f;

MeshPtr BoardStand() {
    MeshBuilder m;
    m.Paint(kIron).Gloss(0.4f);
    m.Lathe({}, {{0.24f, 0}, {0.23f, 0.04f}, {0.06f, 0.1f}, {0.025f, 0.22f}, {0.025f, kPlateHeight - 0.2f}});
    return m.Paint(kAmber).Sphere({0, kPlateHeight - 0.29f, 0}, 0.045f, 8).Build();
}

MeshPtr BoardPlate() {
    MeshBuilder m;
    m.Paint(kCream).NightGlow(0.7f).Extrude({}, RoundedOutline(kPlate, 0.09f), 0.04f);
    return m.Paint(kAmber).Sphere({0, kPlate.y / 2 + 0.03f, 0}, 0.04f, 8).Build();
}

/// One line of white letters, `size` metres to the em, that shrinks to fit `box`.
Ref<Text> Lettered(GameObject& parent, Vec3 position, float yaw, Vec2 box, float size, const LocalizedString& text) {
    // Metres become canvas units here. A board face of 0.72 by 0.3 gives 144 by 60 units, and
    // letters of 0.2 metres give an em of 40.
    const Vec2 units = box / kSignMetresPerUnit;
    GameObject& face = parent.AddChild("Face", position, {0, yaw, 0});
    face.Add<Canvas>(WorldSpace{.size = units, .metresPerUnit = kSignMetresPerUnit, .drawDistance = kReadingDistance});
    const float em = size / kSignMetresPerUnit;
    const TextStyle style = theme::kPlateTitle.Sized(em, em / 5).Verbatim().Shadowed(em / 24, kInk.WithAlpha(0.5f));
    return ui::Label(face, "Text", text, style, ui::At(Anchor::Center).Size(units.x, units.y));
}

// Makes one state of the board, readable from both sides. The layers are stacked about the plate's
// middle: the plate reaches 0.02, the inlay 0.025 and the letters 0.028, so none shares a plane
// with another. The inlay mesh is common to both states and takes its colour from the renderer's
// tint.
GameObject& BoardFaces(GameObject& plate, const LocalizedString& word, uint32_t paint) {
    static const MeshPtr inlay =
        MeshBuilder().NightGlow(0.7f).Extrude({}, RoundedOutline(kPlate - 0.06f, 0.06f), 0.05f).Build();
    GameObject& faces = plate.AddChild("Faces");
    faces.Add<MeshRenderer>(inlay).SetTint(Color::Hex(paint));
    Lettered(faces, {0, 0, 0.028f}, 0, kPlate - 0.14f, 0.2f, word);
    Lettered(faces, {0, 0, -0.028f}, 180, kPlate - 0.14f, 0.2f, word);
    return faces;
}

// Gives `object` what a tap needs: the layer, a collider cut to the mesh's bounds, and an outline
// that starts switched off. `Kind` must have an `outline` member.
template <class Kind>
Kind& MakeTappable(GameObject& object, const MeshPtr& mesh) {
    object.SetLayer(layer::kInteractable);
    object.Add<MeshRenderer>(mesh);
    object.Add<BoxCollider>(mesh->bounds.Size(), mesh->bounds.Center());
    Kind& interactable = object.Add<Kind>();
    interactable.outline = object.Add<Outline>();
    interactable.outline->SetEnabled(false);
    return interactable;
}

}  // namespace

StoreBoard& BuildStoreBoard(GameObject& shop, StoreProperties& store) {
    static const MeshPtr standMesh = BoardStand(), plateMesh = BoardPlate();
    GameObject& stand = shop.AddChild("BoardStand", layout::kBoard.position, {0, layout::kBoard.yaw, 0});
    stand.Add<MeshRenderer>(standMesh).SetStatic();
    stand.Add<BoxCollider>(Vec3{0.2f, 1, 0.2f}, kUp * 0.5f);
    stand.Add<ContactShadow>(Vec2(0.5f));

    GameObject& plate = stand.AddChild("StoreBoard", kUp * kPlateHeight);
    auto& board = MakeTappable<StoreBoard>(plate, plateMesh);
    board.store = store;

    // It is read from the street and through the window, so both sides change, while they are edge on.
    GameObject* closed = &BoardFaces(plate, "board.closed", 0xD63B40);
    GameObject* open = &BoardFaces(plate, "board.open", 0x1E9E55);
    // Captures the pointers by value, since the subscription below keeps a copy of this after the
    // function has returned.
    const auto show = [closed, open](bool isOpen) {
        open->SetActive(isOpen);
        closed->SetActive(!isOpen);
    };
    // Shows the closed face until the store first signals, as both faces start out as children of
    // the plate.
    show(false);
    // `board` may be captured by reference because it names a component owned by the plate, not a
    // local. The delayed call copies `show` and `isOpen`, which would otherwise be gone when it
    // runs.
    store.onStoreOpen.Subscribe(
        board, [&board, show](bool isOpen) { CallAfter(board, kEdgeOnSeconds, [=] { show(isOpen); }); });
    return board;
}

LogoBanner& BuildNameSigns(GameObject& shop, MapGeometry& geometry) {
    constexpr Vec2 kPlaque{2.4f, 0.42f};
    // The frame's front ends at -0.04 + 0.035 = -0.005, behind the picture at 0 and the letters at
    // 0.01. It is 0.06 wider than the picture on each side.
    static const MeshPtr frame = MeshBuilder()
                                     .Paint(kCream)
                                     .NightGlow(0.6f)
                                     .BevelBox({0, 0, -0.04f}, {kBannerSize + 0.12f, 0.07f}, 0.02f)
                                     .Build();
    static const MeshPtr picture = MeshBuilder().NightGlow(1).Panel({}, kBannerSize, {}).Build();
    static const MeshPtr plaqueMesh = MeshBuilder()
                                          .Paint(kAmber)
                                          .Extrude({}, RoundedOutline(kPlaque + 0.05f, 0.14f), 0.04f)
                                          .Paint(kDeepBrand)
                                          .Extrude({}, RoundedOutline(kPlaque, 0.12f), 0.06f)
                                          .Build();

    GameObject& sign = shop.AddChild("StoreName", layout::kNameSign, {0, 180, 0});
    MakeTappable<StoreName>(sign, frame).overrideRaycastDistance = kSignReach;
    sign.Add<NavMeshIgnore>();
    // Must come before the banner is set up, which takes its text transform from this label.
    geometry.storeNameLabel1 = Lettered(sign, {0, 0, 0.01f}, 0, {3.3f, 1}, 0.78f, {});
    auto& banner = sign.Add<LogoBanner>();
    banner.bannerMatList = BannerMaterials();
    // Heights come in metres and the label moves in canvas units, so 0.1 becomes 20.
    for (const float height : BannerNameHeights()) banner.textYOffset.push_back(height / kSignMetresPerUnit);
    banner.bannerRenderer = sign.Add<MeshRenderer>(picture, BannerMaterials().front());
    banner.textTransform = geometry.storeNameLabel1->gameObject->Get<Rect>();

    GameObject& plaque = shop.AddChild("Plaque", {0, 3.02f, layout::kShop.south + 0.02f});
    plaque.Add<MeshRenderer>(plaqueMesh).SetStatic();
    // The plaque is 0.06 thick about its middle, so its face is at 0.03 and the letters float
    // 0.005 in front.
    geometry.storeNameLabel2 = Lettered(plaque, {0, 0, 0.035f}, 0, kPlaque - Vec2{0.2f, 0.04f}, 0.28f, {});
    return banner;
}

}  // namespace sl

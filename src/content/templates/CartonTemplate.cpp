/*
 * Gives a carton item its icon and a template that builds an ItemBox. The item's name picks the
 * size, and the outer dimensions drawn from that size stretch the body, place the flaps and
 * sticker and set the carrying offset. Under one graphic node stand a closed body and an open one,
 * and the insideShown event swaps them. The opening and closing clips turn the open body's four
 * hinges by joint index, while the productChanged event keeps the sticker in step with the
 * contents.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/Packing.h"
#include "content/models/furniture/CartonModel.h"
#include "content/templates/PlaceableTemplate.h"
#include "content/templates/ProductLabels.h"
#include "content/templates/StockTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/world/GridLayout3D.h"
#include "game/world/ItemBox.h"

namespace sl {

namespace {

/// Going round from the front, so the even ones are the long pair, which lies on top.
constexpr int kFlaps = 4;
constexpr float kFlapOpenAngle = 238;
constexpr float kFlapSeconds = 0.26f;
/// From one pair starting to move to the other.
constexpr float kFlapStagger = 0.14f;
constexpr float kStickerDrawDistance = 12;
/// In the hands, the middle of the edge furthest from the player is here, and the top is tipped towards them.
constexpr Vec3 kCarriedEdge{0, -0.17f, 1.12f};
constexpr Vec3 kCarriedTurn{27, 180, 0};

// Builds one track for each flap, in the order in which AddOpenBody attaches the hinges, so a
// track's index has to stay the joint's index. Closing runs the same angles backwards, from 238
// degrees through 119 to 0.
Clip MakeFlapClip(bool opens) {
    const auto pose = [&](float progress) {
        return JointPose{.rotation = Euler(kFlapOpenAngle * (opens ? progress : 1 - progress), 0, 0)};
    };
    // Long enough for the pair that starts late: 0.14 + 0.26 = 0.40 seconds.
    Clip clip{.length = kFlapStagger + kFlapSeconds};
    for (int flap = 0; flap < kFlaps; ++flap) {
        // The long pair lies on top, so it has to lift first and come down last. Opening starts
        // flaps 0 and 2 at 0 and flaps 1 and 3 at 0.14; closing swaps the two starts.
        const float start = (flap % 2 == 0) == opens ? 0 : kFlapStagger;
        // The key in the middle keeps a turn of more than half a circle from going the short way.
        clip.tracks.push_back({{start, pose(0)},
                               {start + kFlapSeconds / 2, pose(0.5f), ease::InQuad},
                               {start + kFlapSeconds, pose(1), ease::OutQuad}});
    }
    return clip;
}

/// The product's picture, on the front and the back of a unit cube.
const MeshPtr& StickerPairMesh() {
    // Built on the first call and then shared. The faces lie half a unit from the centre, so the
    // scale of the object that wears the mesh decides how far apart they stand.
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        for (const float yaw : {0.f, 180.f}) m.Push({}, {0, yaw, 0}).Panel({0, 0, 0.5f}, {1, 1}, label::kPicture).Pop();
        return m.Build();
    }();
    return mesh;
}

// Adds the thickness of the board on both sides of each axis, so a carton's inner size stays free
// for its units.
Vec3 OuterSizeOf(BoxType type) {
    return InnerSizeOf(type) + 2 * kCardboard;
}

// Scales a mesh modelled at kModelCarton to the wanted size. The scale sits on a child of its own,
// so the siblings keep their true size.
GameObject& AddStretched(GameObject& parent, const char* name, Vec3 size) {
    GameObject& object = parent.AddChild(name);
    object.transform->SetLocalScale(size / kModelCarton);
    return object;
}

GameObject& AddOpenBody(GameObject& graphic, Animator& animator, Vec3 size) {
    GameObject& body = graphic.AddChild("Open");
    body.SetActive(false);
    AddStretched(body, "Walls", size).Add<MeshRenderer>(OpenCartonMesh());
    for (int index = 0; index < kFlaps; ++index) {
        const bool outer = index % 2 == 0;
        const Vec3 turn{0, index * 90.f, 0};
        // The turn carries local Z to the flap's own side: for index 1, a turn of 90 degrees puts
        // the hinge at +X, half of size.x out. The short pair sits half a board lower, so that it
        // folds in beneath the long one.
        const Vec3 edge = Euler(turn) * Vec3(0, size.y - (outer ? 0 : kCardboard / 2), (outer ? size.z : size.x) / 2);
        // The fixed turn and the animated one are on separate nodes. With all four hinges starting
        // from zero on their own edge, one set of angles about X serves them all.
        GameObject& hinge = body.AddChild("Edge", edge, turn).AddChild("Hinge");
        animator.Attach(*hinge.transform, index);
        GameObject& flap = hinge.AddChild("Flap");
        // Both pairs reach size.z / 2 inwards, so the two long flaps meet along the middle. The
        // short ones are a board narrower, to fit between the walls.
        flap.transform->SetLocalScale({outer ? size.x : size.z - kCardboard, 1, size.z / 2});
        flap.Add<MeshRenderer>(CartonFlapMesh(outer));
    }
    return body;
}

void AddSticker(GameObject& graphic, ItemBox& carton, Vec3 size) {
    // The smaller limit wins, which keeps the picture square and inside the face on low cartons as
    // well as narrow ones.
    const float side = std::min(size.y * 0.74f, size.x * 0.52f);
    GameObject& sticker = graphic.AddChild("Sticker", {0, size.y / 2, 0});
    sticker.SetActive(false);
    // The extra 0.004 leaves each picture 0.002 in front of the cardboard, so the two surfaces
    // don't flicker through each other.
    sticker.transform->SetLocalScale({side, side, size.z + 0.004f});
    auto& picture = sticker.Add<MeshRenderer>(StickerPairMesh(), Scene::Get<ProductLabels>().GetMaterial());
    picture.drawDistance = kStickerDrawDistance;
    carton.productChanged.Subscribe(picture, [&carton, &picture] {
        // An empty carton has no product data: its sticker is hidden, and the offset is left alone
        // because there is nothing to look up.
        picture.gameObject->SetActive(carton.productData != nullptr);
        if (carton.productData) picture.uvOffset = Scene::Get<ProductLabels>().OffsetOf(*carton.productData);
    });
}

void BuildCarton(GameObject& object, const ItemSO& item, BoxType type) {
    // Cartons keep pointers to these clips, so they must outlive every carton; as statics they are
    // also built once for all sizes.
    static const Clip opening = MakeFlapClip(true), closing = MakeFlapClip(false);
    const Vec3 size = OuterSizeOf(type);
    auto& carton = object.Add<ItemBox>();
    MakePickable(carton, item, {-Flat(size) / 2.f, Flat(size) / 2.f + kUp * size.y});
    object.Add<Bystander>();
    carton.type = type;
    carton.itemAreaWallLayer = {layer::kItemArea, layer::kWall};
    carton.rackSlotLayer = {layer::kRackSlot, layer::kWall};
    carton.shipperLayer = {layer::kInteractable, layer::kWall};
    carton.offsetRot = kCarriedTurn;
    // Solves for the origin that puts the far top edge at kCarriedEdge once the carton is turned.
    // Because the size is part of the sum, a small carton and a large one share that edge in the
    // hands.
    carton.offsetPos = kCarriedEdge - Euler(kCarriedTurn) * Vec3(0, size.y, -size.z / 2);
    carton.openAnim = &opening;
    carton.closeAnim = &closing;
    // The inside begins one thickness of board above the origin, so units stand on the carton's
    // floor and not in it.
    carton.productOffsetY = kCardboard;

    GameObject& graphic = object.AddChild("Graphic");
    carton.graphic = graphic.transform;
    carton.animator = graphic.Add<Animator>();
    carton.gridLayout = graphic.AddChild("Units").Add<GridLayout3D>();
    carton.gridLayout->gameObject->SetActive(false);
    AddSticker(graphic, carton, size);

    GameObject& closed = AddStretched(graphic, "Closed", size);
    AddModel(closed, ClosedCartonMesh());
    GameObject& open = AddOpenBody(graphic, *carton.animator, size);
    carton.insideShown.Subscribe(carton, [&closed, &open](bool shown) {
        closed.SetActive(!shown);
        open.SetActive(shown);
    });
}

}  // namespace

// The item's name must be one of kBoxTypeNames, and its place in that list becomes the BoxType, so
// the list and the enum have to keep the same order. An unknown name stops the start with an
// error. The template holds the item by reference, so the item has to outlive it.
void FurnishCarton(ItemSO& item) {
    const auto name = std::ranges::find(kBoxTypeNames, item.name);
    if (name == std::end(kBoxTypeNames)) throw StartupError("The carton " + item.name + " is not named after a size");
    const auto type = BoxType(name - kBoxTypeNames);
    item.itemIcon = MeshIcon([type] {
        // The same stretch as AddStretched gives, so the icon has the proportions of the real
        // carton.
        const Mat4 stretch = glm::scale(Mat4(1), OuterSizeOf(type) / kModelCarton);
        return std::vector<IconPart>{{ClosedCartonMesh().near, nullptr, stretch}};
    });
    item.itemTemplate = [&item, type](GameObject& object) { BuildCarton(object, item, type); };
}

}  // namespace sl

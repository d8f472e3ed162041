/*
 * Turns a list of face plans into the parts of a shelf that can be aimed at, stocked and priced.
 * AddFaces first makes what the whole piece shares: the standing spot, a hidden parent for the
 * labels and the sensor that refers to it. It then has AddFace build each face with its trigger,
 * outline, marker, close-up camera and label. All faces share one set of slot grids, made on first
 * use.
 */
#include "content/templates/ShelfFaces.h"

#include "content/models/Packing.h"
#include "content/screens/kit/Theme.h"
#include "content/templates/PlaceableTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/render/BackPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/world/ItemArea.h"
#include "game/world/ViewComponents.h"

namespace sl {

namespace {

constexpr float kLabelRange = 3.2f;
constexpr WorldSpace kLabelCanvas{.size = {290, 58}};
constexpr TextStyle kLabelText{.size = 44, .minSize = 24, .weight = Weight::Black, .color = theme::kMuted};
/// From the furniture's front to a customer's feet.
constexpr float kStandingRoom = 0.42f;
constexpr float kCloseUpDistance = 1.05f;
/// Turning this far to the right leaves the face beside the price editor.
constexpr float kCloseUpTurn = 21;
// Boards from these heights up are reached for at the waist, and at the shoulder.
constexpr float kMidReach = 0.5f, kHighReach = 1.2f;

/// Fills from the back, each stack from the bottom, so that a unit never flies through another.
AreaTypeGrid MakeGrid(AreaType type) {
    const SlotLayout layout = LayoutOf(type);
    AreaTypeGrid grid{type};
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            const Vec3 position =
                kFaceSize * Vec3(0.5f - (column + 0.5f) / layout.columns, 0, (row + 0.5f) / layout.rows - 0.5f);
            for (int tier = 0; tier < layout.layers; ++tier) {
                // Index of the entry pushed just before, which is the unit underneath. This holds
                // only while the tiers of a stack are pushed one after another, bottom first.
                const int below = tier == 0 ? AreaTypeGrid::kOnBoard : int(grid.itemStorePos.size()) - 1;
                grid.itemStorePos.push_back({position, layout.yaw, below});
            }
        }
    }
    return grid;
}

std::span<const AreaTypeGrid> AllGrids() {
    // Built once and never changed, so the spans handed to the faces stay valid. A grid's index
    // equals the number of its AreaType; a type numbered after Grid1x1x1 would get none.
    static const auto grids = [] {
        std::vector<AreaTypeGrid> made;
        for (int type = 0; type <= int(AreaType::Grid1x1x1); ++type) made.push_back(MakeGrid(AreaType(type)));
        return made;
    }();
    return grids;
}

Text& AddLabel(GameObject& labels, Vec3 position) {
    GameObject& label = labels.AddChild("Label", position);
    label.Add<Canvas>(kLabelCanvas);
    GameObject& card = label.AddChild("Card");
    card.Add<Rect>();
    card.Add<Image>(theme::kCard, BoxStyle{.radius = 10});
    GameObject& price = card.AddChild("Price");
    price.Add<Rect>(RectPlace{}.Margin({10, 0}));
    return price.Add<Text>(kLabelText);
}

GameObject& AddCloseUp(GameObject& face, float pitch) {
    const Vec3 euler{pitch, 180, 0}, subject{0, kFaceSize.y / 3, 0};
    // The camera steps back from the subject along the unturned view, and only its rotation gets
    // the extra 21 degrees. That is what moves the face off the centre of the picture; turning the
    // offset as well would centre it again.
    GameObject& view =
        face.AddChild("CloseUp", subject - Euler(euler) * kForward * kCloseUpDistance, euler + kUp * kCloseUpTurn);
    view.SetActive(false);
    view.Add<Camera>().priority = kCloseUpPriority;
    return view;
}

ItemArea& AddFace(GameObject& furniture, GameObject& labels, const FacePlan& plan, size_t index) {
    GameObject& object = furniture.AddChild(fmt::format("Face{}", index), plan.position);
    object.SetLayer(layer::kItemArea);
    // It reaches over the rail, and meets its neighbours, so that the aim never falls between two faces.
    const Vec3 size{kFaceSize.x + 0.04f, plan.height, kFaceSize.z + 0.04f};
    // With the default height of 0.37 the trigger spans from 0.04 below the board to 0.33 above
    // it.
    object.Add<BoxCollider>(size, kUp * (plan.height / 2 - 0.04f)).SetTrigger();

    auto& face = object.Add<ItemArea>();
    const float y = plan.position.y;
    // Judged by the height of the board itself, limits included: a board at 0.5 is Mid and one at
    // 1.2 is High.
    face.areaHeight = y >= kHighReach ? AreaHeight::High : y >= kMidReach ? AreaHeight::Mid : AreaHeight::Low;
    face.areaTypes = AllGrids();
    face.units = object.AddChild("Units").Add<Outline>();
    face.units->SetEnabled(false);
    face.visualize = AddTargetMarker(object, kFaceSize - Vec3(0.01f, 0.02f, 0));
    face.changePriceCam = AddCloseUp(object, plan.viewPitch);
    face.price = AddLabel(labels, plan.label);
    return face;
}

}  // namespace

void AddFaces(Container& container, const Bounds& extent, const std::vector<FacePlan>& plans,
              std::optional<Bounds> back) {
    GameObject& furniture = *container.gameObject;
    container.tapRequired = false;
    container.getItemPosition =
        furniture.AddChild("StandingSpot", {0, 0, extent.max.z + kStandingRoom}, {0, 180, 0}).transform;

    // Cancels the footing's own offset, so that label positions given in the furniture's space can
    // be used as they are. The footing must therefore exist before this call, and be neither
    // turned nor scaled against the furniture.
    GameObject& labels = container.footing->AddChild("Labels", -container.footing->transform->LocalPosition());
    labels.SetActive(false);
    GameObject& vicinity = container.footing->AddChild("Vicinity", {0, 0, kLabelRange / 3});
    vicinity.SetLayer(layer::kPlayerSensor);
    // The centre lies about 1.07 in front of the footing, so the sphere reaches about 4.27
    // forwards but only 2.13 backwards.
    vicinity.Add<SphereCollider>(kLabelRange).SetTrigger();
    vicinity.Add<LODTriggerCanvas>().display = labels.transform;

    if (back) furniture.Add<BackPanel>(Vec2(back->min), Vec2(back->max), back->min.z, back->max.z);
    for (const FacePlan& plan : plans) {
        // The index is the count before the push, so faces are numbered in the order of the plans,
        // after any the container already has.
        container.itemAreas.push_back(AddFace(furniture, labels, plan, container.itemAreas.size()));
    }
}

}  // namespace sl

/*
 * Finds faces and floor places for the bot and does the shelving through the player's own moves:
 * walking up, aiming and pressing buttons. FaceFor and FreeFloor only read the world, while
 * Unpack, SetPrice and StandAt act on it and report trouble through FailCommand. Unpack and
 * StandAt work on whatever the player carries, so the carton or the furniture has to be picked up
 * first. Unpack hands over to SetPrice when placing goods brings up the price editor.
 */
#include "playtest/bot/Shelving.h"

#include "content/level/Layout.h"
#include "content/models/Packing.h"
#include "game/computer/SetPricePanel.h"
#include "game/core/Money.h"
#include "game/hud/UIManager.h"
#include "game/world/Fridge.h"
#include "game/world/Player.h"
#include "playtest/Fingers.h"
#include "playtest/Steering.h"
#include "playtest/bot/Handling.h"

namespace sl::bot {
namespace {

// A market price of 2.00 is entered as 2.06.
constexpr float kMarkUp = 1.03f;
/// Leaves a way through between neighbours, for when the wall behind them goes.
constexpr float kPitch = 2.2f;
constexpr float kAisle = 3, kWallGap = 0.6f, kEndGap = 2.4f;
constexpr float kArmsLength = 1.4f;
constexpr float kOwnSpace = 1.5f;
/// Where else to try when something lies on the chosen place.
constexpr Vec3 kNudges[] = {{0, 0, 0}, {0.6f, 0, 0}, {-0.6f, 0, 0}, {0, 0, 0.6f}, {0.6f, 0, -0.6f}};

void Front(Playtest& test, const ItemArea& face) {
    const Vec3 middle = MiddleOf(*face.gameObject), out = face.container->transform->Forward();
    WalkTo(test, Flat(middle) + out * kArmsLength);
    // The line to a low face's middle runs through the face above. A freezer's lie side by side, under the eye.
    AimAt(test, face.container.As<Freezer>() ? middle + kUp * kFaceSize.y * 0.4f : middle + out * kFaceSize.z * 0.45f);
}

bool EditorIsOpen() {
    return Refs().uiManager->setPricePanel->isSetPriceOn;
}

// Distances run from centre to centre. The limit of 1.5 is less than kPitch and kAisle, so
// furniture on neighbouring places of the grid does not block this one. Loose things are not
// counted here; kNudges deals with those.
bool IsFree(Vec3 place) {
    const auto near = [&](const Placeable& piece) {
        return piece.isStationary && glm::distance(piece.transform->Position(), place) < kOwnSpace;
    };
    return Loose<Placeable>(near).empty();
}

}  // namespace

std::vector<Ref<ItemArea>> Faces() {
    std::vector<Ref<ItemArea>> faces;
    for (Ref<Container> container : Loose<Container>([](const Container& piece) { return piece.isStationary; })) {
        faces.insert(faces.end(), container->itemAreas.begin(), container->itemAreas.end());
    }
    return faces;
}

Ref<ItemArea> FaceFor(const ProductSO& product) {
    Ref<ItemArea> best;
    for (Ref<ItemArea> face : Faces()) {
        // A later face replaces the best one only if it holds goods and the best does not. So the
        // first stocked face wins, then the first that accepts the product, and null means that
        // none does.
        if (face->Accepts(product) && (!best || (face->productData && !best->productData))) best = face;
    }
    return best;
}

void Unpack(Playtest& test, Ref<ItemArea> face, size_t keep) {
    const Ref<ItemBox> carton = Refs().player->pickupObject.As<ItemBox>();
    Front(test, *face);
    if (!carton->isOpened) Press(test, "openString");
    const size_t before = carton->itemList.size();
    HoldDown(
        test, "placeString", [&] { return carton->itemList.size() <= keep || face->IsFull(); }, 3);
    // Judged by the carton's count, as the button may be held without a single unit leaving the
    // carton.
    if (carton->itemList.size() == before) FailCommand("the face takes nothing");
    if (EditorIsOpen()) SetPrice(test, face);
}

void SetPrice(Playtest& test, Ref<ItemArea> face) {
    // Unpack comes here with the editor open and a carton perhaps still in the hands, so walking
    // up and pressing the button are skipped.
    if (!EditorIsOpen()) {
        Front(test, *face);
        Press(test, "setPriceString");
    }
    test.Wait(0.8f);
    // The editor's own lesson lets nothing else be touched before the slider.
    Tap(test, "PriceSlider");
    Press(test, "Edit");
    EnterNumber(test, TwoDecimals(face->productData->marketPrice * kMarkUp));
    Press(test, "Confirm");
    test.Wait(0.6f);
    if (!face->productData->userSetPriced) FailCommand("another product was priced");
}

// Scans each room from its north-east corner, westward along a row and then a row further south.
// With north at 5 and south at -5, the rows lie at 4.4, 1.4 and -1.6.
std::optional<Vec3> FreeFloor() {
    std::vector rooms{layout::kStarterRoom};
    const StoreDatabase& database = *Refs().storeDatabase;
    for (size_t i = 0; i < database.allSections.size(); ++i) {
        // kSections runs parallel to allSections: the index of an owned section picks its room.
        if (database.Owns(database.allSections[i])) rooms.push_back(layout::kSections.at(i));
    }
    for (const layout::Room& room : rooms) {
        for (float z = room.north - kWallGap; z > room.south + kAisle; z -= kAisle) {
            for (float x = room.east - kEndGap; x > room.west + 1.3f; x -= kPitch) {
                // The queue needs the middle of the first room.
                const bool inQueue = &room == &rooms.front() && z < room.north - kAisle && x < 0;
                if (!inQueue && IsFree({x, 0, z})) return Vec3(x, 0, z);
            }
        }
    }
    return std::nullopt;
}

void StandAt(Playtest& test, Vec3 place) {
    const Ref<Placeable> piece = Refs().player->pickupObject.As<Placeable>();
    WalkTo(test, place - kForward * 1.8f);
    const auto fitsAt = [&](Vec3 nudge) {
        AimAt(test, place + nudge);
        test.Wait(0.5f);
        return test.WaitUntil([&] { return piece->CanPlace(); }, 5);
    };
    // The search ends at the first nudge that fits, which leaves the aim on that place for the
    // press below.
    if (std::ranges::none_of(kNudges, fitsAt)) FailCommand("the ghost stays red");
    Press(test, "placeString");
    test.Wait(0.6f);
}

}  // namespace sl::bot

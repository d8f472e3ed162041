/*
 * Chooses the bot's next piece of work from the state of the game, and keeps no state of its own.
 * FetchDelivery and StartFirefighting fill the hands through LiftAny; PutAwayCarried then looks at
 * what is carried and passes it to the routine for its kind. Both sides ask the same questions,
 * such as HomeFor, FaceFor and WantedFrom, so that what is lifted also has somewhere to go.
 */
#include "playtest/bot/Chores.h"

#include "content/level/Layout.h"
#include "engine/navigation/Navigation.h"
#include "game/customers/CashierTable.h"
#include "game/world/CleaningBucket.h"
#include "game/world/CleaningMop.h"
#include "game/world/Container.h"
#include "game/world/FireExtinguisher.h"
#include "game/world/FireExtinguisherRack.h"
#include "game/world/FireObject.h"
#include "game/world/PC.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "playtest/Steering.h"
#include "playtest/bot/Buyers.h"
#include "playtest/bot/Handling.h"
#include "playtest/bot/Shelving.h"

namespace sl::bot {
namespace {

void ApproachMiddle(Playtest& test, const Component& thing) {
    Approach(test, *thing.gameObject, MiddleOf(*thing.gameObject));
}

void WorkCarton(Playtest& test, const ItemBox& carton) {
    if (carton.itemList.empty()) return Bin(test);
    // A carton of 12 for a line of 8 does not match yet, so it goes to Unpack along with the 8
    // that are wanted. Once it is down to 8 the sizes agree and it is delivered. Without a line,
    // `wanted` is empty and equals no size.
    const std::optional<size_t> wanted = WantedFrom(carton);
    if (wanted == carton.itemList.size()) return Deliver(test);
    const Ref<ItemArea> face = FaceFor(*carton.productData);
    face ? Unpack(test, face, wanted.value_or(0)) : SetAside(test);
}

void ReturnMop(Playtest& test) {
    const auto buckets = Loose<CleaningBucket>([](const CleaningBucket& bucket) { return bucket.HaveRoom(); });
    if (buckets.empty()) return SetAside(test);
    ApproachMiddle(test, *buckets.front());
    Press(test, "put");
}

void WorkExtinguisher(Playtest& test, Ref<FireExtinguisher> tank) {
    if (tank->maxFuel <= 0) return Bin(test);
    if (const auto& burning = Refs().storeProperties->burning; !burning.empty()) {
        // The reference is taken before the spraying starts, because the wait below ends when it
        // becomes null.
        const Ref<FireObject> fire = burning.front()->gameObject->GetInChildren<FireObject>();
        ApproachMiddle(test, *burning.front());
        if (!tank->IsOpened()) Press(test, "openString");
        // Running out of the 10 seconds is no failure. The tank stays in the hands, and the next
        // call goes on with whatever still burns.
        test.WaitUntil([&] { return !fire; }, 10);
        // Checked again, as the tank may no longer be open after the wait, and Press fails the
        // command if its button never appears.
        if (tank->IsOpened()) Press(test, "closeString");
        return;
    }
    const auto racks = Loose<FireExtinguisherRack>([](const FireExtinguisherRack& rack) { return rack.HaveRoom(); });
    if (racks.empty()) return SetAside(test);
    ApproachMiddle(test, *racks.front());
    Press(test, "put");
}

/// The checkout, the computer and the cleaning kit go back to where the shop keeps them; the rest to the next gap.
std::optional<Vec3> HomeFor(const Pickable& piece) {
    if (dynamic_cast<const CleaningBucket*>(&piece)) return layout::kCleaningKit.position + Vec3(0, 0, 1.6f);
    if (dynamic_cast<const CashierTable*>(&piece)) return layout::kCashierTable.position;
    if (dynamic_cast<const PC*>(&piece)) return layout::kComputer.position;
    return FreeFloor();
}

void WorkFurniture(Playtest& test, Ref<Pickable> piece) {
    const auto place = HomeFor(*piece);
    // Only FreeFloor can come back empty; the piece is then thrown out onto the pavement.
    place ? StandAt(test, *place) : SetAside(test);
}

/// What lies behind a shut door is left there.
bool IsShutAway(const Component& thing) {
    // The path is measured to the nearest walkable point, since the thing itself may stand where
    // nobody can walk. No path length means no way there.
    const Vec3 beside = Navigation::NearestWalkable(thing.transform->Position());
    return !Navigation::PathLength(Refs().player->transform->Position(), beside);
}

bool LiftAny(Playtest& test, auto things) {
    // The list is the function's own copy, so it can be thinned out freely.
    std::erase_if(things, [](const auto& thing) { return IsShutAway(*thing); });
    if (things.empty()) return false;
    // From the top of the pile.
    Lift(test, *std::ranges::max_element(things, {}, [](const auto& thing) { return thing->transform->Position().y; }));
    return true;
}

}  // namespace

// True means that a step was taken, not that the hands are empty: a tank is still carried after a
// fire, and a carton may need several calls.
bool PutAwayCarried(Playtest& test) {
    const Ref<Pickable> carried = Refs().player->pickupObject;
    if (!carried) return false;
    if (const auto carton = carried.As<ItemBox>()) {
        WorkCarton(test, *carton);
    } else if (const auto tank = carried.As<FireExtinguisher>()) {
        WorkExtinguisher(test, tank);
    } else if (carried.As<CleaningMop>()) {
        ReturnMop(test);
    } else if (carried.As<Placeable>()) {
        WorkFurniture(test, carried);
    } else {
        Bin(test);
    }
    return true;
}

bool FetchDelivery(Playtest& test) {
    const auto awaitsPlace = [](const Placeable& piece) {
        return !piece.isStationary && piece.canSave && HomeFor(piece);
    };
    // A gift on offer cannot be saved, and would cost an ad.
    const auto needsWork = [](const ItemBox& carton) {
        // The same three cases that WorkCarton can finish: bin, unpack, deliver. Any other carton
        // would be set aside and then lifted again. Emptiness is tested first, so the product is
        // only looked at for a carton that holds something.
        return carton.canSave && (carton.itemList.empty() || FaceFor(*carton.productData) ||
                                  WantedFrom(carton) == carton.itemList.size());
    };
    // Cartons are considered only when no furniture could be lifted.
    return LiftAny(test, Loose<Placeable>(awaitsPlace)) || LiftAny(test, Loose<ItemBox>(needsWork));
}

bool PriceSomething(Playtest& test) {
    for (Ref<ItemArea> face : Faces()) {
        if (!face->productData || face->productData->userSetPriced) continue;
        SetPrice(test, face);
        return true;
    }
    return false;
}

bool StartFirefighting(Playtest& test) {
    if (Refs().storeProperties->burning.empty()) return false;
    std::vector<Ref<FireExtinguisher>> tanks;
    // Searches the whole scene rather than the list of spawned pickables that Loose goes through.
    // Tanks without fuel are left out, as WorkExtinguisher would only bin them.
    Scene::Current().Root().ForEach<FireExtinguisher>([&](FireExtinguisher& tank) {
        if (tank.maxFuel > 0) tanks.push_back(tank);
    });
    return LiftAny(test, tanks);
}

}  // namespace sl::bot

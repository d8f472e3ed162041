/*
 * Stages a shop with litter or a fire for the bot to meet, sets named objects alight, and checks
 * that each store's lists of mishaps agree with the objects in them. Both stages start from `stage
 * stocked`, set the day to the one tuned for their mishap, and start the bot last, once the mishap
 * is in place. The constants at the end hook the commands, the lessons, the check and the counts
 * into the playtest.
 */
#include "engine/navigation/Navigation.h"
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"
#include "playtest/Mishaps.h"
#include "playtest/Steering.h"
#include "playtest/Stocking.h"

namespace sl {
namespace {

constexpr int kStagedLitter = 20;
constexpr float kStagedFirePower = 15;

// One window at a time: the fire lesson is tried only when the tap on the litter lesson returns
// false.
bool PassLessons(Playtest& test) {
    return TryTap(test, "LitterLesson/Window/Body/OK") || TryTap(test, "FireLesson/Window/Body/OK");
}

void StageDirty(Playtest& test, Arguments&, Json&) {
    test.Run("stage stocked");
    Refs().daynightManager->SetDays(Tuning().minDayToGetTrash);
    StandFurniture("CleaningKit", layout::kCleaningKit);
    const layout::Room room = layout::kStarterRoom;
    for (int i = 0; i < kStagedLitter; ++i) {
        // Kept a metre inside the room's bounds. Braces evaluate left to right, so X is drawn
        // before Z and the same random state gives the same spots.
        const Vec3 place{Random().Range(room.west + 1, room.east - 1), 0,
                         Random().Range(room.south + 1, room.north - 1)};
        DropLitter(Navigation::NearestWalkable(place));
    }
    test.Run("bot start");
}

void StageFire(Playtest& test, Arguments&, Json&) {
    test.Run("stage stocked");
    Refs().daynightManager->SetDays(Tuning().minDayToGetFire);
    Ignite(*Refs().storeProperties->containersList.front()).power = kStagedFirePower;
    test.Run("bot start");
}

void SetAlight(Playtest& test, Arguments& args, Json&) {
    const std::string name = args.Rest();
    const Ref<GameObject> object = FindInWorld(name);
    if (!object || !object->Get<Pickable>()) FailCommand("there is nothing named '" + name + "' to burn");
    Ignite(*object->Get<Pickable>());
    test.Frames();
}

void CheckUpkeep() {
    for (const Ref<StoreProperties>& store : Refs().storeDatabase->allStores) {
        for (const Ref<Pickable>& object : store->burning) {
            if (!object || !object->IsBurning()) FailCommand("something is listed as burning that is not");
        }
        for (const Ref<Trash>& trash : store->trashes) {
            // Litter must point back to the store that lists it, so a piece listed by two stores
            // fails at one of them.
            if (!trash || trash->store != store) FailCommand("litter that is gone still counts against the store");
        }
    }
}

const Command kStageDirty{"stage dirty", "", StageDirty};
const Command kStageFire{"stage fire", "", StageFire};
const Command kIgnite{"ignite", "NAME", SetAlight};
const Hurdle kLessons{PassLessons};
const Invariant kUpkeep{CheckUpkeep};
const StateFields kMishaps{[](Json& state) {
    state.Set("litter", Refs().storeProperties->trashes.size()).Set("burning", Refs().storeProperties->burning.size());
}};

}  // namespace
}  // namespace sl

/*
 * Puts goods and furniture into the shop, and checks that the game's lists of them agree with the
 * scene. The commands stock through shared helpers, then run frames so that the new objects settle
 * in. The checks walk the whole scene and compare it with the database's loose objects and each
 * store's display list. A watcher notes when furniture was last carried, because the display list
 * may lag behind for a moment after that.
 */
#include <map>

#include <fmt/core.h>

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Item.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"
#include "playtest/Stocking.h"
#include "playtest/Tutorial.h"

namespace sl {
namespace {

constexpr float kStockedCash = 500;
constexpr float kGiveDistance = 1.6f;
/// Longer than placed furniture takes to put its units on sale.
constexpr float kOnSaleGrace = 1.5f;

/// Puts an item of the catalog on the ground: furniture placed, and a product as a full carton.
void Give(Playtest& test, Arguments& args, Json& answer) {
    const ItemSO& item = Refs().storeDatabase->GetItem(args.Word());
    const Player& player = *Refs().player;
    // Flattening before normalizing keeps the distance at 1.6 even when the player looks up or
    // down.
    const Vec3 ahead = Normalized(Flat(player.holdTransform->Forward()));
    // The yaw comes from the opposite direction, so the item faces the player.
    layout::Spot spot{player.transform->Position() + ahead * kGiveDistance, EulerAngles(LookRotation(-ahead)).y};
    // X and Z replace the spot ahead, and the yaw falls back to 180 when it is left out.
    if (args.More()) spot = {{args.Real(), 0, args.Real()}, args.More() ? args.Real() : 180};

    const Ref<GameObject> object = item.Spawn(spot.position, spot.Rotation());
    if (const auto piece = object->Get<Placeable>()) {
        Install(*piece);
    } else {
        object->Get<Pickable>()->GiveBody();
    }
    // A product's carton would go by its size, which says little in a script.
    object->name = item.serializationKey;
    answer.Set("name", object->name);
    test.Frames();
}

void FillEverything(Playtest& test, Arguments&, Json&) {
    const auto products = LicensedProducts(false);
    size_t next = 0;
    for (const Ref<Container>& container : Refs().storeProperties->containersList)
        FillFaces(*container, products, next);
    test.Frames();
}

void StageStocked(Playtest& test, Arguments&, Json&) {
    StartPastTutorial(test);
    SkipButtonLessons();
    StoreProperties& store = *Refs().storeProperties;
    // Shelves and goods wait until the store's own start is done.
    test.WaitUntil([&] { return store.isStartDone; }, 2);
    const auto products = LicensedProducts(true);
    size_t next = 0;
    for (const layout::Spot& spot : layout::kStarterShelves) {
        FillFaces(*StandFurniture("Shelf", spot).gameObject->Get<Container>(), products, next);
    }
    // Adds the difference, so the balance ends at 500 from either side: 120 gets 380 more, and 700
    // loses 200.
    Refs().storeDatabase->AddCash(kStockedCash - Refs().storeDatabase->cash, "Cheat");
    test.Frames();
    // Opens only after the shelves are full and frames have passed, so customers do not find an
    // empty shop.
    store.SetStoreOpen(true);
    test.Frames();
}

void AddHands(Json& state) {
    const Player& player = *Refs().player;
    // Empty hands give an empty Json instead of a name.
    const auto nameOf = [](const auto& object) { return object ? Json(object->gameObject->name) : Json(); };
    const Vec3 at = player.transform->Position();
    state.Set("player", Json::Array().Push(at.x).Push(at.y).Push(at.z))
        .Set("carrying", nameOf(player.pickupObject))
        .Set("pointing", nameOf(player.pointingObject))
        .Set("storeOpen", Refs().storeProperties->isOpened)
        .Set("unitsOnDisplay", Refs().storeProperties->GetDisplayedItems().size());
}

// The path is built only on failure, but callers build the fault text each time.
void Require(bool holds, const Component& subject, std::string_view fault) {
    if (!holds) FailCommand(fmt::format("{} {}", subject.gameObject->Path(), fault));
}

/// Everything that the save must hold is in the list of loose objects once, or is held by something that is.
void CheckPickables() {
    const auto& listed = Refs().storeDatabase->spawnedPickables;
    for (const Ref<Pickable>& object : listed) {
        if (!object) FailCommand("a destroyed object is listed as loose");
    }
    Scene::Current().Root().ForEach<Pickable>([&](const Pickable& object) {
        // Zero health marks an object that has not started yet, so it is not expected in the list.
        const bool started = object.health != 0;
        if (!started || object.IsDestroyed()) return;
        const Ref<GameObject> parent = object.gameObject->Parent();
        // The search begins at the parent, or the object would find itself and always count as
        // held.
        const bool held = parent && parent->GetInParent<Pickable>();
        // The negation counts as 0 or 1: a loose object must be listed exactly once and a held one
        // not at all.
        Require(std::count(listed.begin(), listed.end(), &object) == !held, object,
                "is listed wrongly as loose or held");
        // Holds both ways: the carried object must know it, and no other may claim it.
        Require(object.isPicking == (Refs().player->pickupObject == &object), object, "is wrong about being carried");
        Require(IsFinite(object.transform->Position()), object, "has no finite position");
        if (const auto* carton = dynamic_cast<const ItemBox*>(&object)) {
            // A carton without a product has room for nothing, so it must be empty.
            const int room = carton->productData ? carton->productData->packageSize : 0;
            Require(std::ssize(carton->itemList) <= room, object, "holds more than a package");
        }
    });
}

void CheckFace(const ItemArea& face) {
    // Either both are missing or both are there.
    Require(face.itemList.empty() == !face.productData, face, "has a product without units, or units without one");
    if (face.productData) {
        Require(std::ranges::count(face.productData->containerTypes, face.container->itemData) > 0, face,
                "holds goods that its furniture does not take");
    }
    for (const Ref<Item>& unit : face.itemList) {
        Require(unit && unit->area == &face && unit->productData == face.productData, face, "holds a stray unit");
    }
    // Compares neighbours only, so equal slots must stand side by side in the list to be found: 1,
    // 2, 2, 3 fails.
    const std::vector<int> slots = face.GetItemPoses();
    Require(std::ranges::adjacent_find(slots) == slots.end(), face, "has two units on one slot");
}

/// Remembers when furniture was last carried, since its units go on sale only a moment after it is placed.
struct LastCarry final : System {
    // Starts one grace period before zero, so a scene where nothing was ever carried counts as
    // settled from time 0.
    double time = -kOnSaleGrace;
};

void CheckDisplay(const StoreProperties& store) {
    std::map<const ProductSO*, int> counts;
    for (const Ref<Item>& unit : store.GetDisplayedItems()) {
        Require(unit && unit->container && unit->container->store == &store, store, "lists a unit that is not in it");
        ++counts[unit->productData];
    }
    // Equal sizes rule out a product that the store counts but does not list; the loop then
    // compares the counts one by one.
    Require(counts.size() == store.GetDisplayedItemDictionary().size(), store, "counts a product that it lacks");
    for (const auto& [product, count] : counts) {
        Require(store.DisplayedCount(*product) == count, store, "miscounts " + product->serializationKey);
    }

    size_t standing = 0;
    Scene::Current().Root().ForEach<ItemArea>([&](const ItemArea& face) {
        CheckFace(face);
        // Every face in the scene is checked, but only those of this store count towards its
        // total.
        if (face.container->store == &store) standing += face.itemList.size();
    });
    const bool settled = Time::Now() - Scene::Get<LastCarry>().time >= kOnSaleGrace;
    const size_t listed = store.GetDisplayedItems().size();
    // During the grace period the list may fall short but never exceed what stands: 10 of 12
    // passes one second after the last carry and fails after two.
    Require(settled ? listed == standing : listed <= standing, store,
            fmt::format("lists {} of {} units", listed, standing));
}

const Command kGive{"give", "KEY [X Z [YAW]]", Give};
const Command kFill{"fill", "", FillEverything};
const Command kStageStocked{"stage stocked", "", StageStocked};
const Hurdle kPriceEditor{[](Playtest& test) { return TryTap(test, "PriceEditor/Confirm"); }};
// "Skip" is a bare name that other screens might use, so it is tapped only while the lesson's mask
// is active.
const Hurdle kButtonLesson{[](Playtest& test) {
    const auto& mask = *Refs().uiManager->interactionTutorialPanel->gameObject;
    return mask.ActiveSelf() && TryTap(test, "Skip");
}};
const StateFields kHands{AddHands};
// Moves the time along for as long as furniture is in hand, so the grace period starts when it is
// put down.
const Watcher kFollowCarry{[] {
    if (Refs().player->pickupObject.As<Container>()) Scene::Get<LastCarry>().time = Time::Now();
}};
const Invariant kPickablesAreListed{CheckPickables};
const Invariant kDisplaysMatch{[] {
    for (const Ref<StoreProperties>& store : Refs().storeDatabase->allStores) CheckDisplay(*store);
}};

}  // namespace
}  // namespace sl

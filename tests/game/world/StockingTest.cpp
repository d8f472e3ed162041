/*
 * Moves goods between cartons, shelves, fridges and racks, largely through the player's own
 * buttons, and checks counts, slots, labels and warnings on the way. Faces and cartons are also
 * filled directly where a test needs a certain state, and the ledger is told when that happens in
 * the middle of a test that ends with `check`. Restarts make sure that what was saved comes back
 * in the same slots. References into the world do not outlast a restart, so they are fetched again
 * by name.
 */
#include "content/models/Packing.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/world/Fridge.h"
#include "game/world/Item.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/Rack.h"
#include "game/world/WorldRecords.h"
#include "playtest/Ledger.h"
#include "playtest/Stocking.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

ProductSO& Product(std::string_view key) {
    return Refs().storeDatabase->GetProduct(key);
}

TEST(Stocking, MovesUnitsBetweenACartonAndAShelfAndKeepsThem) {
    Shopkeeper game;
    game.Do("give Shelf 0 8.6\ngive Beans 1 7");
    auto& carton = game.Lift<ItemBox>("Beans");
    auto& face = game.The<ItemArea>("Face4");
    game.Do("aim Face4");
    EXPECT_FALSE(game.Offers("placeString")) << "the carton is still closed";

    // Of the carton's 12 units four go out and one comes back, which leaves 3 on the face and 9 in
    // the carton.
    game.Press("openString");
    game.Press("placeString", 4);
    game.Press("takeString");
    game.Wait(0.6f);
    EXPECT_EQ(face.price->GetText(), "<#007BFF>3  <#000000>|  <#FF0000>$--.--");
    Product("Beans").SetPrice(2.5f);
    EXPECT_EQ(face.price->GetText(), "<#007BFF>3  <#000000>|  <#000000>$2.50");
    for (const Ref<Item>& unit : face.itemList) EXPECT_EQ(unit->graphic->gameObject->GetLayer(), layer::kDefault);
    EXPECT_EQ(carton.itemList.size(), 9u);

    // Taking the middle unit leaves a gap, and the save keeps it: slots 0 and 2, not 0 and 1.
    face.itemList[1]->OnRemove();
    game.Do("check");
    game.Restart();
    EXPECT_EQ(game.The<ItemArea>("Face4").GetItemPoses(), (std::vector{0, 2}));
    // After a restart a carton goes by its size, as the name it had from `give` is not kept.
    const auto& restored = game.The<ItemBox>("Box20x20x10");
    EXPECT_TRUE(restored.isOpened);
    EXPECT_EQ(restored.itemList.size(), 9u);
    EXPECT_EQ(Refs().storeProperties->DisplayedCount(Product("Beans")), 2);
    game.Do("check");
}

TEST(Stocking, RefusesWhatDoesNotBelongAndSaysWhy) {
    Shopkeeper game;
    game.Do("give Shelf 0 8.6\ngive Beans 1 7");
    auto& carton = game.Lift<ItemBox>("Beans");
    game.Press("openString");
    game.Do("aim Face4");
    auto& face = game.The<ItemArea>("Face4");
    const std::string inFridge = Strings().canOnlyDisplayIn.With("Fridge").Get();

    // The fourth row also has products that do not match, yet the full carton is what gets
    // reported, so that takes precedence; with room for more, as in the fifth, the mismatch is
    // reported.
    const struct {
        const char* inCarton;
        int units;
        const char* onFace;
        std::vector<int> slots;
        const char* button;
        std::string warning;
    } cases[] = {
        {"Milk", 3, "Beans", {0}, "placeString", inFridge},
        {"Beans", 3, "Cereal", {0}, "placeString", Strings().productTypeDoesntMatch.Get()},
        {"PaperRolls", 3, "PaperRolls", {0, 1, 2, 3}, "placeString", Strings().displayFull.Get()},
        {"Beans", 12, "Cereal", {0}, "takeString", Strings().boxIsFull.Get()},
        {"Beans", 3, "Cereal", {0}, "takeString", Strings().productTypeDoesntMatch.Get()},
    };
    for (const auto& c : cases) {
        // Cleared as a sale would, leaving no unit lying about.
        Scene::Get<Ledger>().AllowCheat();
        while (!face.itemList.empty()) {
            Item& unit = *face.itemList[0];
            unit.OnRemove();
            Destroy(unit.gameObject);
        }
        face.Stock(Product(c.onFace), c.slots);
        carton.Fill(Product(c.inCarton), c.units);
        game.Wait(0.3f);
        game.Press(c.button);
        EXPECT_EQ(game.Toast(), c.warning);
        EXPECT_EQ(std::ssize(carton.itemList), c.units) << c.warning;
        EXPECT_EQ(face.GetItemPoses(), c.slots) << c.warning;
    }

    // Emptied, it takes only what ships in its own size.
    Scene::Get<Ledger>().AllowCheat();
    // The one unit goes to Face5 and leaves the carton empty. Cereal, still on Face4 from the last
    // case, ships in another size and is refused; taking the beans back gives the carton its
    // product again and clears the face's.
    carton.Fill(Product("Beans"), 1);
    game.Do("aim Face5");
    game.Press("placeString");
    game.Do("aim Face4");
    game.Press("takeString");
    EXPECT_EQ(game.Toast(), Strings().boxSizeIncorrect.Get());
    game.Do("aim Face5");
    game.Press("takeString");
    EXPECT_EQ(carton.productData, &Product("Beans"));
    EXPECT_EQ(game.The<ItemArea>("Face5").productData, nullptr);
    game.Do("check");
}

TEST(Stocking, DoorsOpenForTheCartonThatIsAimedAtThem) {
    Shopkeeper game;
    game.Do("give Fridge 0.5 8.8\ngive FridgeDouble -0.7 8.8\ngive Milk 1 7");
    const auto& single = game.The<CooledContainer>("Fridge");
    const auto& twin = game.The<CooledContainer>("FridgeDouble");
    game.Lift("Milk");
    game.Press("openString");
    game.Do("aim Fridge/Face2");
    game.Press("placeString", 2);
    EXPECT_TRUE(single.doorOpened);
    EXPECT_EQ(game.UnitsOnDisplay(), 2);
    game.Do("aim FridgeDouble/Face4");
    EXPECT_TRUE(twin.doorOpened && !single.doorOpened);
    game.Do("aim 3 1.5 7");
    EXPECT_FALSE(twin.doorOpened || game.Offers("placeString") || game.Offers("takeString"));
}

TEST(Stocking, EveryProductStandsWithinItsFaceEvenAsUnitsAreTakenFromBelow) {
    Shopkeeper game;
    for (ProductSO* product : LicensedProducts(false)) {
        const std::string& kind = product->containerTypes[0]->serializationKey;
        auto& container = dynamic_cast<Container&>(StandFurniture(kind, {{0, 0, 9}}));
        size_t next = 0;
        FillFaces(container, {product}, next);
        ItemArea& face = *container.itemAreas[0];
        ASSERT_TRUE(face.IsFull()) << product->name;
        face.itemList[0]->OnRemove();
        game.Wait(0.3f);

        std::vector<Bounds> units;
        // A millimetre is taken off each side so that units that merely touch do not count as
        // overlapping.
        const Vec3 half = product->unitSize / 2.f - 0.001f;
        for (const Ref<Item>& unit : face.itemList) {
            const Vec3 at = unit->transform->LocalPosition();
            // The face is shrunk by half a unit on each side, so testing the centre tests the
            // whole unit. The face's origin lies in the middle of its bottom.
            EXPECT_TRUE(
                (Bounds{-Flat(kFaceSize) / 2.f + half, Flat(kFaceSize) / 2.f + kUp * kFaceSize.y - half}.Contains(at)))
                << product->name;
            units.push_back({at - half, at + half});
        }
        for (const Bounds& unit : units) {
            // One unit height below the centre there must be exactly one other unit, or the bottom
            // of the face. With a height of 0.1, a unit centred at 0.15 needs one around 0.05,
            // while for a unit at 0.05 the point falls to -0.05, which means that it stands on the
            // bottom.
            const Vec3 under = unit.Center() - kUp * product->unitSize.y;
            const auto holding = [&](Vec3 point) {
                return std::ranges::count_if(units, [&](const Bounds& other) { return other.Contains(point); });
            };
            EXPECT_TRUE(under.y < 0 || holding(under) == 1) << product->name << " floats";
            // A unit contains its own corner, so a count of 1 means that no other unit covers it.
            EXPECT_EQ(holding(unit.max), 1) << product->name << " overlaps";
        }
        Destroy(container.gameObject);
    }
    game.Frames();
    EXPECT_EQ(game.UnitsOnDisplay(), 0);
    EXPECT_TRUE(Refs().storeProperties->containersList.empty());
}

TEST(Stocking, AFaceRejectsARecordThatItCannotHold) {
    Shopkeeper game;
    game.Do("give Shelf 0 9");
    auto& face = game.The<ItemArea>("Face0");
    for (const ItemAreaData& record : {ItemAreaData{"Beans", {0, 99}}, {"Beans", {-1}}, {"Nothing", {0}}}) {
        EXPECT_ANY_THROW(face.Deserialize(record));
    }
    face.Deserialize({"Beans", {}});
    EXPECT_EQ(face.productData, nullptr);
    // A slot named twice is filled once.
    face.Deserialize({"Beans", {3, 3}});
    EXPECT_EQ(game.UnitsOnDisplay(), 1);
}

TEST(Racks, KeepACartonFromTheMomentTheyTakeItAndCarryItAlong) {
    Shopkeeper game;
    game.Do("give Rack 0 8.8\ngive Beans 1 7\ngive Cereal -1 7");
    game.Lift("Beans");
    // There is no wait between the tap and the restart, so the slot must count as holding the
    // carton at once.
    game.Do("aim Slot4\ntap placeString");
    game.Restart();
    ASSERT_TRUE(game.The<RackSlot>("Slot4").Carton());
    EXPECT_EQ(game.The<RackSlot>("Slot4").Carton()->itemList.size(), 12u);

    game.Lift("Box30x20x20");
    game.Do("aim Slot4");
    game.Press("placeString");
    EXPECT_EQ(game.Toast(), Strings().displayFull.Get());
    game.Do("aim Slot5");
    game.Press("placeString");
    game.Do("wait 0.6\naim 0.3 1.56 8.53\nkey F 1.1\naim 1 0 9\nwait 0.6\ncheck");
    EXPECT_EQ(game.State()["carrying"].String(), "Rack");
    game.Press("placeString");
    game.Wait(0.6f);

    const Ref<ItemBox> beans = game.The<RackSlot>("Slot4").Carton();
    // The rack has been set down again near x = 1, and its carton has moved with it.
    EXPECT_LT(glm::distance(beans->transform->Position(), Vec3(0.66f, 1.1f, 9)), 0.1f);
    game.Lift("Box20x20x10");
    EXPECT_TRUE(beans->isPicking);
    EXPECT_FALSE(game.The<RackSlot>("Slot4").Carton());
    game.Do("check");
}

TEST(Burning, EatsUnitsAndThenWhatHoldsThem) {
    Shopkeeper game;
    game.Do("give Shelf 0 9\nfill\ngive Beans 1 7\nwait 0.1");
    const Ref<Container> shelf = game.The<Container>("Shelf");
    const Ref<ItemBox> carton = game.The<ItemBox>("Beans");
    const auto burn = [](Pickable& object, float seconds) {
        object.OnFireAlert(true);
        // `Burn` is called 60 times for each second, with no frames run in between, so 31 s makes
        // 1860 calls.
        for (int frame = 0; frame < seconds * 60; ++frame) object.Burn();
    };
    const int units = game.UnitsOnDisplay();
    burn(*shelf, 31);
    burn(*carton, 11);
    game.Frames();
    // The fire has taken two units off the shelf in 31 s, and two of the carton's 12 in 11 s.
    EXPECT_EQ(game.UnitsOnDisplay(), units - 2);
    EXPECT_EQ(carton->itemList.size(), 10u);
    EXPECT_TRUE(Refs().storeProperties->fireToday);

    carton->Extinguish();
    // The shelf now burns past 100 s in all and goes together with its units; the carton, put out
    // after its first 11 s, lasts through 95 s more.
    burn(*shelf, 70);
    burn(*carton, 95);
    game.Frames();
    EXPECT_TRUE(carton && !shelf);
    EXPECT_EQ(game.UnitsOnDisplay(), 0);
    EXPECT_EQ(Refs().storeProperties->burning.size(), 1u);
    carton->OnFireAlert(false);
    game.Do("check");
}

}  // namespace
}  // namespace sl
